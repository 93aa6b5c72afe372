// The endless run: waves made from a factor that grows with their number, all from one seeded sequence.
#include "battle/GameManager.h"
#include "battle/waves/SpawnManager.h"
#include "core/services/AchievementManager.h"
#include "core/text/TextManager.h"
#include "map/Field.h"
#include "ui/hud/GameUIManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace kestrune {
namespace {

// The waves made at the start, so that the wave column shows what is coming from the first moment.
constexpr int FirstEndlessWaveCount = 11;
constexpr float EndlessPostDelay = 15.0f;
// The factor stays at its start value until the wave of this 0-based index has been announced.
constexpr int LastUnscaledWave = 3;
// The final-tier limit grows at every tenth wave.
constexpr int TierLimitWaveStep = 10;

const Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};

struct Strength {
    UnitType type;
    float strength;
};

// The order fills the draw pool, and so decides which index draws which kind.
constexpr std::array StrengthTable{
    Strength{UnitType::King, 0.0f},
    Strength{UnitType::Peasant, 1.0f},
    Strength{UnitType::Adventurer, 1.3f},
    Strength{UnitType::Warrior, 1.5f},
    Strength{UnitType::Priest, 2.5f},
    Strength{UnitType::Thief, 2.5f},
    Strength{UnitType::Marksman, 2.3f},
    Strength{UnitType::Knight, 2.5f},
    Strength{UnitType::Dwarf, 3.0f},
    Strength{UnitType::Druid, 3.1f},
    Strength{UnitType::Drummer, 3.3f},
    Strength{UnitType::Wizard, 4.0f},
    Strength{UnitType::Warrior_Veteran, 4.5f},
    Strength{UnitType::Journeyman, 5.0f},
    Strength{UnitType::Horseman, 6.0f},
    Strength{UnitType::HeavyArmor, 7.0f},
    Strength{UnitType::Brute, 8.0f},
};

// These come only in groups of their own.
constexpr std::array SpecialTypes{UnitType::Dwarf, UnitType::Drummer, UnitType::Wizard, UnitType::Horseman};
// From this factor on, every visited kind first brings one of each of the strongest.
constexpr float StrongPoolFactor = 10.0f;
constexpr std::array StrongTypes{UnitType::Druid, UnitType::Warrior_Veteran, UnitType::Journeyman,
                                 UnitType::HeavyArmor, UnitType::Brute};
// The king is rarer than his strength alone would make him.
constexpr int KingPoolPenalty = 3;

// Below this factor every wave ends with the king's retinue; above it only now and then.
constexpr float AlwaysKingFactor = 1.5f;
constexpr int KingChance = 4;
constexpr int KingBaseCount = 10;
constexpr int KingLeastCount = 5;
constexpr float KingInterval = 1.0f;

constexpr int MaxRegularGroups = 4;
constexpr int MaxTypesPerGroup = 3;
constexpr float LongestRegularInterval = 0.3f;
constexpr float MostUnitsPerGroup = 10.0f;

struct SpecialGroup {
    float leastFactor;
    UnitType type;
    int mostUnits;
};

// Tested in this order, each put in front of the others, so that the last one to pass spawns first.
constexpr std::array SpecialGroups{
    SpecialGroup{1.5f, UnitType::Dwarf, 20},
    SpecialGroup{2.0f, UnitType::Drummer, 10},
    SpecialGroup{4.0f, UnitType::Wizard, 10},
    SpecialGroup{1.5f, UnitType::Horseman, 10},
};
constexpr float LeastSpecialChance = 25.0f;

// The first waves all come down the first route.
constexpr int FirstSingleRouteWaves = 3;
constexpr int FirstFreeRouteWave = 10;

// To the nearest integer, a half to the even one.
int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// FNV-1a: the same seed for the same title on every machine and with every standard library.
uint64_t TitleHash(std::string_view title) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char c : title) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3;
    }
    return hash;
}

} // namespace

float SpawnManager::getDifficultyFactor(int waveNumber) {
    const auto n = static_cast<float>(waveNumber);
    return 1.0f + 0.05f * n + 0.004f * n * n;
}

float SpawnManager::RandomRange(float min, float max) {
    return min + static_cast<float>(_endlessRandomGenerator->Fraction()) * (max - min);
}

