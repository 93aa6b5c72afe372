#include "engine/data/Resources.h"
#include "game/TestGame.h"
#include "platform/graphics/Image.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// The baked atlas as the pixels of each picture, so that two names drawn alike are found however the
// baker packed them.
class BakedPictures {
public:
    BakedPictures() {
        const Json index = Resources::ReadJson("Atlas/Sprites");
        for (const Json& page : *index.Find("pages")->AsItems()) {
            const std::string path = "Atlas/" + *page.AsString();
            _pages.push_back(Image::FromPng(Resources::ReadFile(path), path));
        }
        for (const Json::Member& sprite : *index.Find("sprites")->AsMembers())
            _entries.emplace(sprite.key, sprite.value);
    }

    // The pixels row by row from the top, after the size; nothing for an unknown name.
    std::optional<std::vector<uint8_t>> Pixels(const std::string& name) const {
        const auto found = _entries.find(name);
        if (found == _entries.end())
            return std::nullopt;
        const Json& entry = found->second;
        const auto number = [&](std::string_view key) { return static_cast<int>(entry.Find(key)->Number()); };
        const Image& page = _pages.at(static_cast<size_t>(number("page")));
        const int left = number("x");
        const int top = number("y");
        const int width = number("width");
        const int height = number("height");
        std::vector<uint8_t> pixels{static_cast<uint8_t>(width), static_cast<uint8_t>(height)};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The page's row 0 is its bottom row.
                const Pixel& pixel = page.At(left + x, page.height - 1 - (top + y));
                pixels.insert(pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
        return pixels;
    }

    std::vector<std::string> NamesStartingWith(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : _entries)
            if (name.starts_with(prefix))
                names.push_back(name);
        return names;
    }

private:
    std::vector<Image> _pages;
    std::map<std::string, Json> _entries;
};

// The first frame of a clip, with a run of frames ("walk_{0..3}") at its start.
std::string FirstFrame(const Json& clip) {
    std::string frame = *clip.Find("frames")->AsItems()->front().AsString();
    if (const size_t open = frame.find('{'); open != std::string::npos)
        frame.replace(open, frame.find('}') - open + 1, frame.substr(open + 1, frame.find("..") - open - 1));
    return frame;
}

// Remembers which owner drew each picture first, and fails for a second owner of the same pixels.
class OwnerCheck {
public:
    explicit OwnerCheck(const BakedPictures& pictures) : _pictures(pictures) {}

    void Claim(const std::string& owner, const std::string& sprite) {
        const std::optional<std::vector<uint8_t>> pixels = _pictures.Pixels(sprite);
        ASSERT_TRUE(pixels) << owner << ": " << sprite << " is not in the atlas";
        const auto [found, isNew] = _owners.emplace(*pixels, Claimed{owner, sprite});
        EXPECT_TRUE(isNew || found->second.owner == owner)
            << owner << " (" << sprite << ") looks exactly as " << found->second.owner << " ("
            << found->second.sprite << ")";
    }

private:
    struct Claimed {
        std::string owner;
        std::string sprite;
    };

    const BakedPictures& _pictures;
    std::map<std::vector<uint8_t>, Claimed> _owners;
};

// The clips of a library whose names start with `prefix`, by what follows it: "Idle_2" is tier 2 of a trap,
// "Idle" its first; "Walk_1" is a unit's second form, as the rider who lost his horse.
void ClaimClips(OwnerCheck& check, const std::string& library, std::string_view prefix) {
    const Json clips = Resources::ReadJson(library);
    for (const Json::Member& clip : *clips.AsMembers()) {
        if (!clip.key.starts_with(prefix))
            continue;
        std::string variant = clip.key.substr(prefix.size());
        if (variant.starts_with('_'))
            variant.erase(0, 1);
        check.Claim(library + " " + (variant.empty() ? "0" : variant), FirstFrame(clip.value));
    }
}

// A player tells the kinds of enemy, the tiers of a trap and the consumables apart at a glance, and the
// interface shows an icon of its own for each of them: a picture copied from another, or a tier left as it
// was, passes every other test and shows the player something false.
TEST(DistinctPictures, EveryKindTierAndIconHasAPictureOfItsOwn) {
    const TestGame game;
    const BakedPictures pictures;

    OwnerCheck bodies(pictures);
    for (const std::string& library : Resources::List("Animation/Units")) {
        ClaimClips(bodies, library, "Idle");
        ClaimClips(bodies, library, "Walk");
    }
    // The traps' folder holds the consumables too.
    for (const std::string& library : Resources::List("Animation/Traps"))
        ClaimClips(bodies, library, "Idle");

    OwnerCheck icons(pictures);
    // The grinder and the spinning blades change their parts in place of a clip for each tier.
    for (const std::string_view family :
         {"icon_", "preview_", "rune_", "achievement_", "grinder_top", "spintrap_"})
        for (const std::string& sprite : pictures.NamesStartingWith(family))
            icons.Claim(sprite, sprite);
    // The load-out's moving pictures, one for each trap and consumable.
    const Json previews = Resources::ReadJson("Animation/LoadOutPreview");
    for (const Json::Member& clip : *previews.AsMembers())
        icons.Claim("load-out " + clip.key, FirstFrame(clip.value));
}

} // namespace
} // namespace kestrune
