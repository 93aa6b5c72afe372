#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/TrapTypes.h"
#include "core/types/UnitTypes.h"
#include "engine/data/Enum.h"
#include "engine/online/GameServices.h"

#include <array>
#include <string_view>

namespace kestrune {

class DifficultyState;

// Decides from what the game reports which achievements are earned, and records, shows and reports each once.
// It also signs the player in to the game services, and then merges their list with the profile's.
class AchievementManager {
public:
    // The preference that says whether the game signs in on its own at start.
    static constexpr std::string_view UseGameServiceKey = "UseGameService";

    AchievementManager() = delete;

    // Needs the tables and the profile. Does nothing the second time.
    static void Init();
    // With `force`, also when the preference says not to.
    static void InitGameService(bool force);
    static bool GameServiceConnected() { return GameServices::Get().IsSignedIn(); }

    // `Count` for an unknown code.
    static AchievementType GetTypeByCodename(std::string_view code);
    static void SetAchievement(AchievementType type);

    // Resets the per-battle counters.
    static void Clear();

    static void OnUnitDead(UnitDeathReason reason);
    static void OnKillStreakEnd(int streak);
    static void OnCartDestroyed(int killCount);
    static void OnBoulderDestroyed(int killCount);
    static void OnBombDestroyed(int killCount);
    static void OnHarpoonHit(int harpoonCount);
    static void OnUnitShattered();
    static void OnBuildTrap(TrapType type, int count);
    static void OnHarvestSoul(int totalEarnedGold);
    static void OnRepairDoor(float oldHP, float newHP);
    static void OnWaveStarted(int waveIndex, bool isEndless);
    static void OnUpgradeTrap(TrapType type, int tier);
    static void OnMasteryLevelChanged(int level);
    static void OnSpawnUnit(UnitType type);
    static void OnBlackholeActivated(int enemyCount);
    static void OnStageClear(int life, const DifficultyState& difficultyState, bool barricadeBuilt,
                             bool doorHit, bool isBoulderUsed, int builtTrapCount, int consumableUseCount);

private:
    static void OnSignInStatus(SignInStatus status, const std::string& error);
    static void Merge(const std::vector<GameServices::Entry>& achievements);

    static inline bool _initialized = false;
    // What is known to be unlocked in this run; a reset or an import of the profile does not change it.
    static inline std::array<bool, ToIndex(AchievementType::Count)> _AchievementStates{};
    static inline int _killCountWithBarricade = 0;
    static inline int _demonSpawnCount = 0;
};

} // namespace kestrune
