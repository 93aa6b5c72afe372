#include "core/GameConstants.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/data/Resources.h"
#include "engine/drawing/Atlas.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace kestrune {
namespace {

// A field of a template's own components, or of the template it extends.
std::optional<Json> FindInherited(const std::string& name, std::string_view component,
                                  std::string_view field) {
    const Json file = Resources::ReadJson(name);
    if (const Json* components = file.Find("components"))
        if (const Json* members = components->Find(component))
            if (const Json* value = members->Find(field))
                return *value;
    if (const Json* base = file.Find("extends"))
        return FindInherited(*base->AsString(), component, field);
    return std::nullopt;
}

// The library of the animator on the body.
std::string BodyLibrary(const std::string& name) {
    const Json file = Resources::ReadJson(name);
    if (const Json* children = file.Find("children"))
        for (const Json& child : *children->AsItems())
            if (const Json* components = child.Find("components"))
                if (const Json* animator = components->Find("Animator"))
                    if (const Json* library = animator->Find("library"))
                        return *library->AsString();
    const Json* base = file.Find("extends");
    return base ? BodyLibrary(*base->AsString()) : std::string();
}

int Count(const std::string& name, std::string_view field) {
    const std::optional<Json> value = FindInherited(name, "Unit", field);
    return value ? static_cast<int>(value->Number()) : 0;
}

// A unit that is missing its clip stands in its cast for ever, since a missing clip never ends; one whose
// cast fires no event, or more than one, lands its skill never or twice.
TEST(UnitTemplates, EveryKindHasItsClipsAndOneStrikeInEachCast) {
    const TestGame game(
        [](EngineSettings& settings) { settings.assetFolders = {settings.assetFolders.back()}; });
    int kinds = 0;
    for (const std::string& name : Resources::List("Prefab/Units")) {
        if (name.find("/Unit_") == std::string::npos)
            continue;
        ++kinds;
        const std::string libraryName = BodyLibrary(name);
        ASSERT_FALSE(libraryName.empty()) << name;
        const ClipLibrary& library = ClipLibrary::Load(libraryName);
        for (const UnitAnimation always : {UnitAnimation::Idle, UnitAnimation::Walk, UnitAnimation::Dead})
            EXPECT_TRUE(library.Find(GameConstants::AnimationName(0, always))) << name;

        struct Pair {
            const char* count;
            std::array<const char*, 2> skills;
        };
        for (const Pair& pair : {Pair{"_availableBasicSkill", {"_basicSkill1", "_basicSkill2"}},
                                 Pair{"_availableSpecialSkill", {"_specialSkill1", "_specialSkill2"}}}) {
            for (int index = 0; index < Count(name, pair.count); ++index) {
                const std::optional<Json> skill = FindInherited(name, "Unit", pair.skills.at(index));
                ASSERT_TRUE(skill) << name << " " << pair.skills.at(index);
                const Json* animation = skill->Find("Animation");
                if (!animation || static_cast<size_t>(animation->Number()) == ToIndex(UnitAnimation::Count))
                    continue;
                const auto cast = static_cast<UnitAnimation>(animation->Number());
                const AnimationClip* clip = library.Find(GameConstants::AnimationName(0, cast));
                ASSERT_TRUE(clip) << name << " " << pair.skills.at(index);
                EXPECT_EQ(clip->wrap, ClipWrap::Once) << name << " " << clip->name;
                EXPECT_EQ(clip->events.size(), 1u) << name << " " << clip->name;
            }
        }
    }
    EXPECT_GE(kinds, 13);
}

// A unit torn apart throws the pieces of its gore prefix: four for the biggest kinds, else three.
TEST(UnitTemplates, EveryGorePrefixHasItsPieces) {
    const TestGame game(
        [](EngineSettings& settings) { settings.assetFolders = {settings.assetFolders.back()}; });
    for (const std::string& name : Resources::List("Prefab/Units")) {
        const std::optional<Json> prefix = FindInherited(name, "Unit", "_characterSpecificGorePrefix");
        if (!prefix || prefix->AsString()->empty())
            continue;
        const auto type = static_cast<UnitType>(Count(name, "_type"));
        const bool isBig = type == UnitType::Brute || type == UnitType::Golem || type == UnitType::HeavyArmor;
        for (int piece = 1; piece <= (isBig ? 4 : 3); ++piece)
            EXPECT_TRUE(Atlas::Find(*prefix->AsString() + std::to_string(piece))) << name << " " << piece;
    }
}

} // namespace
} // namespace kestrune
