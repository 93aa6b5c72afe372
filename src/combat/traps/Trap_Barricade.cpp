/*
 * Blocks a tile with a destructible obstacle that has hit points in place of a reload cycle.
 * OnInstall closes the tile and hangs up the health bar, and Start then crushes what stands there
 * or gives way to a boss. Damage, Repair and tier changes alter _HP and pass through UpdateHP,
 * which keeps clip and bar in step with it. _isDead, _isProtected and _isIndestructible each make
 * Damage do nothing. From tier 3 on the barricade moves to the tile's second slot, so that a wall
 * trap can be installed on it.
 */
#include "combat/traps/Trap_Barricade.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "map/objects/ProtectionBlink.h"
#include "map/paths/PathWisp.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/alerts/ObjectHPBar.h"

#include <utility>

namespace kestrune {
namespace {

constexpr float HalfTile = GameConstants::TileWidth / 2.0f;
constexpr float AlertTime = 3.0f;
// The repair consumable's protection at high mastery.
constexpr float RepairProtection = 1.5f;

// The bar's fill for a share of the hit points.
float BarValue(int hp, int maxHP) {
    // An empty bar is 0.1 and a full one 0.91; 2 of 4 hit points give 0.505. The maximum must not
    // be 0.
    return static_cast<float>(hp) / static_cast<float>(maxHP) * 0.81f + 0.1f;
}

bool IsBoss(UnitType type) {
    return type == UnitType::Boss_Robot || type == UnitType::Boss_Knight;
}

} // namespace

void Trap_Barricade::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_HPBarPrefab", _HPBarPrefab);
    fields.Add("_MaxHP", _MaxHP);
}

void Trap_Barricade::Wake() {
    _HP = _MaxHP;
}

// Takes the place of the base version, so sound and smoke come for prebuilt barricades too.
void Trap_Barricade::OnInstall(Tile& tile) {
    GameConstants::PlaySFX(_installSoundName, Position());
    EffectManager::SpawnTrapConstructionSmoke(Position());
    _parentTile = &tile;
    // Closes the tile to walking and also makes it cut the ranges of traps that clip at walls.
    tile._isPassable = false;
    if (_HPBarPrefab) {
        Object& bar = _HPBarPrefab->Instantiate(&Owner());
        bar.SetLocalPosition({0.0f, -HalfTile}, 0.0f);
        _HPBar = bar.Get<ObjectHPBar>();
    }
}

void Trap_Barricade::Start() {
    Trap::Start();
    // Has to follow the base Start, which plays the plain "Idle" clip; this replaces it with the
    // one for the hit points.
    UpdateHP();

    // Whatever stands on the tile is crushed, but a boss breaks the barricade instead.
    const Vector2 position = Owner().WorldPosition();
    bool isBlockedByBoss = false;
    for (const Collider* const collider : Physics::OverlapArea(position - Vector2{HalfTile, HalfTile},
                                                               position + Vector2{HalfTile, HalfTile})) {
        Unit* const unit = collider->Owner().Get<Unit>();
        if (!unit)
            continue;
        // The loop goes on after finding a boss, so other units on the tile are still crushed.
        if (IsBoss(unit->Type()))
            isBlockedByBoss = true;
        else if (!unit->IsDead())
            unit->Dead(UnitDeathReason::CrushedByBarricade);
    }
    if (isBlockedByBoss) {
        // Set before the removal, so that any further Damage call returns at once.
        _isDead = true;
        SpawnDebris();
        if (Field* const field = Field::Instance.Get(); field && _parentTile)
            field->RemoveTrap(_parentTile->Row(), _parentTile->Col());
        return;
    }

    // The enemies' new way around it.
    const Field* const field = Field::Instance.Get();
    const Template* const wisp = PrefabManager::GetPathWispPrefab(PathWispType::Highlight);
    // Route 0 is looked up only after this check that it exists.
    if (!field || !wisp || !field->RouteInfos().contains(0))
        return;
    for (const Ref<Tile>& start : field->GetRouteInfo(0).StartingPoints) {
        if (!start)
            continue;
        if (PathWisp* const path = wisp->Instantiate().Get<PathWisp>())
            path->Init(start->Row(), start->Col(), 0, PathWispType::Highlight, false);
    }
}

// Does not call the base Update, so a barricade never reloads, looks for enemies or fires.
void Trap_Barricade::Update() {
    const GameUIManager* const hud = GameUIManager::Instance.Get();
    if (hud && hud->IsBottomPanelVisible())
        ShowHealthBar();
}

