#pragma once

#include "battle/effects/DrawOrder.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/particles/Particle.h"
#include "engine/scene/Pool.h"

#include <string_view>

// The one emitter behind the particle presets, each of which is a description of its pieces.
namespace kestrune::presets {

inline constexpr int Low = EffectManager::ParticleLevel_Low;
inline constexpr int Mid = EffectManager::ParticleLevel_Mid;
inline constexpr int High = EffectManager::ParticleLevel_High;

// A value that is drawn afresh for each piece; one number stands for itself.
struct Range {
    constexpr Range(float value = 0.0f) : min(value), max(value) {}
    constexpr Range(float lowest, float highest) : min(lowest), max(highest) {}

    float Draw() const;

    float min;
    float max;
};

// `value`, off by at most that share of itself.
constexpr Range Around(float value, float share) {
    return {value * (1.0f - share), value * (1.0f + share)};
}

constexpr Range EitherWay(float most) {
    return {-most, most};
}

inline constexpr Range AllRound{0.0f, 360.0f};
// A turn of only a few degrees.
inline constexpr Range SlightTilt{0.0f, 6.2831855f};

// With variants, one of "<name>1" to "<name><variants>". Without a name, what the particle showed last.
struct Look {
    std::string_view name;
    int variants = 0;
};

struct Fade {
    // 0 for none.
    Range duration;
    // The age at which it begins, unless it is to end with the piece's life.
    float delay = 0.0f;
    bool endsWithLife = false;
};

constexpr Fade Last(float duration) {
    return {.duration = duration, .endsWithLife = true};
}

struct Resize {
    Range target;
    // 0 for none.
    float duration = 0.0f;
    float delay = 0.0f;
};

struct Piece {
    Look look;
    Color color;
    // Taken from the pool "UI": it passes through walls and is drawn by the interface camera.
    bool isInterface = false;

    // It starts up to `jitter` off on each axis, and `offset` away, turned by its angle.
    float jitter = 0.0f;
    Vector2 offset;
    // It flies along `heading`, turned by the angle, at the speed times the heading's length.
    Vector2 heading{1.0f, 0.0f};
    Range angle;
    Range speed;
    float drag = 0.0f;
    Vector2 force;

    float height = 0.0f;
    Range rise;
    float gravity = 0.0f;
    bool slides = false;

    Range life;
    int order = DrawOrder::BelowUnits;
    Range tilt;
    Range spin;
    Range scale = 1.0f;
    // The first begins at once, the second after its delay.
    Resize resize;
    Resize laterResize;
    Fade fade;
    bool ignoresTimeScale = false;
};

struct Emitted {
    // Null when the pool gave none.
    Particle* particle = nullptr;
    float life = 0.0f;

    explicit operator bool() const { return particle != nullptr; }
    Particle* operator->() const { return particle; }
};

// One piece at a position under `parent`, which is the effect parent unless given.
Emitted Emit(const Piece& piece, Vector2 position, Object* parent = nullptr);
// That many pieces, if the particle level is at least `level`.
void Burst(int level, int count, Vector2 position, const Piece& piece);

// Null without the effect service, the pool or a free item.
template <class T>
T* TakeFromPool(std::string_view poolName, std::string_view itemName) {
    Pool* const pool = EffectManager::Instance ? Pool::Find(poolName) : nullptr;
    const Object* const item = pool ? pool->Spawn(itemName) : nullptr;
    return item ? item->Get<T>() : nullptr;
}

} // namespace kestrune::presets
