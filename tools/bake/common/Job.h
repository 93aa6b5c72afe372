#pragma once

#include <filesystem>
#include <string>

namespace kestrune::bake {

// What one run of the baker reads and writes.
struct Job {
    std::filesystem::path art;
    std::filesystem::path out;
    // Where the contact sheets go; empty for none, as in the build.
    std::filesystem::path sheets;
    // Limits the contact sheets to the sources whose path contains this text.
    std::string only;
};

} // namespace kestrune::bake
