/*
 * Sends a dwarf at a barricade it has seen and blows it up there. A coroutine searches every half
 * second and keeps the find in two fields, the barricade and its collider, which are set and
 * cleared together. The move step reads the barricade on each call and walks straight at it, or
 * moves as an ordinary unit while there is none. Arrival ends in a death by damage, the one reason
 * for which OnDead sets off the blast, so a dwarf slain on the way explodes too.
 */
#include "combat/units/Unit_Dwarf.h"

#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/units/UnitBlast.h"
#include "combat/units/UnitWalls.h"
#include "core/GameConstants.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "ui/hud/alerts/NotificationManager.h"

namespace kestrune {
namespace {

constexpr float SearchInterval = 0.5f;
constexpr float SightRadius = 0.48f;
constexpr float SightCastRadius = 0.03f;
// Closer than this to the barricade's centre, the keg goes off.
constexpr float BlowUpDistance = 0.2f;
constexpr float NotificationTime = 1.3f;
constexpr std::string_view EmoteName = "emote_exclamation";
constexpr float EmoteTime = 1.2f;

// The blast's throw: a share r drawn from [0, 1] sets the push along the ground, and its rest the lift.
constexpr float BlastForceH = 80.0f;
constexpr float BlastForceHRange = 70.0f;
constexpr float BlastForceV = 3.0f;
constexpr float BlastForceVRange = 6.0f;

// The body may sit on another object than the collider does; its object gives the position, and
// the collider's own object only when there is no body.
Vector2 BodyPosition(const Collider& collider) {
    const Body* const body = collider.GetBody();
    return body ? body->Owner().WorldPosition() : collider.Owner().WorldPosition();
}

} // namespace

void Unit_Dwarf::Start() {
    Unit::Start();
    StartRoutine(Coroutine_FindBarricade());
}

// It waits before it looks, so the first search comes half a second after the start, and a fresh
// find is first tested for reach one interval later.
Routine Unit_Dwarf::Coroutine_FindBarricade() {
    while (true) {
        co_await Wait(SearchInterval);
        if (!_targetBarricade || _targetBarricade->IsBarricadeDead() || !_targetCollider) {
            _targetBarricade = nullptr;
            _targetCollider = nullptr;
            FindBarricade();
            continue;
        }
        if (!StillReaches(*_targetCollider)) {
            // Thrown out of sight: it gives up on barricades for good.
            _targetBarricade = nullptr;
            _targetCollider = nullptr;
            co_return;
        }
    }
}

// Takes the first barricade in the query's order that stands and is seen, which need not be the
// nearest. With no match both targets stay null and the next interval searches again.
void Unit_Dwarf::FindBarricade() {
    for (Collider* const collider :
         Physics::OverlapCircle(Position(), SightRadius, UnitBlast::SolidLayers())) {
        if (collider->Owner().Tag() != "Barricade")
            continue;
        Trap_Barricade* const barricade = collider->Owner().Get<Trap_Barricade>();
        if (!barricade || barricade->IsBarricadeDead() || !Sees(*collider))
            continue;
        Announce();
        _targetBarricade = barricade;
        _targetCollider = collider;
        return;
    }
}

// The wall met first must be this very collider, so masonry or another barricade in front hides
// it.
bool Unit_Dwarf::Sees(const Collider& collider) const {
    return FirstWallInSight(collider) == &collider;
}

// Laxer than Sees: any wall met in that direction within the sight radius will do, so one that
// comes between does not end the chase.
bool Unit_Dwarf::StillReaches(const Collider& collider) const {
    return FirstWallInSight(collider) != nullptr;
}

const Collider* Unit_Dwarf::FirstWallInSight(const Collider& collider) const {
    const Vector2 direction = BodyPosition(collider) - Position();
    // Barricades share their layer with the doors, which the dwarf looks past.
    for (const CastHit& hit : Physics::CastCircleAll(Position(), SightCastRadius, direction, SightRadius,
                                                     UnitBlast::SolidLayers())) {
        if (IsWall(hit.collider->Owner()))
            return hit.collider;
    }
    return nullptr;
}

// An index of -1 means that no alert has been taken yet. Later finds prolong the one alert instead
// of adding more, and the emote is shown in either case.
void Unit_Dwarf::Announce() {
    // The title's demonstration has no alerts.
    if (NotificationManager* const alerts = NotificationManager::Instance.Get()) {
        // Before the battle has started no alert is taken; the next find tries again.
        if (_notificationIndex == -1)
            _notificationIndex =
                alerts->AddNotification(Position(), NotificationType::Dwarf, NotificationTime);
        else
            alerts->ExtendNotification(_notificationIndex, NotificationTime);
    }
    EffectManager::SpawnEmoteOnUnit(*this, EmoteName, EmoteTime);
}

void Unit_Dwarf::Update_Move(Tile& currentTile) {
    const Trap_Barricade* const target = _targetBarricade.Get();
    if (!target || target->IsBarricadeDead()) {
        Unit::Update_Move(currentTile);
        return;
    }
    const Vector2 toTarget = target->Position() - Position();
    MoveTo(toTarget.Normalized());
    // The distance was measured before this call's step: 0.19 sets the keg off, exactly 0.2 does
    // not yet.
    if (toTarget.Length() < BlowUpDistance)
        Dead(UnitDeathReason::Damage);
}

void Unit_Dwarf::OnDead(UnitDeathReason reason) {
    if (reason != UnitDeathReason::Damage)
        return;
    const Vector2 center = Position();
    UnitBlast::Explode(*this, UnitBlast::Spared::SelfAndTheDead, [center](Unit& victim) {
        // One draw sets both parts, so a strong push comes with a low lift: r = 0 gives 80 and 9,
        // r = 0.25 gives 97.5 and 7.5, r = 1 gives 150 and 3.
        const float r = Random::Range(0.0f, 1.0f);
        const Vector2 away = (victim.Position() - center).Normalized();
        victim.Knockback(away, BlastForceH + BlastForceHRange * r,
                         BlastForceV + BlastForceVRange * (1.0f - r));
        victim.Damage(UnitBlast::UnitDamage, AttackType::Physical, DamageType::Once,
                      GameConstants::DamageSourceIndex_None);
    });
}

} // namespace kestrune
