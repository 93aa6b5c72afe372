#include "combat/traps/consumables/ConsumableSkill.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "ui/hud/GameUIManager.h"

#include <algorithm>

namespace kestrune {

ConsumableSkill::ConsumableSkill(ConsumableTrapType type) : _type(type) {
    if (const ConsumableTrapData* const data = DataManager::GetConsumableTrapData(type))
        _rechargeTime = data->Cooldown;
    const ConsumableUpgradeGroupData* const mastery = DataManager::GetConsumableUpgradeGroupData(type);
    UserUpgradeProfile* const upgrades = UserProfile::UpgradeProfile();
    if (mastery && upgrades) {
        const float levelsAboveFirst = static_cast<float>(upgrades->GetUpgradeLevel(type) - 1);
        for (const auto& [key, value] : mastery->Values) {
            if (key == CooldownBonusPerLevelKey)
                _rechargeTime *= std::clamp(1.0f - levelsAboveFirst * value, 0.0f, 1.0f);
        }
    }
    // The Rust rune slows every recharge by a fixed amount.
    constexpr float RustPenalty = 10.0f;
    if (const UserStageProfile* const stage = UserProfile::StageProfile();
        stage && stage->_difficultyState[DifficultyType::Rust])
        _rechargeTime += RustPenalty;
}

void ConsumableSkill::Update(float deltaTime) {
    if (_remainTime <= 0.0f)
        return;
    const float remain = _remainTime - deltaTime;
    _remainTime = remain < 0.0f ? 0.0f : std::min(remain, _rechargeTime);
    if (_remainTime <= 0.0f) {
        GameConstants::PlaySFX("metal_lock");
        if (GameUIManager::Instance)
            GameUIManager::Instance->FlashConsumableButtons();
    }
}

void ConsumableSkill::Use() {
    _remainTime = _rechargeTime;
}

float ConsumableSkill::Progress() const {
    // 0.94 is ready, so that a bar that is nearly full reads as not quite there.
    constexpr float ReadyProgress = 0.94f;
    return _rechargeTime <= 0.0f ? 1.0f : ReadyProgress - _remainTime / _rechargeTime;
}

} // namespace kestrune
