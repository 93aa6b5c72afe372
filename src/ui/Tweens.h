#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class Sprite;
class TextMesh;

// The interface's eased motions, which the windows and rings share: from where the value stands to the target
// with sin(p * pi / 2) on unscaled time, so that they play under a pause or slow motion, and the target set
// exactly once the time has passed. Each ends early when its object goes.
namespace Tweens {

Routine ScaleTo(Ref<Object> target, float scale, float duration);
// Only the height; the width is kept as it stands in each frame.
Routine ScaleYTo(Ref<Object> target, float scale, float duration);
// The alpha alone; the colour is kept.
Routine FadeTo(Ref<Sprite> sprite, float alpha, float duration);
Routine FadeTo(Ref<TextMesh> text, float alpha, float duration);

// A hanging board's drop into view and its lift out of it, on the scaled clock: the drop falls `distance` and
// a little more, then settles back by that little; the lift first dips by as much, then rises `distance`. A
// board that is gone by the start moves nothing.
Routine DropBoard(Ref<Object> board, float distance);
Routine LiftBoard(Ref<Object> board, float distance);

// The shakes of one object, which may overlap: the first remembers where the object rests, the last puts it
// back there.
struct Shakes {
    int running = 0;
    Vector2 origin;

    // Puts the object back at once, for shakes whose routines were cut short.
    void Settle(Object& target);
};
// Jolts the target about its rest place by up to `size` across and up each frame for `duration` seconds of
// the real clock, so that it shakes alike in a paused battle and at any speed. `shakes` belongs to the
// component that runs the routine.
Routine Shake(Shakes* shakes, Ref<Object> target, float duration, float size);

} // namespace Tweens
} // namespace kestrune
