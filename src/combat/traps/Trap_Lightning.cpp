/*
 * Runs a shot and a charge display side by side. Update raises _loadLevel while the trap reloads
 * and swaps the body's picture to match; an event in the attack clip fires at the nearest visible
 * unit and lets MakeLightningFrom carry the bolt on; the end of that clip empties the tube.
 * Coroutine_Flicker reads the same level to size and brighten the light. The level is only for
 * show: no shot here waits for it. Walls matter for the first target, not for the leaps after it.
 */
#include "combat/traps/Trap_Lightning.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Atlas.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace kestrune {
namespace {

// How far a bolt leaps from one unit to the next.
constexpr float ChainRadius = 0.8f;
constexpr int ZapSounds = 3;
constexpr float FlickerStep = 0.1f;
constexpr float FlickerScaleMin = 0.18f;
constexpr float FlickerScaleMax = 0.22f;
constexpr float FlickerBaseScale = 0.1f;
// Each charge level adds this much to the light's size factor and to its opacity.
constexpr float LightPerLevel = 0.2f;
constexpr float FlickerAlphaMax = 0.2f;

// The crackling final form.
constexpr int CracklingTier = 4;
constexpr float SparkInterval = 1.0f;
constexpr float SparkSpread = 0.36f;
constexpr float SparkRestartMax = 0.95f;
constexpr float StaticScaleMin = 0.5f;
constexpr float StaticScaleMax = 1.2f;
constexpr float AreaDamage = 0.1f;
constexpr float AreaDamageInterval = 0.3f;

// A text shorter than the prefix is simply no match, as substr stops at the end of the text.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

struct TierLook {
    const char* name;
    // 0 leaves the chain as it was.
    int bounceCount;
};
// Indexed by tier, so the crackling tier 4 is "b". The name becomes part of the picture names, and
// a form with 0 keeps the count it came with, such as 5 from tier 2.
constexpr std::array<TierLook, 5> TierLooks{{{"1", 0}, {"2", 4}, {"3", 5}, {"a", 0}, {"b", 0}}};

} // namespace

void Trap_Lightning::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_loadAnimator", _loadAnimator);
    fields.Add("_lightSprite", _lightSprite);
    fields.Add("_loadLevelIncreaseThresholdTime", _loadLevelIncreaseThresholdTime);
    fields.Add("_bounceCount", _bounceCount);
}

void Trap_Lightning::OnInstallAction() {
    if (_animator)
        _animator->eventFrameReached.Subscribe(*this, &Trap_Lightning::OnLoadLevelIncrease);
    StartRoutine("Coroutine_Flicker", Coroutine_Flicker());
}

void Trap_Lightning::Start() {
    Trap::Start();
    if (_loadAnimator)
        _loadAnimator->Play("Tube On");
    // A new coil first charges for its whole reload.
    _cooldownTimer = _cooldown;
    // Has to come before ChargePicture, since the array holds only null pointers until then.
    LookUpChargePictures();
    if (_sprite)
        _sprite->SetPicture(ChargePicture());
}

void Trap_Lightning::LookUpChargePictures() {
    for (size_t level = 0; level < _chargePictures.size(); ++level)
        _chargePictures[level] = Atlas::Require(Format("lightningtrap_{0}_charge_{1}", _tierString, level));
}

const Picture* Trap_Lightning::ChargePicture() const {
    // A loading clip's frames may raise the level past the tube's last picture.
    return _chargePictures[static_cast<size_t>(std::clamp(_loadLevel, 0, MaxLoadLevel))];
}

void Trap_Lightning::Update() {
    Trap::Update();
    if (IsStun())
        return;
    UpdateChargeDisplay();
    if (_tier == CracklingTier)
        UpdateFinalFormEffects();
}

