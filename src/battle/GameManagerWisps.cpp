// Route previews: wisps that fly the way the enemies will walk, from a tapped entrance, exit or portal, and
// over and over along the routes of the wave selected in the wave column.
#include "battle/GameManager.h"

#include "battle/waves/SpawnManager.h"
#include "battle/waves/WaveData.h"
#include "engine/scene/Template.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "map/paths/PathWisp.h"

#include <algorithm>
#include <map>

namespace kestrune {
namespace {

constexpr float WispInterval = 0.3f;
// Between two passes of the selected wave's preview.
constexpr float PreviewPassPause = 3.0f;

using RouteTable = std::map<int, const RouteInfo*>;

bool Holds(const Tiles& tiles, const Tile& tile) {
    return std::ranges::any_of(tiles, [&](const Ref<Tile>& each) { return each.Get() == &tile; });
}

void ReleaseWisp(const Tile& start, int routeIndex, bool isFlying) {
    const PathWispType type = isFlying ? PathWispType::FlyingHighlight : PathWispType::Highlight;
    const Template* const prefab = PrefabManager::GetPathWispPrefab(type);
    if (!prefab)
        return;
    if (PathWisp* const wisp = prefab->Instantiate().Get<PathWisp>())
        wisp->Init(start.Row(), start.Col(), routeIndex, type, isFlying);
}

// The map's routes of those numbers, by their index; a number that the map lacks is left out.
RouteTable FindRoutes(const Field& field, const std::set<int>& numbers) {
    RouteTable table;
    for (const int number : numbers) {
        const auto found = field.RouteInfos().find(number);
        if (found != field.RouteInfos().end())
            table[found->second.Index] = &found->second;
    }
    return table;
}

} // namespace

void GameManager::SpawnHighlightPathWisp(const Tile& tile) {
    if (!_field || !_spawnManager)
        return;
    const StageWaveData& waves = _spawnManager->StageData();
    std::vector<int> landRoutes;
    std::vector<int> flyingRoutes;
    for (const auto& [number, route] : _field->RouteInfos()) {
        const bool matches = (tile._isStartingPoint && Holds(route.StartingPoints, tile)) ||
                             (tile._isFinishPoint && Holds(route.FinishPoints, tile)) ||
                             (tile.Type() == TileType::Portal && tile._finishPointID == route.FinishPointID);
        // A route that no wave uses shows nothing.
        if (matches && waves.LandUnitRoutes.contains(number))
            landRoutes.push_back(number);
        if (matches && waves.FlyingUnitRoutes.contains(number))
            flyingRoutes.push_back(number);
    }
    // Unnamed, so that the wisps of several taps fly side by side.
    StartRoutine(Coroutine_SpawnHighlightPathWisp(std::move(landRoutes), std::move(flyingRoutes)));
}

Routine GameManager::Coroutine_SpawnHighlightPathWisp(std::vector<int> landRoutes,
                                                      std::vector<int> flyingRoutes) {
    for (const bool isFlying : {false, true}) {
        for (const int number : isFlying ? flyingRoutes : landRoutes) {
            const auto found = _field->RouteInfos().find(number);
            if (found == _field->RouteInfos().end())
                continue;
            const RouteInfo& route = found->second;
            for (const Ref<Tile>& start : route.StartingPoints) {
                if (start)
                    ReleaseWisp(*start, route.Index, isFlying);
                co_await Wait(WispInterval);
            }
        }
    }
}

Routine GameManager::Coroutine_SpawnCursorPathWisp() {
    const WaveData* lastPreviewWave = nullptr;
    RouteTable landRoutes;
    RouteTable flyingRoutes;
    while (true) {
        const WaveData* const wave = CursorPreviewWaveData;
        if (!wave) {
            lastPreviewWave = nullptr;
            co_await NextFrame();
            continue;
        }
        // The tables are made anew only when the selection changes.
        if (wave != lastPreviewWave) {
            landRoutes = FindRoutes(*_field, wave->LandUnitRoutes);
            flyingRoutes = FindRoutes(*_field, wave->FlyingUnitRoutes);
            lastPreviewWave = wave;
        }
        // A pass that has begun runs to its end, whatever happens to the selection meanwhile.
        while (CursorPreviewWaveData == lastPreviewWave) {
            for (const bool isFlying : {false, true}) {
                for (const auto& [index, route] : isFlying ? flyingRoutes : landRoutes) {
                    for (const Ref<Tile>& start : route->StartingPoints) {
                        if (start)
                            ReleaseWisp(*start, index, isFlying);
                        co_await Wait(WispInterval);
                    }
                }
            }
            co_await Wait(PreviewPassPause);
        }
        co_await NextFrame();
    }
}

} // namespace kestrune
