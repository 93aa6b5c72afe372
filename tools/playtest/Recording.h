#pragma once

#include <string>

namespace kestrune::playtest {

// Keeps the game's mix, as the sound device would have played it, from now until Finish, which writes it as a
// WAV file and prints its peak and loudness, so that a run can be listened to and judged by numbers.
class Recording {
public:
    explicit Recording(std::string path);

    // Throws a Failure when the file cannot be written.
    void Finish();

private:
    std::string _path;
};

} // namespace kestrune::playtest
