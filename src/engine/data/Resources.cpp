#include "engine/data/Resources.h"

#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace kestrune {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    return path.find('\0') == std::string_view::npos && parts.is_relative() &&
           std::ranges::none_of(parts, [](const fs::path& part) { return part == ".."; });
}

} // namespace

Resources::Resources(std::vector<std::string> folders) : _folders(std::move(folders)) {
    for (const std::string& folder : _folders) {
        if (!platform::Files::DirectoryExists(folder))
            throw DataError(fmt::format("{}: there is no such asset folder", folder));
    }
}

std::optional<std::string> Resources::Locate(std::string_view path) const {
    if (!StaysInside(path))
        return std::nullopt;
    for (const std::string& folder : _folders) {
        std::string file = fmt::format("{}/{}", folder, path);
        if (platform::Files::FileExists(file))
            return file;
    }
    return std::nullopt;
}

bool Resources::HasFile(std::string_view path) {
    return Get().Locate(path).has_value();
}

std::string Resources::ReadFile(std::string_view path) {
    const std::optional<std::string> file = Get().Locate(path);
    if (!file)
        throw DataError(fmt::format("{}: the asset is missing", path));
    std::optional<std::string> content = platform::Files::Read(*file);
    if (!content)
        throw DataError(fmt::format("{}: the asset cannot be read", *file));
    return std::move(*content);
}

bool Resources::Has(std::string_view name) {
    return HasFile(FileOf(name));
}

Json Resources::ReadJson(std::string_view name) {
    const std::string file = FileOf(name);
    return Json::Parse(ReadFile(file), file);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const fs::path root : Get()._folders) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(root).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace kestrune
