#pragma once

#include "engine/Service.h"
#include "engine/data/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The files under assets/, by their path there. A JSON resource is named without its extension
// ("Meta/TowerData"), any other file with it ("Sound/hit0.wav"). No path leads out of the asset folders.
// Whatever is missing or broken throws a DataError that names it.
class Resources : public Service<Resources> {
public:
    // A file in an earlier folder hides the same path in a later one.
    explicit Resources(std::vector<std::string> folders);

    static bool HasFile(std::string_view path);
    static std::string ReadFile(std::string_view path);

    static bool Has(std::string_view name);
    static Json ReadJson(std::string_view name);

    // Maps a JSON resource to a record, a list or a table.
    template <class T>
    static T Read(std::string_view name) {
        T value{};
        JsonReader reader(FileOf(name));
        Codec<T>::Read(ReadJson(name), value, reader);
        return value;
    }

    // The sorted names, without extension, of all files with that extension below a folder.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

    static std::string FileOf(std::string_view name) { return std::string(name) + ".json"; }

private:
    std::optional<std::string> Locate(std::string_view path) const;

    std::vector<std::string> _folders;
};

} // namespace kestrune
