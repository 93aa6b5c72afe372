#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace kestrune {

class Sprite;

// What a door or a barricade shows while a repair keeps hits off it: light and dark grey by turns for `time`
// seconds, then its own colours again. The caller awaits it as a child routine.
Routine Coroutine_ProtectionBlink(Ref<Sprite> sprite, float time);

} // namespace kestrune
