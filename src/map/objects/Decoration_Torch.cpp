/*
 * Runs one endless routine from Start that gives the light a new random size and opacity at a
 * fixed interval.
 */
#include "map/objects/Decoration_Torch.h"

#include "engine/math/Random.h"

namespace kestrune {
namespace {

constexpr float FlickerInterval = 0.1f;
constexpr float LeastScale = 0.85f;
constexpr float MostScale = 1.05f;
constexpr float LeastAlpha = 0.8f;

} // namespace

void Decoration_Torch::Describe(Fields& fields) {
    Decoration::Describe(fields);
    fields.Add("_lightSprite", _lightSprite);
}

void Decoration_Torch::Start() {
    StartRoutine(Coroutine_Light());
}

Routine Decoration_Torch::Coroutine_Light() {
    while (true) {
        // The wait comes first, so the template's own look holds for the first 0.1 seconds.
        co_await Wait(FlickerInterval);
        if (Sprite* const light = _lightSprite.Get()) {
            // Drawn afresh between fixed bounds, not added to the last scale, so the size cannot
            // drift.
            light->SetScale(Random::Range(LeastScale, MostScale));
            light->SetColor(Color::White.WithAlpha(Random::Range(LeastAlpha, 1.0f)));
        }
    }
}

} // namespace kestrune