void Trap_Lightning::UpdateChargeDisplay() {
    if (!_isOnCooldown) {
        // The frame after a shot shows no charge; charging goes on from the next one.
        _isOnCooldown = true;
        return;
    }
    // Charging follows the cooldown multiplier: at 0.5 a frame of 0.02 seconds counts as 0.04, so
    // a threshold of one second is reached in half a second.
    _loadLevelCooldownTimer += Time::Delta() / _cooldownMultiplier;
    if (_loadLevelCooldownTimer < _loadLevelIncreaseThresholdTime || _loadLevel > MaxLoadLevel - 1)
        return;
    ++_loadLevel;
    // The charge is heard alike wherever the coil stands; only its zap fades with the distance.
    GameConstants::PlaySFX("lightning_charge");
    _loadLevelCooldownTimer = 0.0f;
    if (_sprite)
        _sprite->SetPicture(ChargePicture());
    if (_loadLevel == MaxLoadLevel && _loadAnimator)
        _loadAnimator->Play("Tube Off");
}

void Trap_Lightning::UpdateFinalFormEffects() {
    _tier4SparkSpawnTimer += Time::Delta();
    // After a spark the timer restarts somewhere between 0 and 0.95, so the next one follows after
    // roughly 0.05 to 1 second and the crackle keeps no steady beat.
    if (_tier4SparkSpawnTimer > SparkInterval) {
        const float x = Random::Range(-SparkSpread, SparkSpread);
        const float y = Random::Range(-SparkSpread, SparkSpread);
        EffectManager::SpawnElectricity(Position() + Vector2{x, y});
        if (Random::Range(0, 2) > 0)
            EffectManager::SpawnStatic(Position(), Random::Range(StaticScaleMin, StaticScaleMax));
        _tier4SparkSpawnTimer = Random::Range(0.0f, SparkRestartMax);
    }
    // The timer must fall below zero before the next sting. The search below names the base class
    // to get round this class's wall filter. At 0.1 points every 0.3 seconds, a unit that stays
    // loses about a third of a point a second.
    if (_areaDamageTimer >= 0.0f) {
        _areaDamageTimer -= Time::Delta();
        return;
    }
    // Everyone near it, of either side, walls or not.
    const std::vector<Unit*> units = Trap::FindTargetUnits();
    for (Unit* const unit : units)
        unit->Damage(AreaDamage, AttackType::Magic, DamageType::Tick, _damageSourceIndex);
    _areaDamageTimer = AreaDamageInterval;
}

// The ray ends at the unit, so a wall behind it does not hide it. At distance zero there is no
// direction to cast in, and the unit counts as seen.
bool Trap_Lightning::IsInLineOfSight(const Unit& unit) const {
    const Vector2 from = Owner().WorldPosition();
    const Vector2 to = unit.Owner().WorldPosition();
    const float distance = Distance(from, to);
    if (distance <= 0.0f)
        return true;
    return !Physics::CastRay(from, to - from, distance, GameConstants::WallLayer).has_value();
}

bool Trap_Lightning::IsUnitInSight() {
    for (const Collider* const collider : CollidersInRange(GameConstants::GetTargetFilter(_targetType))) {
        const Unit* const unit = collider->Owner().GetInParents<Unit>();
        if (unit && !unit->IsDead() && !unit->IsFalling() && unit->Side() == SideType::Enemy &&
            IsInLineOfSight(*unit))
            return true;
    }
    return false;
}

// Applies the same wall test as IsUnitInSight, so a hidden unit is neither seen nor given the
// first bolt.
std::vector<Unit*> Trap_Lightning::FindTargetUnits() {
    std::vector<Unit*> units = Trap::FindTargetUnits();
    std::erase_if(units, [this](const Unit* unit) { return !IsInLineOfSight(*unit); });
    return units;
}

void Trap_Lightning::OnLoadLevelIncrease(Animator& /*animator*/, const AnimationClip& clip, int /*frame*/) {
    GameConstants::PlaySFX("lightning_charge");
    if (StartsWith(clip.name, "Load"))
        ++_loadLevel;
}