int SpawnManager::RandomRange(int min, int max) {
    return _endlessRandomGenerator->Range(min, max);
}

void SpawnManager::InitEndless(GameManager& gameManager) {
    _isEndlessMode = true;
    _gameManager = &gameManager;
    _field = gameManager.GetField();
    _uiManager = gameManager.UIManager();
    _spawnIntervalMultiplier = gameManager.SpawnIntervalMultiplier();

    _stageData = StageWaveData{};
    _endlessRandomGenerator.emplace(TitleHash(_field ? _field->Title() : std::string()));
    _stageData.Waves = generateEndlessWaveData(FirstEndlessWaveCount);
    // The stage's route sets are those of the first waves alone; later waves keep theirs to themselves.
    _stageData.GenerateRouteCache();

    if (_uiManager)
        _uiManager->SetStageInfoEndlessMode(_stageData);
    _nextWaveSpawnData = &_stageData.Waves.front().Spawns;
    StartRoutine("Coroutine_SpawnPathWisp", Coroutine_SpawnPathWisp());
}

std::deque<WaveData> SpawnManager::generateEndlessWaveData(int count) {
    std::deque<WaveData> waves;
    for (int n = 1; n <= count; ++n)
        waves.push_back(MakeEndlessWave(n));
    return waves;
}

WaveData SpawnManager::MakeEndlessWave(int waveNumber) {
    WaveData wave;
    wave.Wave = waveNumber;
    wave.PostDelay = EndlessPostDelay;
    wave.Boss = UnitType::Count;
    wave.Spawns = generateEndlessWave(waveNumber);
    wave.GenerateRouteCache();
    return wave;
}

void SpawnManager::AddEndlessWave() {
    _stageData.Waves.push_back(MakeEndlessWave(WaveCount() + 1));
    if (_uiManager)
        _uiManager->AddWaveBar(_stageData.Waves.back());
}

std::vector<SpawnData> SpawnManager::generateEndlessWave(int waveNumber) {
    const float factor = getDifficultyFactor(waveNumber);
    std::vector<SpawnData> groups;

    const int regularCount = static_cast<int>(RandomRange(2.0f * factor, 3.0f * factor));
    for (int i = 0; i < std::min(regularCount, MaxRegularGroups); ++i)
        groups.push_back(generateRegularGroup(waveNumber, factor));

    // The condition comes first, so that no draw is made while the king is certain.
    if (factor < AlwaysKingFactor || RandomRange(1, 100) <= KingChance) {
        groups.push_back(generateSpawnGroup(UnitType::King,
                                            std::max(KingBaseCount - waveNumber, KingLeastCount),
                                            KingInterval, generateRandomRoute(waveNumber)));
    }

    const float chance = std::max(10.0f * factor, LeastSpecialChance);
    for (const SpecialGroup& special : SpecialGroups) {
        if (factor <= special.leastFactor)
            continue;
        if (chance <= static_cast<float>(RandomRange(1, 100)))
            continue;
        const float interval = RandomRange(0.2f, 1.0f);
        std::vector<int> routes = generateRandomRoute(waveNumber);
        const int count = std::min(static_cast<int>(2.0f * factor), special.mostUnits);
        groups.insert(groups.begin(), generateSpawnGroup(special.type, count, interval, std::move(routes)));
    }
    return groups;
}

SpawnData SpawnManager::generateRegularGroup(int waveNumber, float factor) {
    SpawnData group;
    group.TimeOffset = -1.0f;
    const float base = RandomRange(0.0f, 0.9f);
    const float spread = RandomRange(-0.1f, 0.5f);
    const int typeCount = std::clamp(Nearest(1.0f + base + static_cast<float>(waveNumber) * spread * 0.1f), 1,
                                     MaxTypesPerGroup);
    std::vector<UnitType> types;
    for (int slot = 0; slot < typeCount; ++slot)
        types.push_back(drawRegularType(factor));
    group.Types = std::move(types);
    group.Routes = generateRandomRoute(waveNumber);
    group.Interval = std::min(RandomRange(0.7f, 1.0f) / factor, LongestRegularInterval);
    group.TypeInterval = RandomRange(0.3f, 0.5f) / factor;
    const float units = std::min(RandomRange(4.0f * factor, 5.0f * factor), MostUnitsPerGroup);
    group.Count = Nearest(units / static_cast<float>(typeCount) / static_cast<float>(group.Routes->size()));
    return group;
}

