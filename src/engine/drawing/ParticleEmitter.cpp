/*
 * Keeps a list of particles that LateUpdate moves, ages and adds to, and that Draw shows as one
 * quad each. Bursts and the steady rate both go through Emit. Positions and velocities are in
 * world units from birth on, so the emitter's transform matters only in MakeParticle.
 */
#include "engine/drawing/ParticleEmitter.h"

#include "engine/drawing/Canvas.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

// Keeps two torches on one wall from sparking in step.
uint64_t NextSeed() {
    // Counts up with each emitter made, so the same order of creation gives the same sequences
    // again.
    static uint64_t seed = 0;
    return ++seed;
}

} // namespace

void Codec<Spread>::Read(const Json& json, Spread& spread, JsonReader& reader) {
    std::array<float, 2> ends{};
    // A single number such as 5 becomes the spread from 5 to 5.
    if (json.IsNumber())
        ends.fill(static_cast<float>(json.Number()));
    else
        Codec<decltype(ends)>::Read(json, ends, reader);
    spread = {ends[0], ends[1]};
}

ParticleEmitter::ParticleEmitter() : _random(NextSeed()) {}

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprites", _pictures);
    fields.Add("rate", _rate);
    fields.Add("life", _life);
    fields.Add("speed", _speed);
    fields.Add("angle", _angle);
    fields.Add("size", _size);
    fields.Add("area", _area);
    fields.Add("gravity", _gravity);
    fields.Add("drag", _drag);
    fields.Add("fade", _fade);
    fields.Add("color", _color);
    fields.Add("unscaledTime", _unscaledTime);
}

void ParticleEmitter::Check(const JsonReader& reader) const {
    // MakeParticle picks from this list and needs at least one entry.
    if (_pictures.empty())
        reader.Fail("needs \"sprites\"");
}

void ParticleEmitter::Emit(int count) {
    if (!IsLive() || _pictures.empty())
        return;
    for (int i = 0; i < count; ++i)
        _particles.push_back(MakeParticle());
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() {
    const int pictureIndex = _random.Range(0, static_cast<int>(_pictures.size()));
    // An area 4 units wide gives x from -2 to 2, before the object's transform is applied.
    const float x = Pick({-0.5f, 0.5f}) * _area.x;
    const float y = Pick({-0.5f, 0.5f}) * _area.y;
    // The object's rotation is added, so the jet turns with it.
    const float radians = (Pick(_angle) + Owner().WorldRotation()) * DegreesToRadians;
    const float speed = Pick(_speed);
    const float size = Pick(_size);
    const float life = Pick(_life);
    return {.picture = _pictures[static_cast<size_t>(pictureIndex)],
            .position = Owner().WorldTransform().Apply({x, y}),
            .velocity = Vector2{std::cos(radians), std::sin(radians)} * speed,
            .size = size,
            .life = life,
            .age = 0.0f};
}

void ParticleEmitter::LateUpdate() {
    const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes first, so new particles are first drawn where they appear, at age 0.
    Move(seconds);
    // Fractions carry over between frames. At a rate of 5 and frames of 0.5 seconds, 2.5 are owed:
    // 2 appear and 0.5 stays, so the next frame reaches 3.
    _owed += _rate * seconds;
    const float due = std::floor(_owed);
    _owed -= due;
    Emit(static_cast<int>(due));
}

void ParticleEmitter::Move(float seconds) {
    // An exponential makes the drag independent of the frame rate: two half steps slow a particle
    // as much as a whole one.
    const float keptSpeed = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        const Vector2 before = particle.velocity;
        particle.velocity = before * keptSpeed - Vector2{0.0f, _gravity * seconds};
        // Uses the mean of the old and new velocity, which without drag gives the exact path under
        // gravity for any length of frame.
        particle.position += (before + particle.velocity) * (0.5f * seconds);
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

float ParticleEmitter::Opacity(const Particle& particle) const {
    // With a life of 2 and a fade of 0.5, fading takes the last second, so at age 1.5 the opacity
    // is 0.5. A fade time of 0 would divide by zero and means full opacity to the end.
    const float fadeTime = particle.life * _fade;
    return fadeTime > 0.0f ? Clamp01((particle.life - particle.age) / fadeTime) : 1.0f;
}

void ParticleEmitter::Draw(Canvas& canvas) {
    for (const Particle& particle : _particles) {
        const Picture& picture = *particle.picture;
        // Only scales and moves, so particles stay upright however the emitter is turned.
        const Transform toWorld{{particle.size, 0.0f}, {0.0f, particle.size}, particle.position};
        canvas.AddQuad(*picture.texture, picture.texels, toWorld, picture.Area(),
                       _color.WithAlpha(_color.a * Opacity(particle)));
    }
}

} // namespace kestrune
