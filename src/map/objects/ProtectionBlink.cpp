/*
 * Swaps the sprite's tint every tenth of a second and ends on white.
 */
#include "map/objects/ProtectionBlink.h"

#include "engine/drawing/Sprite.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr float BlinkStep = 0.1f;
constexpr Color BlinkLight{0.7f, 0.7f, 0.7f, 1.0f};
constexpr Color BlinkDark{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

Routine Coroutine_ProtectionBlink(Ref<Sprite> sprite, float time) {
    // A time of 0.25 gives two full steps and a rest of 0.05, so the whole lasts as long as asked.
    // The sprite may go during a wait, hence the checks.
    const int steps = static_cast<int>(std::floor(time / BlinkStep));
    for (int i = 0; i < steps; ++i) {
        if (sprite)
            sprite->SetColor(i % 2 == 0 ? BlinkLight : BlinkDark);
        co_await Wait(BlinkStep);
    }
    if (const float rest = time - BlinkStep * static_cast<float>(steps); rest > 0.0f)
        co_await Wait(rest);
    if (sprite)
        sprite->SetColor(White);
}

} // namespace kestrune
