/*
 * Shows one level under a changing tileset and keeps sending wisps along its routes. Start loads
 * the map before it places the lava, fits the camera and starts the routine, which all read the
 * field. The routine then runs beside Update, which only watches for Space.
 */
#include "playtest/scenes/MapTour.h"

#include "core/data/DataManager.h"
#include "core/settings/OptionManager.h"
#include "engine/input/Input.h"
#include "map/paths/PathWisp.h"

namespace kestrune::playtest {

void MapTour::Describe(Fields& fields) {
    fields.Add("_level", _level);
    fields.Add("_camera", _camera);
    fields.Add("_field", _field);
    fields.Add("_lava", _lava);
}

void MapTour::Start() {
    constexpr std::array Tilesets{"stone", "mines", "ash", "ice", "prison"};
    OptionManager::Init();
    DataManager::Init();
    // The static counter wraps at five, so the sixth visit shows "stone" again.
    _field->InitWithTilemap(_level, Tilesets.at(_visits++ % Tilesets.size()));
    _lava->ShowUnder(*_field);
    _camera->SetScreenSize(_field->WorldSize(), 0.0f, 0.0f, 0.0f, 0.0f);
    _camera->MoveToCenter();
    StartRoutine(SendWisps());
}

void MapTour::Update() {
    if (!Input::IsKeyDown(KeyCode::Space))
        return;
    _camera->SetZoom(0.75f);
    _camera->MoveToCenter();
}

Routine MapTour::SendWisps() {
    // Each route has a look of its own; the last two are those of fliers.
    constexpr std::array Looks{PathWispType::Normal, PathWispType::Highlight, PathWispType::Flying,
                               PathWispType::FlyingHighlight};
    while (true) {
        for (const auto& [index, route] : _field->RouteInfos()) {
            // The route's index picks the look, and at() throws for an index above 3.
            const PathWispType look = Looks.at(static_cast<size_t>(index));
            const Tile& start = *route.StartingPoints.front();
            auto& wisp = *PrefabManager::GetPathWispPrefab(look)->Instantiate().Get<PathWisp>();
            // The comparison relies on both flier looks standing last in the enum.
            wisp.Init(start.Row(), start.Col(), index, look, look >= PathWispType::Flying);
        }
        co_await Wait(0.5f);
    }
}

} // namespace kestrune::playtest