UnitType SpawnManager::drawRegularType(float factor) {
    std::vector<UnitType> pool;
    for (const Strength& entry : StrengthTable) {
        if (std::ranges::find(SpecialTypes, entry.type) != SpecialTypes.end())
            continue;
        if (factor >= StrongPoolFactor)
            pool.insert(pool.end(), StrongTypes.begin(), StrongTypes.end());
        int copies = Nearest(5.0f - 4.0f * std::abs(entry.strength - factor));
        if (entry.type == UnitType::King)
            copies -= KingPoolPenalty;
        pool.insert(pool.end(), static_cast<size_t>(std::max(copies, 0)), entry.type);
    }
    if (pool.empty())
        pool.push_back(UnitType::Brute);
    // The upper end is left out, and with it the pool's last entry unless it is the only one.
    return pool[static_cast<size_t>(RandomRange(0, static_cast<int>(pool.size()) - 1))];
}

std::vector<int> SpawnManager::generateRandomRoute(int waveNumber) {
    if (waveNumber <= FirstSingleRouteWaves)
        return {0};
    const int routeCount = _field ? std::max(static_cast<int>(_field->RouteInfos().size()), 1) : 1;
    int count = 0;
    if (waveNumber >= FirstFreeRouteWave) {
        count = RandomRange(1, routeCount);
    } else {
        const float base = RandomRange(0.0f, 0.5f);
        const float spread = RandomRange(-0.2f, 0.5f);
        count = std::min(Nearest(1.0f + base + static_cast<float>(waveNumber) * spread * 0.1f), routeCount);
    }
    std::vector<int> routes;
    for (int i = 0; i < count; ++i)
        routes.push_back(RandomRange(0, routeCount));
    return routes;
}

SpawnData SpawnManager::generateSpawnGroup(UnitType type, int count, float interval,
                                           std::vector<int> routeList) {
    SpawnData group;
    group.TimeOffset = -1.0f;
    group.Type = type;
    group.Interval = interval;
    group.Count = routeList.empty() ? count : count / static_cast<int>(routeList.size());
    group.Routes = std::move(routeList);
    return group;
}

Routine SpawnManager::Coroutine_SpawnEndlessMode() {
    co_await NextFrame();
    _nextWaveSpawnData = nullptr;
    while (true) {
        if (_interWaveTime <= 0.0f) {
            // A copy: the list of waves grows while this one plays.
            auto groups = Coroutine_SpawnWave(_stageData.Waves[static_cast<size_t>(_currentWave)].Spawns);
            co_await std::move(groups);
            _interWaveTime = EndlessPostDelay;
            ++_currentWave;
            _waveSkipEnabled = true;
            _nextWaveSpawnData = &_stageData.Waves[static_cast<size_t>(_currentWave)].Spawns;
            if (_uiManager)
                _uiManager->SetWaveSkip(true);
            co_await NextFrame();
            continue;
        }

        if (const std::optional<RoutineHandle> fastForward = CountDown())
            co_await *fastForward;
        if (_interWaveTime <= 0.0f)
            AnnounceEndlessWave();
        co_await NextFrame();
    }
}

void SpawnManager::AnnounceEndlessWave() {
    if (_uiManager) {
        if ((_currentWave + 1) % TierLimitWaveStep == 0) {
            _uiManager->ShowMessage(TextManager::GetLocalizedText("@UI_EndlessTierLimitIncrease"), Cyan,
                                    GameUIManager::MessageType::Warning);
        }
        _uiManager->ShowMessage(
            fmt::format("{} {}", TextManager::GetLocalizedText("@UI_Wave"), _currentWave + 1), White,
            GameUIManager::MessageType::Info);
    }
    _nextWaveSpawnData = nullptr;
    if (_uiManager)
        _uiManager->SetWaveSkip(false);
    _waveSkipEnabled = false;
    ++_visibleWave;
    _visibleWaveTime = 0.0f;
    AddEndlessWave();
    if (_currentWave > LastUnscaledWave && _gameManager)
        _gameManager->SetDifficultyFactor(getDifficultyFactor(_currentWave));
    AchievementManager::OnWaveStarted(_currentWave, true);
}

} // namespace kestrune
