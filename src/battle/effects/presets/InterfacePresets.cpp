/*
 * Builds the particles of the interface: dust, wood, sparks, smoke and button flashes. All of them
 * set isInterface, so Emit takes them from the "UI" pool and turns wall collision off. Most go
 * through Burst at the Low level; effects that need a parent or a change to each particle loop
 * over Emit themselves and skip the level check. Flashes and light smoke ignore the time scale, so
 * they play on while the game is slowed or stopped.
 */
#include "battle/effects/presets/Emitter.h"
#include "engine/math/Random.h"

namespace kestrune {

using namespace presets;

namespace {

constexpr float Drag = 0.9f;
// Above the closed doors of a scene change.
constexpr int DoorOrder = 29100;
constexpr int BlackSmokeOrder = 10;

// The pull is given as a positive number and acts downwards: 3 becomes a force of (0, -3). Without
// gravity the force is zero.
Vector2 Fall(bool isAffectedByGravity, float pull) {
    return {0.0f, isAffectedByGravity ? -pull : 0.0f};
}

// The fade begins at once and is over well before the life of 0.8. Callers may get an empty result
// and have to test it before use.
Emitted Flash(Vector2 position, std::string_view sprite, int order, float fadeTime) {
    return Emit({.look = {sprite},
                 .isInterface = true,
                 .life = 0.8f,
                 .order = order,
                 .fade = {fadeTime},
                 .ignoresTimeScale = true},
                position);
}

} // namespace

void EffectManager::SpawnUIImpactDust(Vector2 position, float force, Vector2 directionVector, int count) {
    Burst(Low, count, position,
          {.look = {"spark_white"},
           .isInterface = true,
           .heading = -directionVector,
           .angle = EitherWay(45.0f),
           .speed = Around(force, 0.3f),
           .drag = Drag,
           .force = Fall(true, 3.0f),
           .life = 0.6f,
           .order = DoorOrder,
           .scale = 2.0f,
           .fade = {{0.1f, 0.2f}, 0.2f}});
}

void EffectManager::SpawnUIWoodFragments(Vector2 position, float force, Vector2 directionVector, int count,
                                         bool isAffectedByGravity) {
    // A range of 360 degrees either way covers the whole circle, so the direction's angle has no
    // effect here, but its length still scales the speed.
    Piece piece{.isInterface = true,
                .heading = -directionVector,
                .angle = EitherWay(360.0f),
                .speed = Around(force, 0.5f),
                .drag = Drag,
                .force = Fall(isAffectedByGravity, 10.0f),
                .life = 0.8f,
                .order = DoorOrder,
                .spin = EitherWay(4000.0f),
                .fade = {{0.1f, 0.2f}, 0.5f}};
    for (int i = 0; i < count; ++i) {
        // The draw gives 1 to 9, so 1, 2 and 3 choose a door fragment: one piece in three, the
        // rest being woodchips.
        piece.look = Random::Range(1, 10) < 4 ? Look{"door_fragment_", 6} : Look{"woodchip_", 5};
        if (const Emitted fragment = Emit(piece, position))
            fragment->Owner().SetLocalScale({Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f)});
    }
}

// Unlike the dust and the fragments, the sparks fly along the given direction, not against it. The
// wide share of 0.7 turns a force of 10 into speeds from 3 to 17.
void EffectManager::SpawnUIDoorSlideSpark(Vector2 position, float force, Vector2 directionVector, int count,
                                          bool isAffectedByGravity) {
    Burst(Low, count, position,
          {.look = {"spark_yellow"},
           .isInterface = true,
           .heading = directionVector,
           .angle = EitherWay(45.0f),
           .speed = Around(force, 0.7f),
           .drag = Drag,
           .force = Fall(isAffectedByGravity, 8.0f),
           .life = 0.5f,
           .order = DoorOrder,
           .fade = {{0.15f, 0.2f}, 0.3f}});
}

void EffectManager::SpawnUIBlackSmoke(Vector2 position, float force, Vector2 directionVector, int count,
                                      bool isAffectedByGravity, Object* parentTransform) {
    // The spin range leans heavily to one side: ten in eleven clouds turn the negative way. Growth
    // lasts the whole life of 1.0, while the fade is done after 0.4 to 0.6.
    const Piece cloud{.look = {"dustcloud_black"},
                      .isInterface = true,
                      .heading = -directionVector,
                      .angle = EitherWay(360.0f),
                      .speed = Around(force, 0.5f),
                      .drag = Drag,
                      .force = Fall(isAffectedByGravity, 10.0f),
                      .life = 1.0f,
                      .order = BlackSmokeOrder,
                      .spin = {-1000.0f, 100.0f},
                      .scale = {0.5f, 0.8f},
                      .resize = {1.5f, 1.0f},
                      .fade = {{0.4f, 0.6f}}};
    // Burst takes no parent, so the pieces are emitted here one by one. A null parent means the
    // effect parent.
    for (int i = 0; i < count; ++i)
        Emit(cloud, position, parentTransform);
}

// Each cloud starts at a random point in a rectangle around the centre and flies away from the
// centre. The force drawn here is varied again by half in SpawnUISmoke, so forces of 2 to 4 give
// speeds from 1 to 6.
void EffectManager::SpawnUISmokeBurst(Vector2 centre, Vector2 spread, int count, float minForce,
                                      float maxForce, int sortingOrder, float scaleFactor) {
    for (int i = 0; i < count; ++i) {
        const float dx = Random::Range(-spread.x, spread.x);
        const float dy = Random::Range(-spread.y, spread.y);
        const float force = Random::Range(minForce, maxForce);
        const Vector2 offset{dx, dy};
        SpawnUISmoke(centre + offset, force, offset.Normalized(), 1, sortingOrder, scaleFactor);
    }
}

void EffectManager::SpawnUISmoke(Vector2 position, float force, Vector2 directionVector, int count,
                                 int sortingOrder, float scaleFactor) {
    // With a scaleFactor of 2 a cloud starts at 2 to 2.5 and grows to 8 over its life of 1.5. No
    // angle is set, so it flies exactly along the direction.
    Burst(Low, count, position,
          {.look = {"dustcloud"},
           .color = Color::White.WithAlpha(0.5f),
           .isInterface = true,
           .heading = directionVector,
           .speed = Around(force, 0.5f),
           .drag = Drag,
           .life = 1.5f,
           .order = sortingOrder,
           .spin = EitherWay(300.0f),
           .scale = {scaleFactor, 1.25f * scaleFactor},
           .resize = {4.0f * scaleFactor, 1.5f},
           .fade = {{0.4f, 0.6f}},
           .ignoresTimeScale = true});
}

void EffectManager::SpawnUIFlasher(Vector2 position, int sortingOrder) {
    Flash(position, "hud_nextwavebutton_flash", sortingOrder, 0.3f);
}

void EffectManager::SpawnUIFlasher(Vector2 position, std::string_view spriteName, Vector2 scale,
                                   int sortingOrder) {
    // Scale is set after emission because a Piece holds one number for both axes, while this flash
    // may be stretched differently on each.
    if (const Emitted flash = Flash(position, spriteName, sortingOrder, 0.2f))
        flash->Owner().SetLocalScale(scale);
}

} // namespace kestrune
