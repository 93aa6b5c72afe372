/*
 * Animates a portal's exit. The cell marked as the finish point switches on the flame group and
 * the light at the start, then turns its six flames a little every frame; other portal cells stop
 * at the base tile's work.
 */
#include "map/tiles/Tile_Portal.h"

#include "engine/scene/Time.h"

namespace kestrune {
namespace {

constexpr std::array FlameKeys{"_flame1", "_flame2", "_flame3", "_flame4", "_flame5", "_flame6"};
constexpr std::array FlamePaces{1.0f, 0.75f, 0.5f, 0.25f, 0.1f, 0.07f};

} // namespace

void Tile_Portal::Describe(Fields& fields) {
    Tile::Describe(fields);
    fields.Add("_flameMaster", _flameMaster);
    fields.Add("_light", _light);
    for (size_t i = 0; i < _flames.size(); ++i)
        fields.Add(FlameKeys[i], _flames[i]);
}

void Tile_Portal::Start() {
    Tile::Start();
    if (!_isFinishPoint)
        return;
    _flameMaster->SetActive(true);
    _light->SetActive(true);
}

void Tile_Portal::Update() {
    if (!_isFinishPoint)
        return;
    for (size_t i = 0; i < _flames.size(); ++i) {
        // At the default speed the first flame turns 100 degrees a second and the last 7.
        const float turn = _flameSpinSpeed * Time::Delta() * FlamePaces[i];
        _flames[i]->SetLocalRotation(std::fmod(_flames[i]->LocalRotation() + turn, 360.0f));
    }
}

} // namespace kestrune
