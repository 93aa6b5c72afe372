/*
 * Turns the game's reports about battles, upgrades and stages into earned achievements. The hooks
 * test what they are told against fixed conditions and call SetAchievement, which may still refuse
 * an in-game achievement outside a campaign battle. Two counters build up over several calls, so
 * Clear has to run between battles. OnStageClear judges a whole victory, first by general rules
 * and then by those of single stages.
 */
#include "core/services/AchievementManager.h"

#include "combat/units/Unit_Critter.h"
#include "core/data/CampaignData.h"
#include "core/profile/UserProfile.h"

#include <algorithm>

namespace kestrune {
namespace {

using enum AchievementType;

// The least that earns each achievement.
constexpr int BarricadesKills = 50;
constexpr int StreakerKills = 200;
constexpr int CartKills = 20;
constexpr int BoulderKills = 50;
constexpr int BombKills = 10;
constexpr int QuarterHarpoons = 4;
constexpr int ModernWarfareTraps = 5;
constexpr int ReaperGold = 1000;
constexpr int HeavyDefenseWave = 30;
constexpr int UpgradedTier = 2;
constexpr int GrandmasterLevel = 20;
constexpr int Grandmaster2Level = 50;
constexpr int DemonizerDemons = 50;
constexpr int SingularityUnits = 20;
constexpr int HardcoreRunes = 8;
constexpr int FroggerCritters = 30;

// These two count only when met exactly.
constexpr int CloseCallLife = 1;
constexpr int AllRunesRunes = 10;

// A door with less health than this is about to break.
constexpr float ResourcefulHP = 2.0f;

void AwardIf(bool isEarned, AchievementType type) {
    if (isEarned)
        AchievementManager::SetAchievement(type);
}

} // namespace

void AchievementManager::Clear() {
    _killCountWithBarricade = 0;
    _demonSpawnCount = 0;
}

void AchievementManager::OnUnitDead(UnitDeathReason reason) {
    if (reason == UnitDeathReason::CrushedByBarricade) {
        SetAchievement(DeathFromAbove);
        // The increment sits in the argument, so the counter rises with each such death, earned or
        // not. The 50th since the last Clear earns Barricades.
        AwardIf(++_killCountWithBarricade >= BarricadesKills, Barricades);
    } else if (reason == UnitDeathReason::Fall) {
        SetAchievement(ThisIsMadness);
    }
}

void AchievementManager::OnKillStreakEnd(int streak) {
    AwardIf(streak >= StreakerKills, Streaker);
}

void AchievementManager::OnCartDestroyed(int killCount) {
    // Each call is judged by itself: two carts with 15 kills each earn nothing.
    AwardIf(killCount >= CartKills, Cartmageddon);
}

void AchievementManager::OnBoulderDestroyed(int killCount) {
    AwardIf(killCount >= BoulderKills, KKND);
}

void AchievementManager::OnBombDestroyed(int killCount) {
    AwardIf(killCount >= BombKills, Bomb);
}

void AchievementManager::OnHarpoonHit(int harpoonCount) {
    AwardIf(harpoonCount >= QuarterHarpoons, Quarter);
}

void AchievementManager::OnUnitShattered() {
    SetAchievement(IceBlast);
}

void AchievementManager::OnBuildTrap(TrapType type, int count) {
    AwardIf(type == TrapType::Lightning && count >= ModernWarfareTraps, ModernWarfare);
}

void AchievementManager::OnHarvestSoul(int totalEarnedGold) {
    AwardIf(totalEarnedGold >= ReaperGold, ReaperOfSouls);
}

void AchievementManager::OnRepairDoor(float oldHP, float /*newHP*/) {
    // Only the health before the repair counts: 1.5 earns it, 2.0 does not.
    AwardIf(oldHP < ResourcefulHP, Resourceful);
}

void AchievementManager::OnWaveStarted(int waveIndex, bool isEndless) {
    // The index counts from zero, so index 29 is the thirtieth wave and is enough.
    AwardIf(isEndless && waveIndex + 1 >= HeavyDefenseWave, HeavyDefense);
}

void AchievementManager::OnUpgradeTrap(TrapType /*type*/, int tier) {
    AwardIf(tier >= UpgradedTier, Tier3);
}

void AchievementManager::OnMasteryLevelChanged(int level) {
    // Both thresholds are tested on every call, so a jump straight to level 50 earns the two
    // together.
    AwardIf(level >= GrandmasterLevel, Grandmaster);
    AwardIf(level >= Grandmaster2Level, Grandmaster2);
}

void AchievementManager::OnSpawnUnit(UnitType type) {
    if (type == UnitType::Demon)
        AwardIf(++_demonSpawnCount >= DemonizerDemons, Demonizer);
}

void AchievementManager::OnBlackholeActivated(int enemyCount) {
    AwardIf(enemyCount >= SingularityUnits, Singularity);
}

void AchievementManager::OnStageClear(int life, const DifficultyState& difficultyState, bool barricadeBuilt,
                                      bool doorHit, bool isBoulderUsed, int builtTrapCount,
                                      int consumableUseCount) {
    // Breeze is left out of the count: eight other runes with Breeze make 8 and earn Hardcore,
    // while seven with Breeze do not.
    const auto runeCount = std::ranges::count_if(EnumValues<DifficultyType>(), [&](DifficultyType rune) {
        return rune != DifficultyType::Breeze && difficultyState[rune];
    });
    AwardIf(life == CloseCallLife, CloseCall);
    AwardIf(runeCount >= HardcoreRunes, Hardcore);
    AwardIf(runeCount == AllRunesRunes, AllRunes);
    AwardIf(Unit_Critter::CritterCount >= FroggerCritters, Frogger);
    // The awards above are also given with Breeze on or without a selected stage. The rules below
    // each name a stage, and this check keeps the next line from following a null pointer.
    if (difficultyState[DifficultyType::Breeze] || !UserProfile::SelectedStageData)
        return;

    const std::string& stage = UserProfile::SelectedStageData->UniqueID;
    // A use counts as a repair only when Repair is the chosen consumable; three uses of another
    // one leave isRepairUsed false.
    const bool isRepairUsed =
        UserProfile::StageProfile()->ConsumableDeck == ConsumableTrapType::Repair && consumableUseCount != 0;
    // The names have to match UniqueID letter for letter; a renamed stage would silently lose its
    // achievement.
    AwardIf(stage == "Killbox" && !barricadeBuilt, KillboxNoBarricade);
    AwardIf(stage == "Haphazard" && !isBoulderUsed, HaphazardNoBoulder);
    AwardIf(stage == "Tunnel" && !doorHit, TunnelNoDoorDamage);
    AwardIf(stage == "FirstBlood" && builtTrapCount == 0, FirstBloodNoTrap);
    AwardIf(stage == "Goldrush" && !isRepairUsed, GoldRushNoRepairKit);
}

} // namespace kestrune
