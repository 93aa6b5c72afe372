#pragma once

#include <string>
#include <string_view>

namespace kestrune::platform {

// A fresh, private folder that is deleted with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

} // namespace kestrune::platform
