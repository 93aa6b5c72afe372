#include "core/GameConstants.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/math/Math.h"

namespace kestrune {

int GameConstants::CalcGemCount(int remainLife) {
    constexpr int BaseLife = 20;
    const DifficultyState& runes = UserProfile::StageProfile()->_difficultyState;
    // Both runes fix the gems whatever the life, so an endless run that ends at zero life still earns them.
    if (runes[DifficultyType::Breeze])
        return 1;
    if (runes[DifficultyType::Blood])
        return 3;
    if (remainLife <= 0)
        return 0;

    int fullLife = BaseLife;
    if (const ScalableUpgradeData* bonus =
            DataManager::GetScalableUpgradeData(ScalableUpgradeType::LifeBonus))
        fullLife += bonus->IntValue *
                    (UserProfile::UpgradeProfile()->GetUpgradeLevel(ScalableUpgradeType::LifeBonus) - 1);
    if (remainLife >= RoundHalfToEven(static_cast<float>(fullLife) * 0.95f))
        return 3;
    return remainLife >= RoundHalfToEven(static_cast<float>(fullLife) * 0.5f) ? 2 : 1;
}

} // namespace kestrune
