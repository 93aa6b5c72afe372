#include "combat/traps/circuits/Trap_Circuit_Wire.h"

#include "core/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"

#include <array>

namespace kestrune {
namespace {

// Masks of the neighbours each shape joins, unturned (1 left, 2 below, 4 right, 8 above), from the cross down
// to the end; a shape is the pattern's distance from the end of this list.
constexpr std::array ShapePatterns{15, 7, 5, 3, 1};
constexpr int QuarterTurnCount = 4;
constexpr float QuarterTurn = 90.0f;
// As long as the lit clip.
constexpr float GlowTime = 0.25f;
constexpr float GlowPeak = 0.55f;

} // namespace

void Trap_Circuit_Wire::Describe(Fields& fields) {
    Trap_Circuit::Describe(fields);
    fields.Add("_glowSprite", _glowSprite);
}

void Trap_Circuit_Wire::UpdateConnection() {
    const Field* const field = Field::Instance.Get();
    const Tile* const tile = _parentTile.Get();
    const int neighbors = field && tile ? field->GetCircuitState(tile->Row(), tile->Col()) : 0;
    for (size_t index = 0; index < ShapePatterns.size(); ++index) {
        for (int turns = 0; turns < QuarterTurnCount; ++turns) {
            const int pattern = GameConstants::ShiftDirectionBit(ShapePatterns[index], turns);
            if ((pattern & ~neighbors) == 0) {
                SetShape(Cross - static_cast<int>(index), turns);
                return;
            }
        }
    }
    SetShape(Bare, 0);
}

bool Trap_Circuit_Wire::CircuitAction(CircuitSignalList signal) {
    if (!Trap_Circuit::CircuitAction(std::move(signal)))
        return false;
    PlayShapeAnimation("Attack");
    StopRoutine("Coroutine_Glow");
    StartRoutine("Coroutine_Glow", Coroutine_Glow());
    return true;
}

Routine Trap_Circuit_Wire::Coroutine_Glow() {
    for (float elapsed = 0.0f; elapsed < GlowTime; elapsed += Time::Delta()) {
        if (Sprite* const glow = _glowSprite.Get())
            glow->SetAlpha(GlowPeak * (1.0f - elapsed / GlowTime));
        co_await NextFrame();
    }
    if (Sprite* const glow = _glowSprite.Get())
        glow->SetAlpha(0.0f);
}

void Trap_Circuit_Wire::Load() {
    _isLoaded = true;
    PlayShapeAnimation("Idle");
}

void Trap_Circuit_Wire::SetShape(int shape, int quarterTurns) {
    _quarterTurns = quarterTurns;
    Owner().SetLocalRotation(QuarterTurn * static_cast<float>(quarterTurns));
    // As a tier change would: whatever was lit goes out, and the new shape rests.
    _isUsingSkill = false;
    _shape = shape;
    Load();
}

void Trap_Circuit_Wire::PlayShapeAnimation(std::string_view name) {
    if (!_animator)
        return;
    if (_shape == Bare)
        _animator->Play(name);
    else
        _animator->Play(Format("{0}_{1}", name, _shape));
}

} // namespace kestrune
