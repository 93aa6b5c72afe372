#include "platform/files/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kestrune::platform {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "kestrune-XXXXXX") {
    // mkdtemp replaces the six X's in place, so _path holds the real name from here on.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make the temporary folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace kestrune::platform
