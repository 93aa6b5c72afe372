/*
 * Throws debris, gore, coins and ice into the air. Most effects fill in a Debris, which Thrown
 * turns into a Piece with shared height, drag, gravity and sliding; Gore is a further preset on
 * top of that. The Piece then goes to Burst, which checks the particle level, or to Emit and
 * EmitEach, which leave that check to the caller. The spinning coin is a different particle type,
 * so it is taken from its pool and set up by hand.
 */
#include "battle/effects/particles/AnimatedParticle.h"
#include "battle/effects/presets/Emitter.h"
#include "core/GameConstants.h"
#include "engine/math/Random.h"

namespace kestrune {

using namespace presets;

namespace {

// What tells one kind of debris from another. All of it starts in the air, falls and slides to a stop.
struct Debris {
    Look look;
    float jitter = 0.1f;
    Vector2 heading{1.0f, 0.0f};
    Range angle = AllRound;
    Range speed = Around(1.0f, 0.3f);
    Range rise = Around(1.0f, 0.3f);
    // The one timing without a useful default: left out it is 0, so each kind of debris sets it.
    Range life;
    Range tilt = AllRound;
    Range spin = EitherWay(500.0f);
    // Timed back from the end of the life, so a piece that lives 6 starts to fade at 5. Debris
    // that should not fade has to clear this.
    Fade fade = Last(1.0f);
};

Piece Thrown(const Debris& debris) {
    return {.look = debris.look,
            .jitter = debris.jitter,
            .heading = debris.heading,
            .angle = debris.angle,
            .speed = debris.speed,
            .drag = 1.0f,
            .height = 1.0f,
            .rise = debris.rise,
            .gravity = -25.0f,
            .slides = true,
            .life = debris.life,
            .tilt = debris.tilt,
            .spin = debris.spin,
            .fade = debris.fade};
}

// One speed sets both the flight and the rise, but they are drawn apart: a speed of 5 gives 3.5 to
// 6.5 for each.
Piece Gore(Look look, float speed) {
    return Thrown({.look = look,
                   .speed = Around(speed, 0.3f),
                   .rise = Around(speed, 0.3f),
                   .life = Around(3.0f, 0.2f),
                   .tilt = SlightTilt,
                   .spin = EitherWay(1200.0f)});
}

// One piece for each of the sprites "<prefix>1" to "<prefix><count>".
void EmitEach(Piece piece, Vector2 position, std::string_view prefix, int count) {
    for (int number = 1; number <= count; ++number) {
        const std::string name = std::string(prefix) + std::to_string(number);
        // The piece is a copy, so changing its look leaves the caller's alone. The look is a view
        // of the name, which therefore has to outlive the call to Emit.
        piece.look = {name};
        Emit(piece, position);
    }
}

// Sets up by hand what Emit does for a Piece, and does nothing if the pool gives no item. The fade
// of 0.3 has to match FadeTime in SpawnCoinExplosion, since fadeDelay is worked out from that.
void SpawnSpinningCoin(Vector2 position, float fadeDelay) {
    auto* const coin = TakeFromPool<AnimatedParticle>("Game", "ParticleWithoutPhysics_Animated");
    if (!coin)
        return;
    coin->Owner().SetParent(EffectManager::Instance->EffectParent());
    coin->SetPosition(position);
    coin->Play("Coin");
    coin->Init({Random::Range(-0.7f, 0.7f), Random::Range(-0.7f, 0.7f)});
    coin->Owner().SetLocalRotation(AllRound.Draw());
    coin->Owner().SetLocalScale({Random::Range(0.8f, 1.0f), Random::Range(0.8f, 1.0f)});
    coin->fadeOut(0.3f, fadeDelay);
    coin->_rotationSpeed = EitherWay(3000.0f).Draw();
    coin->_drag = 0.3f;
    coin->_velocityV = 3.0f;
    coin->_gravity = -10.0f;
    coin->_shouldSlideOnFloor = true;
}

} // namespace

void EffectManager::SpawnBlood(Vector2 position, int count, float startAngle, float endAngle) {
    // A drop stays where it lands.
    Burst(High, count, position,
          {.look = {"blood"},
           .jitter = 0.1f,
           .angle = {startAngle, endAngle},
           .speed = Around(1.5f, 0.2f),
           .drag = 4.0f,
           .height = 1.0f,
           .rise = Around(5.0f, 0.5f),
           .gravity = -25.0f,
           .life = Around(2.0f, 0.3f)});
}

void EffectManager::SpawnBlood(Vector2 position, float startAngle, float endAngle) {
    // Gives 2 to 5 drops, the upper bound being left out.
    SpawnBlood(position, Random::Range(2, 6), startAngle, endAngle);
}

void EffectManager::SpawnMeat(Vector2 position, float startAngle, float endAngle, float speed, int count) {
    SpawnBloodSmoke(position);
    Piece meat = Gore({"gore_meat_", 9}, speed);
    // Gore scatters all round by default; this narrows the pieces to the span the caller asked
    // for.
    meat.angle = {startAngle, endAngle};
    Burst(Mid, count, position, meat);
}

// Emitted without a level check, so the rider appears even at the lowest setting. It turns at most
// 300 either way, against 1200 for other gore.
void EffectManager::SpawnDeadHorseman(Vector2 position) {
    Piece rider = Gore({"gore_horseman"}, 1.0f);
    rider.spin = EitherWay(300.0f);
    Emit(rider, position);
}

void EffectManager::SpawnCharacterSpecificGore(Vector2 position, float speed,
                                               std::string_view goreTexturePrefix, int goreTextureCount) {
    Piece gore = Gore({}, speed);
    gore.jitter = 0.05f;
    // EmitEach does not ask for the level, so it is checked once for the whole set. With a count
    // of 3, the sprites 1, 2 and 3 appear once each; a count of 0 gives none.
    if (Shows(Mid))
        EmitEach(gore, position, goreTexturePrefix, goreTextureCount);
}

void EffectManager::SpawnDoorFragments(Vector2 position, int count) {
    // The sound depends on the effect service alone, not on the particle level, so a door can be
    // heard breaking even where no fragments are shown.
    if (Instance)
        GameConstants::PlaySFXPool("woodsmash", position);
    Burst(Low, count, position, Thrown({.look = {"door_fragment_", 6}, .life = Around(6.0f, 0.1f)}));
}

void EffectManager::SpawnWarriorShield(Vector2 position) {
    // The check comes before the sound, so below Mid the shield breaks both unseen and unheard.
    if (!Shows(Mid))
        return;
    GameConstants::PlaySFX("shieldbreak", position);
    EmitEach(Thrown({.life = Around(4.0f, 0.1f)}), position, "warrior_shield_", 4);
}

// Fragments fly along the direction, up to 60 degrees to either side, and its length scales their
// speed. The rise of 4.9 to 9.1 throws them far higher than the default of about 1.
void EffectManager::SpawnMinecartFragments(Vector2 position, int count, Vector2 directionVector) {
    Burst(Low, count, position,
          Thrown({.look = {"door_fragment_", 6},
                  .heading = directionVector,
                  .angle = EitherWay(60.0f),
                  .speed = Around(2.0f, 0.4f),
                  .rise = Around(7.0f, 0.3f),
                  .life = Around(6.0f, 0.1f),
                  .spin = EitherWay(2500.0f),
                  .fade = Last(0.5f)}));
}

void EffectManager::SpawnStoneFragments(Vector2 position, int count) {
    Burst(Low, count, position,
          Thrown({.look = {"particle_stone_", 3}, .speed = Around(2.5f, 0.3f), .life = Around(6.0f, 0.1f)}));
}

void EffectManager::SpawnStoneSpark(Vector2 position, int count) {
    // The empty fade switches off the default of Debris; the chip vanishes by shrinking to nothing
    // over exactly its life of 0.3.
    Piece chip =
        Thrown({.look = {"particle_stone_", 3}, .speed = Around(2.5f, 0.3f), .life = 0.3f, .fade = {}});
    chip.resize = {.target = 0.0f, .duration = 0.3f};
    Burst(High, count, position, chip);
}

void EffectManager::SpawnWoodchips(Vector2 position, int count) {
    Burst(Mid, count, position,
          Thrown({.look = {"woodchip_", 5}, .life = Around(3.0f, 0.2f), .fade = Last(0.3f)}));
}

void EffectManager::SpawnCoinExplosion(Vector2 position, int count) {
    if (!Shows(Mid))
        return;
    constexpr float FadeTime = 0.3f;
    GameConstants::PlaySFXPool("coinpickup", position);
    const Piece piece = Thrown({.look = {"coin_0"}, .life = Around(2.0f, 0.2f), .fade = Last(FadeTime)});
    for (int i = 0; i < count; ++i) {
        // Each flat coin that could be emitted gets a spinning one beside it, so a count of 5
        // makes up to 10 coins. The pair fades together: a life of 2.0 starts both fades at 1.7.
        if (const Emitted coin = Emit(piece, position))
            SpawnSpinningCoin(position, coin.life - FadeTime);
    }
}

void EffectManager::SpawnDartRicochet(Vector2 position, Vector2 dartDirection) {
    // The sign multiplies both ends of the spin range, giving 500 and 2500 or -500 and -2500. A
    // range across zero would also draw darts that hardly turn.
    const float spinSign = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    Piece dart = Thrown({.look = {"dart_particle"},
                         .jitter = 0.0f,
                         .heading = -dartDirection,
                         .angle = EitherWay(45.0f),
                         .speed = {0.3f, 2.5f},
                         .rise = 0.0f,
                         .life = 0.35f,
                         .spin = {500.0f * spinSign, 2500.0f * spinSign},
                         .fade = {0.3f, 0.05f}});
    // Debris has no height of its own, so the 1.0 from Thrown is replaced here. With no rise, the
    // dart just drops from 0.5.
    dart.height = 0.5f;
    Burst(Mid, 1, position, dart);
}

void EffectManager::SpawnIce(Vector2 position, float startAngle, float endAngle, float speed, int count) {
    Piece shard = Thrown({.look = {"ice_", 6},
                          .angle = {startAngle, endAngle},
                          .speed = Around(speed, 0.3f),
                          .life = Around(2.0f, 0.1f),
                          .spin = EitherWay(1200.0f)});
    for (int i = 0; i < count && Shows(High); ++i) {
        // Draws whole degrees from 0 to 359 for each shard. A single number is a range with equal
        // ends, so Emit uses it as it is.
        shard.tilt = static_cast<float>(Random::Range(0, 360));
        Emit(shard, position);
    }
}

} // namespace kestrune
