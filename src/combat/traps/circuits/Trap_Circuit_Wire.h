#pragma once

#include "combat/traps/circuits/Trap_Circuit.h"

namespace kestrune {

// A length of wire on a wall. It takes the shape that joins the circuits beside it, turned to face them, and
// lights up while a signal runs through it.
//
// Its shape is kept apart from its tier: prices, the remembered layout and the count of final tiers read a
// wire as tier 0 whatever it looks like.
class Trap_Circuit_Wire : public Trap_Circuit {
public:
    enum Shape { Bare, End, Corner, Straight, Tee, Cross };

    void Describe(Fields& fields) override;

    // A cross, a tee, a straight piece, a corner or an end, as the neighbours allow, in that order of
    // preference.
    void UpdateConnection() override;
    bool CircuitAction(CircuitSignalList signal) override;
    // Also when the shape changes: the idle clip of the shape.
    void Load() override;

    int GetShape() const { return _shape; }
    // The shape's quarter turns counter-clockwise.
    int QuarterTurns() const { return _quarterTurns; }

private:
    void SetShape(int shape, int quarterTurns);
    // "Idle" and "Attack" have one form for each shape: Idle_3 is the straight piece.
    void PlayShapeAnimation(std::string_view name);
    // The light it casts on the wall while the signal runs through, dying away.
    Routine Coroutine_Glow();

    Ref<Sprite> _glowSprite;

    int _shape = Bare;
    int _quarterTurns = 0;
};

} // namespace kestrune
