/*
 * Turns reported unit deaths into lives, gold, experience and a running kill streak. OnUnitDead is
 * the entry point: a unit that enters the portal costs life, while an enemy that dies otherwise
 * pays out and stamps _lastKillTime. UpdateKillStreak compares that stamp with _playingTime and,
 * once the window has passed, lets EndKillStreak pay the bonus and reset the count. The death of a
 * Boss_Robot, by whichever way, also stops the spawning and takes the units then on the field with
 * it.
 */
#include "battle/GameManager.h"

#include "battle/effects/EffectManager.h"
#include "battle/waves/SpawnManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/services/AchievementManager.h"
#include "core/text/TextManager.h"
#include "engine/controls/ProgressBar.h"
#include "engine/scene/World.h"
#include "ui/hud/GameUIManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace kestrune {
namespace {

// Kills closer together than this make one streak.
constexpr float KillStreakWindow = 2.0f;
constexpr int KillStreakRewardMinimum = 10;
constexpr int KillStreakBonusCap = 10000;
constexpr int ShownKillStreakCap = 999;

// EndKillStreak takes the first entry whose minimum is reached, so the order must stay descending
// and the last minimum must stay 0. A streak of 120 passes over 200 and 150 and gets the entry for
// 100.
struct StreakTitle {
    int minimum;
    std::string_view sound;
    std::string_view key;
};

// Largest first; the last one has no sound.
constexpr std::array StreakTitles{
    StreakTitle{200, "awesome", "@UI_KillStreakAwesome"},
    StreakTitle{150, "impressive", "@UI_KillStreakImpressive"},
    StreakTitle{100, "excellent", "@UI_KillStreakExcellent"},
    StreakTitle{50, "bloody", "@UI_KillStreakBloody"},
    StreakTitle{25, "juicy", "@UI_KillStreakJuicy"},
    StreakTitle{0, "", "@UI_KillStreak"},
};

const Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Color StreakColor{1.0f, 0.9f, 0.1f, 1.0f};

} // namespace

// The full count is kept for the bonus; just the display is capped, so 1200 kills show as 999.
void GameManager::SetKillStreak(int streak) {
    _killStreak = streak;
    if (_uiManager)
        _uiManager->SetKillStreak(std::min(streak, ShownKillStreakCap));
}

void GameManager::UpdateKillStreak() {
    if (_killStreak <= 0)
        return;
    const float elapsed = _playingTime - _lastKillTime;
    // The factor 0.5 is one over the window of 2 seconds, so the bar runs from 1 at the kill to 0
    // at the end. Change both together.
    if (_killstreakProgressBar)
        _killstreakProgressBar->SetValue((KillStreakWindow - elapsed) * 0.5f);
    if (elapsed > KillStreakWindow)
        EndKillStreak();
}

void GameManager::EndKillStreak() {
    const int streak = _killStreak;
    const StreakTitle& title = *std::ranges::find_if(
        StreakTitles, [&](const StreakTitle& entry) { return streak >= entry.minimum; });
    GameConstants::PlaySFX(title.sound);
    if (streak >= KillStreakRewardMinimum) {
        const float s = static_cast<float>(streak);
        // Grows faster than the streak: 50 kills give 50 * 5 * 1.5 = 375 experience, and at 400
        // kills the cap of 10000 is reached. The gold below is one per kill and has no cap.
        const int bonus = std::min(KillStreakBonusCap, static_cast<int>(s * 5.0f * (1.0f + 0.01f * s)));
        // Shown at once rather than at the next kill, which may never come.
        SetEXP(_earnedEXP + bonus);
        SetGold(_gold + streak);
        if (_uiManager)
            _uiManager->ShowMessage(
                fmt::format("{}{}\n${} @{}", TextManager::GetLocalizedText(title.key), streak, streak, bonus),
                StreakColor, GameUIManager::MessageType::KillStreak);
    }
    SetKillStreak(0);
}

void GameManager::OnUnitDead(UnitType type, SideType side, Vector2 position, UnitDeathReason reason,
                             int sacrificialPitIndex, int combo) {
    const bool isRobot = type == UnitType::Boss_Robot;
    if (side == SideType::Enemy && type != UnitType::Critter)
        --AliveEnemyUnitCount;

    // A unit other than the robot leaves from this branch, without pay and without touching the
    // streak.
    if (reason == UnitDeathReason::EnterPortal) {
        if (_cameraManager)
            _cameraManager->RedFlash();
        // Once the battle is won, what still walks in may cost lives, but never the last one: that would
        // turn the victory being scored into a defeat.
        const int life = isRobot ? 0 : _life - 1;
        if (!_isVictory || life > 0)
            SetLife(life);
        if (!isRobot) {
            AchievementManager::OnUnitDead(reason);
            return;
        }
    } else if (side == SideType::Enemy) {
        const EnemyData* const data = DataManager::GetEnemyData(type);
        // A kind without a record is worth nothing.
        const int recordGold = data ? data->Gold : 0;
        const int recordExp = data ? data->Exp : 0;
        // Adding 0.5 before the cut rounds to the nearest whole: a multiplier of 1.5 on 5 gold
        // gives 8. The combo multiplies experience alone.
        const int gold = static_cast<int>(_goldMultiplier * static_cast<float>(recordGold) + 0.5f);
        SetGold(_gold + gold);
        SetEXP(_earnedEXP + combo * recordExp);
        // An index outside the list, such as a negative one, means that no pit gets the sacrifice.
        if (reason == UnitDeathReason::Fall && sacrificialPitIndex >= 0 &&
            sacrificialPitIndex < std::ssize(_sacrificialPitInfos))
            _sacrificialPitInfos[static_cast<size_t>(sacrificialPitIndex)].Sacrifice(type);
        if (reason != UnitDeathReason::StuckInWall && gold != 0) {
            const std::string text = combo == 1 ? fmt::format("${} @{}", gold, recordExp)
                                                : fmt::format("${} @{}x{}", gold, recordExp, combo);
            EffectManager::SpawnTextEffect(position, text, White);
        }
        SetKillStreak(_killStreak + 1);
        AchievementManager::OnKillStreakEnd(_killStreak);
        _lastKillTime = _playingTime;
    }

    if (!isRobot) {
        AchievementManager::OnUnitDead(reason);
        return;
    }
    if (_spawnManager)
        _spawnManager->Stop();
    KillEveryUnit();
    // Set after the kills, so that a death counted down while they run cannot leave the number
    // below zero.
    AliveEnemyUnitCount = 0;
    AchievementManager::OnUnitDead(reason);
}

void GameManager::KillEveryUnit() {
    // The units as they are now: deaths may make new ones, which are not the robot's to take along.
    std::vector<Ref<Unit>> units;
    for (Unit* const unit : World::FindAll<Unit>())
        units.emplace_back(unit);
    for (const Ref<Unit>& unit : units) {
        if (unit)
            unit->Dead(UnitDeathReason::Damage);
    }
}

} // namespace kestrune
