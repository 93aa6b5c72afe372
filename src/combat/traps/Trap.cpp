/*
 * Runs the shared life of a trap: set-up on the first frame, then the cycle of reload, detection
 * and attack, with tiers, selling, boosts and stuns acting on it. Two flags steer the cycle:
 * _isLoaded says that an attack is ready, and _isUsingSkill holds the reload back until the attack
 * clip reports its end. UseSkill clears the first and sets the second; OnSkillComplete releases
 * the second. SetTier and Stun break into the cycle, so both stop the skill routine and load the
 * trap again.
 */
#include "combat/traps/Trap.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/UpgradeData.h"
#include "core/profile/UserProfile.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "map/tiles/Tile.h"
#include "ui/hud/rings/TrapRange.h"

#include <algorithm>

namespace kestrune {
namespace {

// Kept after a barricade or a blade is sold once the battle has started; other kinds keep the second.
constexpr int HeavySellPenalty = 400;
constexpr int SellPenalty = 100;
// However a tier's bonus was written, a reload never gets shorter than this.
constexpr float MinimumCooldown = 0.1f;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

void Trap::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_animator", _animator);
    fields.Add("_installPosition", _installPosition);
    fields.Add("_cooldown", _cooldown);
    fields.Add("_rangeLeftTop", _rangeLeftTop);
    fields.Add("_rangeRightBottom", _rangeRightBottom);
    fields.Add("_sightLeftTop", _sightLeftTop);
    fields.Add("_sightRightBottom", _sightRightBottom);
    fields.Add("_updateRangeWithTerrain", _updateRangeWithTerrain);
    fields.Add("_skillDelay", _skillDelay);
    fields.Add("_useSkillAutomatically", _useSkillAutomatically);
    fields.Add("_installSoundName", _installSoundName);
    fields.Add("_triggeredSoundName", _triggeredSoundName);
    fields.Add("_skillSoundName", _skillSoundName);
    fields.Add("_type", _type);
    fields.Add("_targetType", _targetType);
    fields.Add("_damage", _damage);
}

void Trap::Start() {
    if (_animator) {
        _animator->eventFrameReached.Subscribe(*this, &Trap::OnSkillAction);
        _animator->clipCompleted.Subscribe(*this, &Trap::OnSkillComplete);
    }

    // Templates give the rectangles at double size.
    _rangeLeftTop = _rangeLeftTop * GameConstants::MoveMultiplier;
    _rangeRightBottom = _rangeRightBottom * GameConstants::MoveMultiplier;
    _sightLeftTop = _sightLeftTop * GameConstants::MoveMultiplier;
    _sightRightBottom = _sightRightBottom * GameConstants::MoveMultiplier;
    // From here on the originals hold the turned and scaled rectangles before any wall cuts them,
    // which is what each later clipping starts from.
    _originalRangeInitialized = true;
    _originalRangeLeftTop = _rangeLeftTop;
    _originalRangeRightBottom = _rangeRightBottom;
    _originalSightLeftTop = _sightLeftTop;
    _originalSightRightBottom = _sightRightBottom;
    UpdateRangeWithTerrain();

    _data = DataManager::GetTrapData(_type);
    if (_isFree)
        _spentGold = 0;
    _damageSourceIndex = GameConstants::GetDamageSourceIndex(_type);

    // Does nothing if SetTier ran before the first frame and has already applied the mastery
    // bonuses.
    InitUpgrade();
    PlayAnimation("Idle");
    InitRangeIndicator();
}

void Trap::Update() {
    // A stunned trap neither reloads nor fires, and its range indicator is not refreshed either.
    if (StunTime > 0.0f) {
        StunTime -= Time::Delta();
        return;
    }
    if (!_isUsingSkill) {
        if (!IsSkillUsable()) {
            // Dividing by the multiplier speeds up the timer rather than changing its length: at
            // 0.5, a frame of 0.02 s takes off 0.04 s.
            _cooldownTimer -= Time::Delta() / _cooldownMultiplier;
            if (_cooldownTimer <= 0.0f)
                Load();
        } else if (_useSkillAutomatically && IsUnitInSight()) {
            UseSkill();
        }
    }
    if (!_isConsumable)
        UpdateRangeIndicator();
}

void Trap::InitUpgrade() {
    // The bonuses multiply the current values, so a second run would apply them twice.
    if (_upgradeInitialized)
        return;
    _upgradeInitialized = true;
    UserUpgradeProfile* const profile = UserProfile::UpgradeProfile();
    const int level = profile ? profile->GetUpgradeLevel(_type) : 1;
    const UpgradeGroupData* const group = DataManager::GetUpgradeGroupData(_type);
    if (!group)
        return;
    // Level 1 gives no bonus. At level 3 a value of 0.1 counts twice: a 3 s cooldown becomes 2.4
    // s, and 10 damage becomes 12.
    const auto levels = static_cast<float>(level - 1);
    for (const auto& [key, value] : group->Values) {
        if (key == CooldownBonusPerLevelKey)
            _cooldown *= std::clamp(1.0f - levels * value, 0.0f, 1.0f);
        else if (key == DamageBonusPerLevelKey)
            _damage *= 1.0f + levels * value;
    }
}

void Trap::SetTier(int tier) {
    // An attack under way, or waiting for its delay, is called off.
    StopRoutine("Coroutine_Skill");
    _isUsingSkill = false;
    const int oldTier = _tier;
    // Has to precede Load, whose idle clip is chosen by tier.
    _tier = tier;
    Load();
    _cooldownTimer = _cooldown;

    // Before the first frame Start has not fetched the data yet. Mastery has to come first, so
    // that its percentages apply to the template's values and not to the tier's flat bonuses.
    if (!_data) {
        _data = DataManager::GetTrapData(_type);
        InitUpgrade();
    }
    if (const TrapTierData* const tierData = _data ? _data->Tiers.Find(tier) : nullptr) {
        // A 3 s cooldown with a bonus of 5 stops at 0.1 s, while one that is already below 0.1 s
        // is not raised to it.
        _cooldown = std::max(_cooldown - tierData->CooldownBonus, std::min(_cooldown, MinimumCooldown));
        _spentGold += DataManager::GetTrapUpgradePrice(_type, tier);
        _damage += tierData->DamageBonus;
    }
    OnTierChanged(tier, oldTier);
}

int Trap::SellPrice() const {
    const GameManager* const manager = GameManager::Instance.Get();
    return SellPriceOf(_type, _spentGold, manager && manager->IsGameStarted());
}

int Trap::SellPriceOf(TrapType type, int spentGold, bool isGameStarted) {
    if (!isGameStarted)
        return spentGold;
    const bool heavy = type == TrapType::Barricade || type == TrapType::Blade;
    // After the start a barricade that cost 500 sells for 100, and one that cost 300 for 0; most
    // other kinds at 300 would bring 200.
    return std::max(0, spentGold - (heavy ? HeavySellPenalty : SellPenalty));
}

float Trap::CooldownProgress() const {
    if (_cooldownTimer == 0.0f || _cooldown <= 0.0f)
        return 0.0f;
    // The boost needs no part in this, since it drains the timer faster and leaves the share
    // correct.
    return std::max(0.0f, _cooldownTimer / _cooldown);
}

bool Trap::RequirePositionInput() const {
    return _data && _data->RequirePositionInput;
}

// Does not test whether the trap is loaded; Update does that before it calls.
void Trap::UseSkill() {
    GameConstants::PlaySFX(_triggeredSoundName, Position());
    _isUsingSkill = true;
    // The timer is filled now but starts to run only once _isUsingSkill is cleared.
    _cooldownTimer = _cooldown;
    _isLoaded = false;
    StartRoutine("Coroutine_Skill", Coroutine_Skill());
}

Routine Trap::Coroutine_Skill() {
    // Stopping the routine during this wait cancels the attack before its sound and clip.
    if (_skillDelay > 0.0f)
        co_await Wait(_skillDelay);
    GameConstants::PlaySFX(_skillSoundName, Position());
    PlayAnimation("Attack");
    if (const GameManager* const manager = GameManager::Instance.Get())
        LastActivateTime = manager->PlayingTime();
}

void Trap::PlayAnimation(std::string_view name) {
    if (!_animator)
        return;
    if (_tier == 0)
        _animator->Play(name);
    else
        _animator->Play(Format("{0}_{1}", name, _tier));
}

void Trap::Load() {
    _isLoaded = true;
    PlayAnimation("Idle");
}

void Trap::OnSkillComplete(Animator& /*animator*/, const AnimationClip& clip) {
    // Compares only the beginning, because the clip's name may end in a tier, as in "Attack_2".
    if (StartsWith(clip.name, "Attack")) {
        _isUsingSkill = false;
    } else if (StartsWith(clip.name, "Load")) {
        _isLoaded = true;
        _isUsingSkill = false;
    }
}

void Trap::OnInstall(Tile& tile) {
    // Set before OnInstallAction so that a kind's own step can use the tile; the clipping in Start
    // needs it too.
    _parentTile = &tile;
    if (!IsPrebuilt) {
        GameConstants::PlaySFX(_installSoundName, Position());
        EffectManager::SpawnTrapConstructionSmoke(Position());
    }
    OnInstallAction();
}

void Trap::OnSell() {
    // The indicator hangs under the trap's parent, not under the trap, so it has to be removed
    // separately.
    if (TrapRange* const indicator = _rangeIndicator.Get())
        indicator->Owner().Destroy();
    _rangeIndicator = nullptr;
}

void Trap::SetCooldownMultiplier(float multiplier, float duration) {
    // Ends the current reload at the next unstunned update, on top of speeding up the later ones.
    _cooldownTimer = 0.0f;
    // A boost during a boost keeps the running multiplier and only starts its time again, so
    // boosts never stack.
    if (_cooldownMultiplier == 1.0f)
        _cooldownMultiplier = multiplier;
    else
        StopRoutine("Coroutine_CooldownMultiplier");
    StartRoutine("Coroutine_CooldownMultiplier", Coroutine_CooldownMultiplier(duration));
}

Routine Trap::Coroutine_CooldownMultiplier(float duration) {
    co_await Wait(duration);
    _cooldownMultiplier = 1.0f;
}

void Trap::Stun(float time) {
    // Replaces what is left of an earlier stun instead of adding to it. A time of 0 shows no
    // effect but still cuts the attack short.
    StunTime = time;
    if (time > 0.0f)
        EffectManager::CreateStunEffect(*this);
    // A stun cuts an attack short; the attack clip that Load replaces would never tell its end.
    StopRoutine("Coroutine_Skill");
    _isUsingSkill = false;
    Load();
}

} // namespace kestrune
