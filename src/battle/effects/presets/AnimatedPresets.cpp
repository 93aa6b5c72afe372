/*
 * Builds the ready-made clip effects. A preset fills in a Clip and passes it to Show, which checks
 * the detail level, takes a particle from the pool, plays the clip and applies the look. Show
 * returns null when nothing was shown, and presets with smoke, blood or later changes test that
 * before they go on.
 */
#include "battle/effects/particles/AnimatedParticle.h"
#include "battle/effects/presets/Emitter.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/math/Random.h"

namespace kestrune {

using namespace presets;

namespace {

// What a preset may vary about a clip. The ranges are drawn from anew at each Show, and a plain
// number serves as a fixed range.
struct Clip {
    int level = Low;
    std::string_view name;
    std::string_view sound;
    int order = DrawOrder::AboveUnits;
    Range tilt;
    Range scaleX = 1.0f;
    Range scaleY = 1.0f;
};

// Null below the clip's level and when the pool gives nothing.
AnimatedParticle* Show(Vector2 position, const Clip& clip) {
    if (!EffectManager::Shows(clip.level))
        return nullptr;
    auto* const particle = TakeFromPool<AnimatedParticle>("Game", "ParticleWithoutPhysics_Animated");
    if (!particle)
        return nullptr;
    particle->Owner().SetParent(EffectManager::Instance->EffectParent());
    particle->Play(clip.name);
    // Set before InitWithSound, which plays the sound at the particle's position.
    particle->SetPosition(position);
    particle->InitWithSound(clip.sound);
    // Order and scale have to follow the Init above, which resets both. Init leaves the rotation
    // alone, so it is written for each clip, lest a reused particle keep its old one.
    particle->_sprite->SetSortingOrder(clip.order);
    particle->Owner().SetLocalRotation(clip.tilt.Draw());
    particle->Owner().SetLocalScale({clip.scaleX.Draw(), clip.scaleY.Draw()});
    return particle;
}

float AnyWholeAngle() {
    return static_cast<float>(Random::Range(0, 360));
}

} // namespace

void EffectManager::SpawnExplosion(Vector2 position, int sortingOrder) {
    // Comes before the test, so the camera shakes even when no clip can be shown; the crater and
    // the smoke depend on the clip.
    ShakeCamera(0.1f);
    if (!Show(position, {.name = "Explosion", .sound = "explosion", .order = sortingOrder}))
        return;
    SpawnExplosionCrater(position);
    SpawnSimpleSmoke(position, Random::Range(5, 7));
}

void EffectManager::SpawnPentagram(Vector2 position, int sortingOrder) {
    if (Show(position, {.name = "Pentagram", .order = sortingOrder}))
        SpawnTrapConstructionSmoke(position);
}

void EffectManager::SpawnAnimatedStationaryParticle(std::string_view effectName, Vector2 position,
                                                    int sortingOrder, bool randomizeRotation) {
    Show(position,
         {.name = effectName, .order = sortingOrder, .tilt = randomizeRotation ? SlightTilt : Range()});
}

void EffectManager::SpawnSpikeTrapSpikes(Vector2 position, bool isShortAnimation) {
    Show(position, {.name = isShortAnimation ? "SpikeTrap_Spikes_Short" : "SpikeTrap_Spikes",
                    .order = DrawOrder::AboveSmoke});
}

void EffectManager::SpawnDemonSummonEffect(Vector2 position) {
    // The sound is played apart from the clip, so it is requested even if Show then yields
    // nothing.
    if (Instance)
        GameConstants::PlaySFX("demon_spawn", position);
    Show(position, {.name = "Flame", .order = DrawOrder::AboveSmoke});
}

void EffectManager::SpawnIcyExplosion(Vector2 position) {
    Show(position, {.level = High, .name = "IcyExplosion"});
}

void EffectManager::SpawnFearTotemEffect(Vector2 position) {
    constexpr int Puffs = 8;
    if (!Show(position, {.level = High, .name = "IcyExplosion"}))
        return;
    for (int i = 0; i < Puffs; ++i) {
        // Drawn once for two uses, so that the puff's life and its change of size have the same
        // duration. Red and blue are drawn separately, with no green, which varies the puffs
        // between shades of purple.
        const float life = Random::Range(0.5f, 1.0f);
        SpawnSmoke(position, {.speed = Random::Range(0.2f, 1.0f),
                              .drag = Random::Range(0.5f, 0.8f),
                              .color = {Random::Range(0.5f, 1.0f), 0.0f, Random::Range(0.5f, 1.0f), 1.0f},
                              .lifeTime = life,
                              .rotationSpeed = Random::Range(-3.0f, 3.0f),
                              .scaleDuration = life,
                              .scaleBeginDelay = 0.1f,
                              .positionRandom = 0.2f,
                              .vVRandom = 0.2f});
    }
}

void EffectManager::SpawnFreezingCone(Vector2 position, float rotation) {
    AnimatedParticle* const cone = Show(position, {.name = "FreezingCone", .tilt = rotation});
    if (!cone)
        return;
    // Runs Init a second time, which puts order and scale back to the defaults. This Clip uses
    // those defaults, but another order or scale would be lost here; the tilt stays.
    cone->InitWithLifetime(1.0f);
    // Follows Init, which clears fades. The cone is fully visible at about 0.3 seconds, starts to
    // fade at 0.5 and is gone at 1.0, when its lifetime ends.
    cone->fadeIn(0.3f);
    cone->fadeOut(0.5f, 0.5f);
}

void EffectManager::SpawnBloodExplosion(Vector2 position) {
    // Below High, Show gives null, so the two bursts of blood are left out along with the clip.
    if (!Show(position, {.level = High, .name = "BloodExplosion", .sound = "hit10"}))
        return;
    for (int burst = 0; burst < 2; ++burst)
        SpawnBlood(position, 0.0f, 360.0f);
}

void EffectManager::SpawnBurnEffect(Vector2 position) {
    Show(position,
         {.level = High, .name = "Burn", .tilt = AllRound, .scaleX = {1.0f, 1.5f}, .scaleY = {1.0f, 1.5f}});
}

void EffectManager::SpawnBleedingEffect(Vector2 position, bool isLarge) {
    // One range serves both axes, but each is drawn separately, so a large stain may be 1.5 wide
    // and 1.8 high.
    const Range scale = isLarge ? Range(1.5f, 1.8f) : Range(1.25f, 1.5f);
    Show(position, {.level = High,
                    .name = Random::Range(0, 2) == 0 ? "Bleeding_1" : "Bleeding_2",
                    .tilt = AllRound,
                    .scaleX = scale,
                    .scaleY = scale});
}

void EffectManager::SpawnDust(Vector2 position, float /*scale*/) {
    Show(position, {.level = High, .name = "Dust", .tilt = AnyWholeAngle()});
}

void EffectManager::SpawnElectricity(Vector2 position) {
    Show(position, {.level = High,
                    .name = Random::Range(1, 3) == 1 ? "Electricity_1" : "Electricity_2",
                    .tilt = AnyWholeAngle(),
                    .scaleX = {0.2f, 0.5f},
                    .scaleY = {0.3f, 1.0f}});
}

void EffectManager::AddEffectOnUnit(Unit* unit, std::string_view name, BuffType /*linkedBuffType*/) {
    // A null unit shows nothing. InitWithUnit runs Init again, which suits this Clip because its
    // order and scale are the defaults, and then makes the particle follow the unit.
    if (AnimatedParticle* const effect = unit ? Show(unit->Position(), {.name = name}) : nullptr)
        effect->InitWithUnit(*unit);
}

} // namespace kestrune
