/*
 * Builds Pieces for brief sparks, flashes, floor marks and unit effects, and passes them to Burst,
 * which checks the particle level, or to Emit, which does not. Small helpers hold the settings
 * that several effects share. What a Piece cannot express, such as a third resize or the tie to a
 * unit, is added to the particle that Emit returns, after a test that there is one.
 */
#include "battle/effects/presets/Emitter.h"
#include "combat/units/Unit.h"
#include "core/utility/Vector2Extension.h"
#include "engine/math/Random.h"

// Sparks, still flashes, marks on the floor and what sits on a unit.
namespace kestrune {

using namespace presets;

namespace {

constexpr float BlinkTime = 0.05f;
constexpr int TappedTileOrder = 20;
constexpr int VortexOrder = 99;

// The speed varies by 30 percent, so a force of 5 gives 3.5 to 6.5. The fade starts at 0.1 and
// takes 0.1 to 0.2, so a spark has faded by 0.3 at the latest, within its life of 0.5.
Piece WhiteSpark(Vector2 heading, Range angle, float force) {
    return {.look = {"spark_white"},
            .heading = heading,
            .angle = angle,
            .speed = Around(force, 0.3f),
            .drag = 0.8f,
            .life = 0.5f,
            .fade = {{0.1f, 0.2f}, 0.1f}};
}

Piece Blink(Look look, Range tilt, float scale) {
    return {.look = look, .life = BlinkTime, .order = DrawOrder::AboveUnits, .tilt = tilt, .scale = scale};
}

// The Piece carries just the look; life, scale, rotation and fade are set on the particle
// afterwards. The fade is timed to finish with the life: a life of 11 and a fade of 1 start it at
// 10.
void MarkFloor(Vector2 position, Look look, float life, Range scale, float fadeTime) {
    const Emitted mark = EffectManager::Shows(Mid) ? Emit({.look = look}, position) : Emitted();
    if (!mark)
        return;
    mark->InitFloorDecal(life);
    mark->Owner().SetLocalScale(scale.Draw());
    mark->Owner().SetLocalRotation(AllRound.Draw());
    mark->fadeOut(fadeTime, life - fadeTime);
}

// The position is an offset from the parent, not a place in the world. The result may be empty, so
// callers test it before they add more.
Emitted EmitOnUnit(const Piece& piece, Unit& unit, Object& parent, Vector2 position) {
    const Emitted emitted = Emit(piece, position, &parent);
    if (emitted)
        emitted->SetUnit(unit);
    return emitted;
}

} // namespace

void EffectManager::SpawnMuzzleParticle(Vector2 position, float force, float angle, int count) {
    Burst(High, count, position, WhiteSpark({0.0f, -1.0f}, {angle - 8.0f, angle + 8.0f}, force));
}

// The heading is reversed, so the dust flies back against the given direction, up to 45 degrees to
// either side.
void EffectManager::SpawnImpactDust(Vector2 position, float force, Vector2 directionVector, int count) {
    Burst(High, count, position, WhiteSpark(-directionVector, EitherWay(45.0f), force));
}

void EffectManager::SpawnSpark(Vector2 position, Color color) {
    // The limit is 2 to 5, so two sparks are certain while the level holds. A third follows in 3
    // of 4 cases, a fourth in 2 of 4 and a fifth in 1 of 4, which makes exactly five come up in 3
    // of 32 calls.
    const Piece spark{.look = {"spark_cyan"},
                      .color = color,
                      .jitter = 0.1f,
                      .angle = AllRound,
                      .speed = Around(6.0f, 0.3f),
                      .drag = 1.0f,
                      .life = 0.25f,
                      .fade = {{0.05f, 0.1f}}};
    // The limit is drawn anew for each spark, which makes a few likelier than many.
    for (int made = 0; Shows(High) && made < Random::Range(2, 6); ++made)
        Emit(spark, position);
}

void EffectManager::SpawnStatic(Vector2 position, float scale) {
    Burst(High, 1, position, Blink({"trap_lightning_attack_static_", 3}, {0.0f, 6.28f}, scale));
}

void EffectManager::SpawnImpact(Vector2 position, float scale) {
    Burst(High, 1, position, Blink({"impact"}, {0.0f, 60.0f}, scale));
}

// One sprite is stretched between the points: it sits at their midpoint, is turned along the line
// and scaled by distance over sprite length. Points 2.4 apart give a scale of 5. The level is not
// asked, so the bolt shows at each setting.
void EffectManager::CreateHexLightning(Vector2 pos1, Vector2 pos2) {
    constexpr float SpriteLength = 0.48f;
    const Vector2 span = pos1 - pos2;
    Emit({.look = {"hex_lightning"},
          .life = 0.4f,
          .order = DrawOrder::AboveUnits,
          .tilt = std::atan2(span.y, span.x) * RadiansToDegrees,
          .scale = span.Length() / SpriteLength,
          .fade = {0.4f}},
         (pos1 + pos2) * 0.5f);
}

void EffectManager::SpawnUITappedTileFlash(Vector2 position) {
    Emit({.look = {"fill"},
          .color = Color::White.WithAlpha(0.3f),
          .life = 0.5f,
          .order = TappedTileOrder,
          .scale = 0.75f,
          .fade = {0.2f},
          .ignoresTimeScale = true},
         position);
}

void EffectManager::SpawnPortalVortex(Vector2 position) {
    constexpr int Layers = 6;
    // The first layer is "portal_flame_6" with a spin of 70, the last "portal_flame_1" with 420.
    // Each grows to 1.5 in 0.2, holds until 0.8 and is back to zero at 1.3, before its life ends
    // at 1.5.
    for (int i = 0; i < Layers; ++i) {
        // Look holds a view of this string, so it needs a name that lives until Emit has returned.
        const std::string name = "portal_flame_" + std::to_string(Layers - i);
        Emit({.look = {name},
              .life = 1.5f,
              .order = VortexOrder,
              .spin = 70.0f * static_cast<float>(i + 1),
              .scale = 0.0f,
              .resize = {1.5f, 0.2f},
              .laterResize = {0.0f, 0.5f, 0.8f},
              .fade = {1.0f, 0.5f}},
             position);
    }
}

void EffectManager::SpawnPathWispTrailParticle(Vector2 position) {
    Emit({.look = {"spark_blue"}, .life = 0.5f, .order = DrawOrder::AboveUnits, .fade = {0.5f}}, position);
}

void EffectManager::SpawnBloodPool(Vector2 position, float scale) {
    MarkFloor(position, {"blood_pool_", 4}, 11.0f, scale, 1.0f);
}

void EffectManager::SpawnExplosionCrater(Vector2 position) {
    MarkFloor(position, {"explosion_crater"}, 5.0f, {0.8f, 1.0f}, 2.0f);
}

void EffectManager::SpawnEmoteOnUnit(Unit& unit, std::string_view name, float lifeTime) {
    const Piece piece{.look = {name},
                      .life = lifeTime,
                      .order = DrawOrder::AboveWalls,
                      .scale = 0.0f,
                      .resize = {1.2f, 0.2f},
                      .laterResize = {1.0f, 0.07f, 0.3f}};
    // A Piece has room for two resizes: up to 1.2, then at 0.3 back to 1.0. This third one starts
    // at 1.0 and shrinks the emote to nothing by 1.2.
    if (const Emitted emote = EmitOnUnit(piece, unit, unit.Owner(), {0.0f, 0.2f}))
        emote->scaleToTargetWithDuration(0.0f, 0.2f, 1.0f);
}

void EffectManager::AttachBoltOnUnit(Unit& unit, Vector2 directionVector) {
    const UnitType type = unit.Type();
    const bool isBulky =
        type == UnitType::Knight || type == UnitType::Horseman || type == UnitType::HeavyArmor;
    const float depth = isBulky ? Random::Range(0.05f, 0.07f) : Random::Range(0.03f, 0.04f);
    const Piece piece{.look = {"bolt_small"},
                      .jitter = isBulky ? 0.02f : 0.01f,
                      .life = 20.0f,
                      .tilt = 180.0f - std::atan2(directionVector.x, directionVector.y) * RadiansToDegrees,
                      .fade = Last(0.5f)};
    // It sticks out behind the point of impact.
    Object& body = *unit._bodyTransform;
    // The direction is in world terms but the bolt hangs on the body, so the body's rotation is
    // taken out first. Without that, the offset would point the wrong way on a turned body.
    const Vector2 flight = Vector2Extension::RotateWithDegree(directionVector, -body.WorldRotation());
    if (const Emitted bolt = EmitOnUnit(piece, unit, body, flight * -depth))
        unit.AddAttachedParticle(*bolt.particle);
}

void EffectManager::SpawnUnitElectrocutionEffect(Unit& unit, float scale) {
    // EmitOnUnit does not look at the particle level, so it is checked here.
    if (Shows(High))
        EmitOnUnit(Blink({"shocked"}, unit._bodyTransform->WorldRotation(), scale), unit,
                   *unit._bodyTransform, {});
}

} // namespace kestrune