// Event frames of the loading clips arrive here too and must not fire a shot.
void Trap_Lightning::OnSkillAction(Animator& /*animator*/, const AnimationClip& clip, int /*frame*/) {
    if (StartsWith(clip.name, "Load"))
        return;
    // A flash at full scale, which lasts only until the flicker's next step sets the scale again.
    if (_lightSprite)
        _lightSprite->SetScale(1.0f);
    GameConstants::PlaySFX(Format("zap{0}", Random::Range(1, ZapSounds)), Position());

    const std::vector<Unit*> targets = FindTargetUnits();
    if (Unit* const first = GameConstants::GetNearestUnit(targets, Position())) {
        EffectManager::CreateLightning(*this, *first, _damage);
        std::vector<Unit*> blackList{first};
        MakeLightningFrom(*first, blackList);
    }
    // Cleared even when nothing was hit, so the charge display pauses for its one frame after each
    // attack.
    _isOnCooldown = false;
}

// The black list already holds the first unit, so _bounceCount counts units struck, not leaps: 3
// means the first target and two more. Each search is centred on the unit last hit, which lets a
// chain run beyond the trap's own range, and each leap carries the full damage. It ends early when
// no new unit is near.
void Trap_Lightning::MakeLightningFrom(Unit& unit, std::vector<Unit*>& blackList) {
    Unit* current = &unit;
    while (static_cast<int>(blackList.size()) < _bounceCount) {
        // Any unit near the last one: the bolt cares for neither side nor walls.
        std::vector<Unit*> candidates;
        for (const Collider* const collider : Physics::OverlapCircle(
                 current->Position(), ChainRadius, GameConstants::UnitLayer | GameConstants::AirLayer)) {
            // A unit may own several colliders, so it is checked against both lists: once struck
            // it is not struck again, and it is a candidate only once.
            Unit* const candidate = collider->Owner().GetInParents<Unit>();
            if (candidate && std::ranges::find(blackList, candidate) == blackList.end() &&
                std::ranges::find(candidates, candidate) == candidates.end())
                candidates.push_back(candidate);
        }
        Unit* const next = GameConstants::GetNearestUnit(candidates, current->Position());
        if (!next)
            return;
        blackList.push_back(next);
        EffectManager::CreateLightning(*current, *next, _damage);
        current = next;
    }
}

void Trap_Lightning::OnSkillComplete(Animator& animator, const AnimationClip& clip) {
    Trap::OnSkillComplete(animator, clip);
    // The idle picture ends too, and must not drain the charge.
    if (!StartsWith(clip.name, "Attack"))
        return;
    if (_loadAnimator)
        _loadAnimator->Play("Tube On");
    // Level and timer are reset together, so that the first step of the new charge takes a full
    // threshold.
    _loadLevel = 0;
    _loadLevelCooldownTimer = 0.0f;
}

void Trap_Lightning::OnTierChanged(int currentTier, int /*oldTier*/) {
    if (currentTier < 0 || currentTier >= static_cast<int>(TierLooks.size()))
        return;
    const TierLook& look = TierLooks[static_cast<size_t>(currentTier)];
    _tierString = look.name;
    if (look.bounceCount > 0)
        _bounceCount = look.bounceCount;
    // Builds names from _tierString, so it must follow that assignment and precede ChargePicture,
    // which would otherwise return the old tier's picture.
    LookUpChargePictures();
    // The new tier's idle picture is its full tube; the charge it has reached shows instead, so that the
    // tube does not fall back a second later.
    if (_sprite)
        _sprite->SetPicture(ChargePicture());
}

Routine Trap_Lightning::Coroutine_Flicker() {
    for (;;) {
        if (Sprite* const light = _lightSprite.Get()) {
            // At level 5 this is 1.0, giving a scale of 0.28 to 0.32 and full opacity; at level 0
            // the scale stays at 0.1 and the opacity between 0 and 0.2.
            const float level = static_cast<float>(_loadLevel) * LightPerLevel;
            const float size = Random::Range(FlickerScaleMin, FlickerScaleMax);
            light->SetScale(size * level + FlickerBaseScale);
            const float flicker = Random::Range(0.0f, FlickerAlphaMax);
            light->SetColor({1.0f, 1.0f, 1.0f, level + flicker});
        }
        co_await Wait(FlickerStep);
    }
}

} // namespace kestrune
