#include "engine/drawing/Atlas.h"

#include "engine/data/Resources.h"
#include "engine/drawing/Texture.h"
#include "platform/base/Log.h"

namespace kestrune {
namespace {

constexpr std::string_view Folder = "Atlas/";
constexpr std::string_view IndexName = "Atlas/Sprites";

struct Entry {
    int page = 0;
    // From the page's top left.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vector2 pivot;
    std::array<float, 4> border{};

    void Describe(Fields& fields) {
        fields.Add("page", page);
        fields.Add("x", x);
        fields.Add("y", y);
        fields.Add("width", width);
        fields.Add("height", height);
        fields.Add("pivot", pivot);
        fields.Add("border", border);
    }
};

struct Index {
    std::vector<std::string> pages;
    NameMap<Entry> sprites;

    void Describe(Fields& fields) {
        fields.Add("pages", pages);
        fields.Add("sprites", sprites);
    }
};

} // namespace

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

const Picture* Atlas::Find(std::string_view name) {
    Atlas& atlas = Get();
    if (atlas._pages.empty())
        atlas.Load();
    const auto found = atlas._pictures.find(name);
    return found == atlas._pictures.end() ? nullptr : &found->second;
}

const Picture* Atlas::Require(std::string_view name) {
    const Picture* picture = Find(name);
    if (!picture)
        Log::Error("unknown sprite \"" + std::string(name) + "\"");
    return picture;
}

// Keeps nothing until everything is read, so that a broken atlas fails alike at every request.
void Atlas::Load() {
    const auto index = Resources::Read<Index>(IndexName);

    std::vector<std::unique_ptr<Texture>> pages;
    for (const std::string& page : index.pages) {
        const std::string path = std::string(Folder) + page;
        pages.push_back(std::make_unique<Texture>(Image::FromPng(Resources::ReadFile(path), path)));
    }

    NameMap<Picture> pictures;
    for (const auto& [name, entry] : index.sprites) {
        if (entry.page < 0 || entry.page >= std::ssize(pages))
            throw DataError(Resources::FileOf(IndexName) + ": \"" + name + "\" lies on no page");
        const Texture& page = *pages[static_cast<size_t>(entry.page)];
        const float bottom = static_cast<float>(page.Height()) - entry.y - entry.height;
        pictures[name] = {
            name, &page, {entry.x, bottom, entry.width, entry.height}, entry.pivot, entry.border};
    }

    _pages = std::move(pages);
    _pictures = std::move(pictures);
}

void Codec<const Picture*>::Read(const Json& json, const Picture*& value, JsonReader& reader) {
    value = json.IsNull() ? nullptr : Atlas::Find(reader.String(json));
    if (!value && !json.IsNull())
        reader.FailUnknown("sprite", reader.String(json));
}

} // namespace kestrune
