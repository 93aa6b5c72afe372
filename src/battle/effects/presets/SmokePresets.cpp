/*
 * Makes smoke from two base descriptions: Drifting copies a caller's Smoke settings into a Piece,
 * and Puff is a fixed small cloud. The spawn methods take one of these, change the fields in which
 * they differ and hand it to Burst with their own level.
 */
#include "battle/effects/presets/Emitter.h"
#include "engine/math/Random.h"

namespace kestrune {

using namespace presets;

namespace {

// The random members are shares, not amounts: a lifeTime of 2.5 with a lifeRandom of 0.2 lives 2
// to 3. Look and fade stay empty, so SpawnParticle shows the picture the particle had last.
Piece Drifting(const EffectManager::Smoke& smoke) {
    return {.color = smoke.color,
            .jitter = smoke.positionRandom,
            .angle = {smoke.startAngle, smoke.endAngle},
            .speed = Around(smoke.speed, smoke.vHRandom),
            .drag = smoke.drag,
            .height = smoke.startHeight,
            .rise = Around(smoke.velocityV, smoke.vVRandom),
            .gravity = smoke.gravity,
            .life = Around(smoke.lifeTime, smoke.lifeRandom),
            .spin = smoke.rotationSpeed,
            .laterResize = {smoke.targetScale, smoke.scaleDuration, smoke.scaleBeginDelay}};
}

// A small cloud that pops up, drifts outwards and shrinks away.
Piece Puff() {
    // Offset and heading are turned by the same angle, so puffs start on a ring about 0.1 wide in
    // radius. They pop up within 0.1, and from 0.5 to 1.5 shrink and fade together.
    return {.look = {"dustcloud"},
            .color = Color::White.WithAlpha(0.8f),
            .offset = {0.07f, 0.07f},
            .angle = AllRound,
            .speed = Around(0.25f, 0.1f),
            .drag = 0.1f,
            .life = Around(1.5f, 0.1f),
            .order = DrawOrder::AboveUnits,
            .spin = EitherWay(300.0f),
            .scale = 0.0f,
            .resize = {{0.3f, 0.4f}, 0.1f},
            .laterResize = {0.0f, 1.0f, 0.5f},
            .fade = {1.0f, 0.5f}};
}

} // namespace

void EffectManager::SpawnSmoke(Vector2 position, const Smoke& smoke) {
    Piece cloud = Drifting(smoke);
    cloud.look = {"dustcloud"};
    cloud.order = DrawOrder::AboveUnits;
    cloud.scale = 0.0f;
    cloud.resize = {{0.7f, 1.3f}, 0.2f};
    // The one-second fade ends at the nominal lifeTime: 2.5 starts it at 1.5.
    cloud.fade = {1.0f, smoke.lifeTime - 1.0f};
    Burst(Mid, smoke.count, position, cloud);
}

void EffectManager::SpawnParticle(Vector2 position, const Smoke& smoke) {
    Burst(Low, smoke.count, position, Drifting(smoke));
}

void EffectManager::SpawnSimpleSmoke(Vector2 position, int count) {
    // Settings are drawn anew for each call, so the clouds differ from one another. The count here
    // is of calls; each call emits as many clouds as Smoke's own count says.
    for (int i = 0; i < count && Shows(High); ++i) {
        SpawnSmoke(position, {.speed = Random::Range(0.7f, 1.5f),
                              .drag = Random::Range(0.5f, 1.0f),
                              .lifeTime = 2.5f,
                              .rotationSpeed = Random::Range(120.0f, 240.0f),
                              .scaleDuration = Random::Range(0.4f, 1.5f),
                              .scaleBeginDelay = Random::Range(0.4f, 1.0f),
                              .positionRandom = 0.1f,
                              .vHRandom = 0.2f,
                              .lifeRandom = 0.2f});
    }
}

void EffectManager::SpawnTrapConstructionSmoke(Vector2 position) {
    // The count is drawn once, before the burst, and gives 10 to 14 puffs.
    Burst(Low, Random::Range(10, 15), position, Puff());
}

void EffectManager::SpawnBloodSmoke(Vector2 position) {
    Piece mist = Puff();
    mist.look = {"dustcloud_red"};
    mist.color.a = 0.5f;
    mist.offset = {0.01f, 0.01f};
    mist.resize.target = {0.5f, 0.7f};
    // This replaces Puff's shrinking to zero, so the mist keeps growing while it fades from the
    // start.
    mist.laterResize.target = 1.0f;
    mist.fade = {1.5f};
    Burst(Mid, 2, position, mist);
}

void EffectManager::SpawnSmallSmoke(Vector2 position, float lifeTime, int count, bool isBelowUnitLayer) {
    Piece puff = Puff();
    puff.offset = {};
    puff.speed = 0.0f;
    puff.life = Around(lifeTime, 0.1f);
    puff.order = isBelowUnitLayer ? DrawOrder::BelowUnits : DrawOrder::AboveUnits;
    // Moves Puff's one-second fade to the end of the nominal life: a lifeTime of 3 fades from 2 to
    // 3.
    puff.fade.delay = lifeTime - 1.0f;
    Burst(Low, count, position, puff);
}

} // namespace kestrune
