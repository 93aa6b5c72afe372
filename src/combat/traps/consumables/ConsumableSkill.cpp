/*
 * Times the recharge of one consumable. The constructor works out the recharge length once, from
 * the base cooldown, the player's mastery and the Rust rune. Use loads that length into the
 * remaining time, and Update counts it down to 0, where the consumable is ready again.
 */
#include "combat/traps/consumables/ConsumableSkill.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "ui/hud/GameUIManager.h"

#include <algorithm>

namespace kestrune {

ConsumableSkill::ConsumableSkill(ConsumableTrapType type)
    : _type(type), _data(DataManager::GetConsumableTrapData(type)) {
    if (_data)
        _timer = _data->Cooldown;
    const ConsumableUpgradeGroupData* const mastery = DataManager::GetConsumableUpgradeGroupData(type);
    UserUpgradeProfile* const upgrades = UserProfile::UpgradeProfile();
    if (mastery && upgrades) {
        // Level 1 gives no bonus. At level 3 with a value of 0.05, a 30 second cooldown becomes 30
        // * (1 - 2 * 0.05) = 27; Rust is added afterwards, so mastery does not shrink it, and
        // makes 37.
        const float levelsAboveFirst = static_cast<float>(upgrades->GetUpgradeLevel(type) - 1);
        for (const auto& [key, value] : mastery->Values) {
            if (key == CooldownBonusPerLevelKey)
                _timer *= std::clamp(1.0f - levelsAboveFirst * value, 0.0f, 1.0f);
        }
    }
    // The Rust rune slows every recharge by a fixed amount.
    constexpr float RustPenalty = 10.0f;
    if (const UserStageProfile* const stage = UserProfile::StageProfile();
        stage && stage->_difficultyState[DifficultyType::Rust])
        _timer += RustPenalty;
}

void ConsumableSkill::Update(float deltaTime) {
    // Leaving early while ready keeps the sound and the flash to the one frame in which the time
    // reaches 0.
    if (_time <= 0.0f)
        return;
    const float remain = _time - deltaTime;
    _time = remain < 0.0f ? 0.0f : std::min(remain, _timer);
    if (_time <= 0.0f) {
        GameConstants::PlaySFX("metal_lock");
        if (GameUIManager::Instance)
            GameUIManager::Instance->FlashConsumableButtons();
    }
}

void ConsumableSkill::Use() {
    _time = _timer;
}

float ConsumableSkill::Progress() const {
    // 0.94 is ready, so that a bar that is nearly full reads as not quite there.
    constexpr float ReadyProgress = 0.94f;
    return _timer <= 0.0f ? 1.0f : ReadyProgress - _time / _timer;
}

} // namespace kestrune
