#pragma once

#include "engine/drawing/PictureList.h"

#include <string>
#include <vector>

namespace kestrune {

class Fields;

// What a clip does after its last frame. Only a clip that plays once ever completes.
enum class ClipWrap { Once, Loop, PingPong };

// A named run of pictures. In a file:
//   {"frames": "knight_cast_{0..4}", "fps": 12, "events": [3]}
//   {"frames": ["fan_start", "fan_{0..3}"], "wrap": "Loop", "loopFrom": 1}
struct AnimationClip {
    std::string name;
    PictureList frames;
    float fps = 10.0f;
    ClipWrap wrap = ClipWrap::Once;
    // The frame a loop goes back to; those before it are a lead-in.
    int loopFrom = 0;
    // The frames, counted from 0, that the animator announces on reaching them.
    std::vector<int> events;

    void Describe(Fields& fields);
    void Check(const JsonReader& reader) const;

    int FrameCount() const { return static_cast<int>(frames.size()); }
};

} // namespace kestrune
