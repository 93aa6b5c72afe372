#pragma once

#include "engine/drawing/PictureList.h"
#include "engine/drawing/Renderer.h"
#include "engine/math/Random.h"

#include <vector>

namespace kestrune {

// A field from which each use draws a value. In a file it is [min, max], or one number for both.
struct Spread {
    float min = 0.0f;
    float max = 0.0f;
};

template <>
struct Codec<Spread> {
    static void Read(const Json& json, Spread& spread, JsonReader& reader);
};

// Throws small pictures that are only for show, in bursts or at a steady rate. Particles live in the world,
// so they stay behind when the emitter moves. Each emitter has its own random sequence and never draws from
// the game's.
class ParticleEmitter : public Renderer {
public:
    struct Particle {
        const Picture* picture;
        Vector2 position;
        Vector2 velocity;
        float size;
        float life;
        float age;
    };

    ParticleEmitter();

    // Also "sprites" and every setting below, under its name without the underscore.
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void LateUpdate() override;
    void OnDisable() override { _particles.clear(); }
    void Draw(Canvas& canvas) override;

    // A burst from where the object is now; nothing while the emitter is switched off.
    void Emit(int count);
    void SetRate(float perSecond) { _rate = perSecond; }

    std::span<const Particle> Particles() const { return _particles; }

private:
    float Pick(Spread spread) { return _random.Range(spread.min, spread.max); }
    Particle MakeParticle();
    void Move(float seconds);
    float Opacity(const Particle& particle) const;

    // Each particle takes one of them.
    PictureList _pictures;
    // Particles a second.
    float _rate = 0.0f;
    // Seconds.
    Spread _life{1.0f, 1.0f};
    // Units a second.
    Spread _speed;
    // Degrees counter-clockwise from the object's x axis.
    Spread _angle{0.0f, 360.0f};
    // A factor on the picture's size.
    Spread _size{1.0f, 1.0f};
    // The size in units of the rectangle around the object in which particles appear.
    Vector2 _area;
    // Units a second squared, downwards; a negative value lifts.
    float _gravity = 0.0f;
    // The speed falls to 1/e of itself in 1/drag seconds.
    float _drag = 0.0f;
    // The last part of its life over which a particle fades out, from 0 to 1.
    float _fade = 0.5f;
    Color _color;
    bool _unscaledTime = false;

    std::vector<Particle> _particles;
    // The fraction of a particle that the steady rate has not yet brought forth.
    float _owed = 0.0f;
    RandomGenerator _random;
};

} // namespace kestrune
