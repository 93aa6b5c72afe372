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

} // namespace Tweens
} // namespace kestrune
