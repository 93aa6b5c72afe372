/*
 * Lays out one page of effect presets in a grid on a bare map, each under its name. Start loads
 * the map and centres the camera, picks the page by a visit counter, then calls each preset's
 * function with a world position and places a label from the same offset. Presets for the UI turn
 * that position back into an offset from the map's middle, and presets that need a unit make one
 * on the spot. The map must be loaded before the first spawn, as the middle is worked out from its
 * size.
 */
#include "playtest/scenes/EffectSheet.h"

#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/data/DataManager.h"
#include "core/settings/OptionManager.h"
#include "engine/text/TextMesh.h"

#include <span>

namespace kestrune::playtest {
namespace {

using FX = EffectManager;

constexpr Vector2 Up{0.0f, 1.0f};
constexpr Vector2 Aside{0.3f, 0.0f};
constexpr size_t Columns = 5;
constexpr size_t PageSize = 3 * Columns;

// The camera looks at the middle of the map.
Vector2 MapCenter() {
    const Field& field = *Field::Instance;
    // The corners are the first and last column and row, so this is the middle of the whole map
    // whatever its size.
    return field.GetCenterOfRect(0, field.Height() - 1, field.Width() - 1, 0);
}

// Undoes the MapCenter() that Start adds to each place. It fits the screen only while the camera
// stays centred on the map: the preset in row 1, column 3 gets about {0.92, -0.08}.
Vector2 OnScreen(Vector2 position) {
    return position - MapCenter();
}

// Each call makes a new unit, so presets never share one. The prefab must carry a Unit, since the
// result of Get is dereferenced at once.
Unit& UnitAt(Vector2 position) {
    auto& unit = *Template::Load("Prefab/EffectSheetUnit").Instantiate().Get<Unit>();
    unit.SetPosition(position);
    return unit;
}

// The lambdas capture nothing, which lets them convert to plain function pointers. The order here
// decides the page: 53 presets fill pages of 15, 15, 15 and 8, and one added in the middle shifts
// all that follow.
const struct Preset {
    const char* name;
    void (*spawn)(Vector2 at);
} Presets[] = {
    {"Blood", [](Vector2 at) { FX::SpawnBlood(at, 12); }},
    {"Meat", [](Vector2 at) { FX::SpawnMeat(at, 0.0f, 360.0f, 0.6f, 6); }},
    {"Door", [](Vector2 at) { FX::SpawnDoorFragments(at, 8); }},
    {"Minecart", [](Vector2 at) { FX::SpawnMinecartFragments(at, 8, Up); }},
    {"Stone", [](Vector2 at) { FX::SpawnStoneFragments(at, 8); }},
    {"StoneSpark", [](Vector2 at) { FX::SpawnStoneSpark(at, 8); }},
    {"Woodchips", [](Vector2 at) { FX::SpawnWoodchips(at, 8); }},
    {"CoinExplosion", [](Vector2 at) { FX::SpawnCoinExplosion(at, 8); }},
    {"DartRicochet", [](Vector2 at) { FX::SpawnDartRicochet(at, Up); }},
    {"Ice", [](Vector2 at) { FX::SpawnIce(at, 0.0f, 360.0f, 0.6f, 8); }},
    {"DeadHorseman", [](Vector2 at) { FX::SpawnDeadHorseman(at); }},
    {"WarriorShield", [](Vector2 at) { FX::SpawnWarriorShield(at); }},
    {"Gore", [](Vector2 at) { FX::SpawnCharacterSpecificGore(at, 0.6f, "gore_meat_"); }},
    {"Smoke", [](Vector2 at) { FX::SpawnSmoke(at, {.speed = 0.5f, .count = 8, .targetScale = 1.0f}); }},
    {"SimpleSmoke", [](Vector2 at) { FX::SpawnSimpleSmoke(at, 6); }},
    {"SmallSmoke", [](Vector2 at) { FX::SpawnSmallSmoke(at, 1.0f, 6, false); }},
    {"TrapSmoke", [](Vector2 at) { FX::SpawnTrapConstructionSmoke(at); }},
    {"BloodSmoke", [](Vector2 at) { FX::SpawnBloodSmoke(at); }},
    {"Muzzle", [](Vector2 at) { FX::SpawnMuzzleParticle(at, 1.0f, 0.0f, 6); }},
    {"ImpactDust", [](Vector2 at) { FX::SpawnImpactDust(at, 1.0f, Up, 6); }},
    {"Spark", [](Vector2 at) { FX::SpawnSpark(at, Color{}); }},
    {"Static", [](Vector2 at) { FX::SpawnStatic(at, 1.0f); }},
    {"Impact", [](Vector2 at) { FX::SpawnImpact(at, 1.0f); }},
    {"HexLightning", [](Vector2 at) { FX::CreateHexLightning(at - Aside, at + Aside); }},
    {"TileFlash", [](Vector2 at) { FX::SpawnUITappedTileFlash(at); }},
    {"PortalVortex", [](Vector2 at) { FX::SpawnPortalVortex(at); }},
    {"PathWispTrail", [](Vector2 at) { FX::SpawnPathWispTrailParticle(at); }},
    {"BloodPool", [](Vector2 at) { FX::SpawnBloodPool(at, 1.0f); }},
    {"Crater", [](Vector2 at) { FX::SpawnExplosionCrater(at); }},
    {"Text", [](Vector2 at) { FX::SpawnTextEffect(at, "+$25", Color{}); }},
    {"Explosion", [](Vector2 at) { FX::SpawnExplosion(at, 100); }},
    {"Pentagram", [](Vector2 at) { FX::SpawnPentagram(at, 100); }},
    {"Stationary", [](Vector2 at) { FX::SpawnAnimatedStationaryParticle("Heal", at, 100, false); }},
    {"Spikes", [](Vector2 at) { FX::SpawnSpikeTrapSpikes(at, false); }},
    {"DemonSummon", [](Vector2 at) { FX::SpawnDemonSummonEffect(at); }},
    {"IcyExplosion", [](Vector2 at) { FX::SpawnIcyExplosion(at); }},
    {"FearTotem", [](Vector2 at) { FX::SpawnFearTotemEffect(at); }},
    {"FreezingCone", [](Vector2 at) { FX::SpawnFreezingCone(at, 0.0f); }},
    {"BloodExplosion", [](Vector2 at) { FX::SpawnBloodExplosion(at); }},
    {"Burn", [](Vector2 at) { FX::SpawnBurnEffect(at); }},
    {"Bleeding", [](Vector2 at) { FX::SpawnBleedingEffect(at, true); }},
    {"Dust", [](Vector2 at) { FX::SpawnDust(at, 1.0f); }},
    {"Electricity", [](Vector2 at) { FX::SpawnElectricity(at); }},
    {"EmoteOnUnit", [](Vector2 at) { FX::SpawnEmoteOnUnit(UnitAt(at), "emote_fear", 1.0f); }},
    {"BoltOnUnit", [](Vector2 at) { FX::AttachBoltOnUnit(UnitAt(at), Up); }},
    {"Shock", [](Vector2 at) { FX::SpawnUnitElectrocutionEffect(UnitAt(at), 1.0f); }},
    {"EffectOnUnit", [](Vector2 at) { FX::AddEffectOnUnit(&UnitAt(at), "Heal", BuffType::Count); }},
    {"UIImpactDust", [](Vector2 at) { FX::SpawnUIImpactDust(OnScreen(at), 1.0f, Up, 6); }},
    {"UIWood", [](Vector2 at) { FX::SpawnUIWoodFragments(OnScreen(at), 1.0f, Up, 6, true); }},
    {"UISpark", [](Vector2 at) { FX::SpawnUIDoorSlideSpark(OnScreen(at), 1.0f, Up, 6, true); }},
    {"UIBlackSmoke", [](Vector2 at) { FX::SpawnUIBlackSmoke(OnScreen(at), 1.0f, Up, 6, false, nullptr); }},
    {"UISmoke", [](Vector2 at) { FX::SpawnUISmoke(OnScreen(at), 1.0f, Up, 6, 10, 1.0f); }},
    {"UIFlasher", [](Vector2 at) { FX::SpawnUIFlasher(OnScreen(at), 10); }},
};

} // namespace

void EffectSheet::Describe(Fields& fields) {
    fields.Add("_camera", _camera);
    fields.Add("_field", _field);
    fields.Add("_label", _label);
}

void EffectSheet::Start() {
    OptionManager::Init();
    DataManager::Init();
    _field->Init("level_bare");
    _camera->SetScreenSize(_field->WorldSize(), 0.0f, 0.0f, 0.0f, 0.0f);
    _camera->MoveToCenter();

    // Rounds up so that a partly filled last page counts too: (53 + 14) / 15 gives 4.
    constexpr size_t PageCount = (std::size(Presets) + PageSize - 1) / PageSize;
    // The counter is static and outlives the scene, so opening it again in the same process moves
    // on a page. At a count of 3 the offset is 3 % 4 * 15 = 45, which leaves 8 presets; at 4 it is
    // 0 again.
    const auto rest = std::span(Presets).subspan(_visits++ % PageCount * PageSize);
    // The last page holds fewer than PageSize presets, so the shorter length bounds the loop.
    for (size_t i = 0; i < std::min(PageSize, rest.size()); ++i) {
        const size_t row = i / Columns;
        // Subtracting 2 puts the middle one of the five columns at x = 0. For i = 7 the row is 1
        // and the column 2, which gives {0, -0.08}.
        const Vector2 place{0.92f * (static_cast<float>(i % Columns) - 2.0f),
                            0.76f - 0.84f * static_cast<float>(row)};
        rest[i].spawn(MapCenter() + place);
        Object& label = _label->Instantiate();
        // 0.42 is half of the 0.84 between two rows, so a name sits midway between its effect and
        // the row above.
        label.SetLocalPosition(place + Vector2{0.0f, 0.42f});
        label.Get<TextMesh>()->SetText(rest[i].name);
    }
}

} // namespace kestrune::playtest
