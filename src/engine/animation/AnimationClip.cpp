/*
 * Lists the fields of a clip for reading and checks that its values fit together.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/data/Fields.h"

#include <algorithm>

namespace kestrune {

void AnimationClip::Describe(Fields& fields) {
    fields.Add("frames", frames);
    fields.Add("fps", fps);
    fields.Add("wrap", wrap);
    fields.Add("loopFrom", loopFrom);
    fields.Add("events", events);
}

void AnimationClip::Check(const JsonReader& reader) const {
    const auto isFrame = [this](int frame) { return frame >= 0 && frame < FrameCount(); };
    if (frames.empty())
        reader.Fail("needs \"frames\"");
    if (fps <= 0.0f)
        reader.Fail("\"fps\" must be above 0");
    // The default 0 goes with any wrap. In a clip of four frames, 3 is accepted only with Loop,
    // and 4 is refused.
    if (!isFrame(loopFrom) || (loopFrom != 0 && wrap != ClipWrap::Loop))
        reader.Fail("\"loopFrom\" must be a frame of a looping clip");
    // Frames count from 0, so a clip of five frames may name 0 to 4.
    if (!std::ranges::all_of(events, isFrame))
        reader.Fail("\"events\" names a frame that the clip lacks");
}

} // namespace kestrune