void Trap_Barricade::Load() {
    // Leaves out the base's "Idle" clip, which would replace the one that shows the hit points.
    _isLoaded = true;
}

void Trap_Barricade::OnTierChanged(int currentTier, int /*oldTier*/) {
    switch (currentTier) {
    case 1:
        _MaxHP = 4;
        break;
    case 2:
        _MaxHP = 5;
        break;
    case 3:
        _MaxHP = 6;
        if (Tile* const tile = _parentTile.Get()) {
            // Frees the main slot for a wall trap while the tile still knows its barricade. The
            // tile must have been set by OnInstall before this tier is reached.
            tile->_installedTrap = nullptr;
            tile->_trapInstallableBarricade = this;
        }
        if (ObjectHPBar* const bar = _HPBar.Get())
            bar->SetAlwaysShow(true);
        break;
    case 4:
        _MaxHP = 7;
        // From now on Damage returns before it takes any hit points.
        _isIndestructible = true;
        Owner().SetTag("Untagged");
        break;
    default:
        // Any other tier keeps the hit points and the maximum as they are.
        UpdateHP();
        return;
    }
    // Each of tiers 1 to 4 also repairs the barricade fully: one at 1 of 4 goes to 5 of 5 at tier
    // 2.
    _HP = _MaxHP;
    UpdateHP();
}

void Trap_Barricade::Damage(int damage) {
    if (_isDead || _isProtected || _isIndestructible)
        return;
    _HP -= damage;
    const Vector2 position = Position();
    EffectManager::SpawnWoodchips(position, 6);
    EffectManager::SpawnDoorFragments(position, 2);

    if (_HP > 0) {
        if (NotificationManager* const alerts = NotificationManager::Instance.Get()) {
            // The first hit it survives raises an alert and keeps its index; later hits lengthen
            // that alert instead of adding more.
            if (_notificationIndex < 0)
                _notificationIndex =
                    alerts->AddNotification(position, NotificationType::DoorAttack, AlertTime);
            else
                alerts->ExtendNotification(_notificationIndex, AlertTime);
        }
        UpdateHP();
        return;
    }

    // UpdateHP is skipped on this path, so no clip is asked for at zero or negative hit points.
    _isDead = true;
    SpawnDebris();
    if (Field* const field = Field::Instance.Get(); field && _parentTile) {
        // A wall trap on top goes first, then the barricade itself.
        const Tile& tile = *_parentTile;
        // The removal may take this barricade with it, so what follows uses only locals and global
        // instances, no members.
        field->RemoveTrap(tile.Row(), tile.Col());
        if (tile._trapInstallableBarricade)
            field->RemoveTrap(tile.Row(), tile.Col());
    }
    if (GameManager::Instance) {
        if (GameUIManager* const hud = GameUIManager::Instance.Get())
            hud->ShowMessage(TextManager::GetLocalizedText("@UI_BarricadeDestroyed"),
                             Color{1.0f, 0.0f, 0.0f, 1.0f}, GameUIManager::MessageType::Warning);
    }
}

void Trap_Barricade::Repair(bool setProtection) {
    // Sets the hit points to the current tier's maximum, however many were lost.
    _HP = _MaxHP;
    UpdateHP();
    if (setProtection)
        Protect(RepairProtection);
}

void Trap_Barricade::Protect(float time) {
    StartRoutine("Coroutine_Protect", Coroutine_Protect(time));
}

Routine Trap_Barricade::Coroutine_Protect(float time) {
    // Damage is ignored until the blink has run its full time, so what the player sees matches the
    // protection.
    _isProtected = true;
    auto blink = Coroutine_ProtectionBlink(_sprite, time);
    co_await std::move(blink);
    _isProtected = false;
}

void Trap_Barricade::UpdateHP() {
    if (_animator)
        _animator->Play(GetAnimationName());
    if (ObjectHPBar* const bar = _HPBar.Get()) {
        bar->SetValue(BarValue(_HP, _MaxHP));
        bar->Show();
    }
}

std::string Trap_Barricade::GetAnimationName() const {
    // Each value that can be reached needs its own clip, up to "Idle_7" at tier 4.
    return Format("Idle_{0}", _HP);
}

void Trap_Barricade::ShowHealthBar() {
    if (ObjectHPBar* const bar = _HPBar.Get())
        bar->Show();
}

void Trap_Barricade::SpawnDebris() {
    const Vector2 position = Position();
    EffectManager::SpawnWoodchips(position, 10);
    EffectManager::SpawnDoorFragments(position, 5);
    EffectManager::SpawnSimpleSmoke(position, Random::Range(3, 5));
}

} // namespace kestrune
