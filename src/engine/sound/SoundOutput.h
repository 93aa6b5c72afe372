#pragma once

namespace kestrune {

// Where the mix goes. The game behaves the same with each.
enum class SoundOutput {
    None,
    // The sound device; silence where there is none.
    Device,
    // The real mix, rendered in step with the frames, for tests and playtests to measure.
    Loopback,
};

} // namespace kestrune
