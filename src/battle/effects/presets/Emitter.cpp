/*
 * Turns a Piece, a description made largely of ranges, into one live particle. Emit takes a
 * particle from its pool, draws the random values, then dresses, places, starts and animates it;
 * Burst repeats this for a count. Burst asks for the particle level before each piece, while Emit
 * does not, so a direct caller of Emit has to decide about the level itself.
 */
#include "battle/effects/presets/Emitter.h"

#include "battle/effects/particles/ParticleManager.h"
#include "core/utility/Vector2Extension.h"
#include "engine/math/Random.h"

namespace kestrune::presets {
namespace {

Particle* Take(const Piece& piece) {
    if (!EffectManager::Instance)
        return nullptr;
    return piece.isInterface ? TakeFromPool<Particle>("UI", "Particle_UI") : ParticleManager::GetParticle();
}

void Dress(Sprite& sprite, const Look& look) {
    if (look.variants > 0)
        sprite.SetPicture(std::string(look.name) + std::to_string(Random::Range(1, look.variants + 1)));
    else if (!look.name.empty())
        sprite.SetPicture(look.name);
}

void Animate(Particle& particle, const Piece& piece, float life) {
    particle.setSortingOrder(piece.order);
    particle.Owner().SetLocalScale(piece.scale.Draw());
    particle.Owner().SetLocalRotation(particle.Owner().LocalRotation() + piece.tilt.Draw());
    particle._shouldSlideOnFloor = piece.slides;
    particle.setRotationSpeed(piece.spin.Draw());
    particle.setConstantForce(piece.force);
    particle.setWallCollision(!piece.isInterface);
    particle.setIgnoreTimeScale(piece.ignoresTimeScale);
    if (piece.resize.duration > 0.0f)
        particle.scaleToTargetWithDuration(piece.resize.target.Draw(), piece.resize.duration);
    if (const Resize& later = piece.laterResize; later.duration > 0.0f)
        particle.scaleToTargetWithDuration(later.target.Draw(), later.duration, later.delay);
    // A fade that ends with the life is delayed by life minus duration: a life of 6 and a fade of
    // 1 give a delay of 5.
    if (const float duration = piece.fade.duration.Draw(); duration > 0.0f)
        particle.fadeOut(duration, piece.fade.endsWithLife ? life - duration : piece.fade.delay);
}

} // namespace

float Range::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

Emitted Emit(const Piece& piece, Vector2 position, Object* parent) {
    Particle* const particle = Take(piece);
    if (!particle)
        return {};
    // Drawn once, because the same angle turns both the flight and the offset; two draws would
    // break the tie between where a piece starts and where it heads.
    const float angle = piece.angle.Draw();
    const Vector2 velocity = Vector2Extension::RotateWithDegree(piece.heading, angle) * piece.speed.Draw();
    const float rise = piece.rise.Draw();
    const float life = piece.life.Draw();
    const Vector2 jitter{EitherWay(piece.jitter).Draw(), EitherWay(piece.jitter).Draw()};

    // Instance can be used here because Take gives null without it.
    particle->Owner().SetParent(parent ? parent : EffectManager::Instance->EffectParent());
    Dress(*particle->_sprite, piece.look);
    particle->SetPosition(position + jitter + Vector2Extension::RotateWithDegree(piece.offset, angle));
    particle->Init(piece.color, velocity, piece.drag, piece.height, rise, piece.gravity, life);
    Animate(*particle, piece, life);
    return {particle, life};
}

void Burst(int level, int count, Vector2 position, const Piece& piece) {
    for (int i = 0; i < count && EffectManager::Shows(level); ++i)
        Emit(piece, position);
}

} // namespace kestrune::presets
