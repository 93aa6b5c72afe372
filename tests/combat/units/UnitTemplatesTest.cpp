#include "combat/units/UnitSkillInfo.h"
#include "core/GameConstants.h"
#include "core/types/CombatTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/data/Enum.h"
#include "engine/data/Resources.h"
#include "engine/drawing/Atlas.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace kestrune {
namespace {

// A field of a template's own components, or of the template it extends. A kind with behaviour of its own
// carries a class derived from the unit, named after it ("Unit_Dwarf"), in place of the plain one.
std::optional<Json> FindInherited(const std::string& name, std::string_view component,
                                  std::string_view field) {
    const Json file = Resources::ReadJson(name);
    if (const Json* components = file.Find("components"))
        if (const Json::Members* members = components->AsMembers())
            for (const Json::Member& member : *members)
                if (member.key.starts_with(component))
                    if (const Json* value = member.value.Find(field))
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
        const auto type = static_cast<UnitType>(Count(name, "_type"));
        // The kinds that take a second form in battle play every clip of it from its own set.
        const bool hasSecondForm = type == UnitType::Warrior || type == UnitType::Warrior_Veteran ||
                                   type == UnitType::Horseman || type == UnitType::Boss_Robot;
        for (int tier = 0; tier < (hasSecondForm ? 2 : 1); ++tier) {
            for (const UnitAnimation always : {UnitAnimation::Idle, UnitAnimation::Walk})
                EXPECT_TRUE(library.Find(GameConstants::AnimationName(tier, always))) << name << " " << tier;
            // The kinds that blow themselves up leave no corpse.
            if (type != UnitType::Dwarf && type != UnitType::Bobomb) {
                EXPECT_TRUE(library.Find(GameConstants::AnimationName(tier, UnitAnimation::Dead)))
                    << name << " " << tier;
            } else {
                EXPECT_FALSE(library.Find(GameConstants::AnimationName(tier, UnitAnimation::Dead))) << name;
            }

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
                    if (!animation ||
                        static_cast<size_t>(animation->Number()) == ToIndex(UnitAnimation::Count))
                        continue;
                    const auto cast = static_cast<UnitAnimation>(animation->Number());
                    const AnimationClip* clip = library.Find(GameConstants::AnimationName(tier, cast));
                    ASSERT_TRUE(clip) << name << " " << pair.skills.at(index) << " " << tier;
                    EXPECT_EQ(clip->wrap, ClipWrap::Once) << name << " " << clip->name;
                    EXPECT_EQ(clip->events.size(), 1u) << name << " " << clip->name;
                }
            }
        }
    }
    EXPECT_GE(kinds, 13);
}

// What the kinds with classes of their own rely on in their templates: the flier is on the air layer, the
// critter hops about on the heroes' side, the robot's twelvefold wreck still stays on the road, and the dwarf
// is small enough to squeeze up to a barricade.
TEST(UnitTemplates, TheKindsWithClassesOfTheirOwnCarryWhatTheyNeed) {
    const TestGame game(
        [](EngineSettings& settings) { settings.assetFolders = {settings.assetFolders.back()}; });
    struct Row {
        const char* file;
        const char* component;
        const char* layer;
        SideType side;
    };
    for (const Row& row : {Row{"Copter", "Unit_Air", "Air", SideType::Enemy},
                           Row{"Bobomb", "Unit_Bomb", nullptr, SideType::Enemy},
                           Row{"Critter", "Unit_Critter", nullptr, SideType::Enemy},
                           Row{"Dwarf", "Unit_Dwarf", nullptr, SideType::Enemy},
                           Row{"Boss_Robot", "Unit_Boss_Robot", nullptr, SideType::Enemy},
                           Row{"Horseman", "Unit_Horseman", nullptr, SideType::Enemy},
                           Row{"Boss_Knight", "Unit_BossKnight", nullptr, SideType::Enemy}}) {
        const std::string name = std::string("Prefab/Units/Unit_") + row.file;
        EXPECT_TRUE(FindInherited(name, row.component, "_type")) << name;
        const Json file = Resources::ReadJson(name);
        const Json* layer = file.Find("layer");
        EXPECT_EQ(layer ? *layer->AsString() : std::string("Unit"), row.layer ? row.layer : "Unit") << name;
        EXPECT_EQ(Count(name, "_side"), static_cast<int>(row.side)) << name;
    }
    // Every flier hovers, whatever its kind.
    for (const std::string& name : Resources::List("Prefab/Units")) {
        const Json unit = Resources::ReadJson(name);
        const Json* layer = unit.Find("layer");
        if (name.find("/Unit_") != std::string::npos && layer && *layer->AsString() == "Air") {
            EXPECT_TRUE(FindInherited(name, "Unit_Air", "_type")) << name;
        }
    }
    const std::optional<Json> robotSpeed =
        FindInherited("Prefab/Units/Unit_Boss_Robot", "Unit", "_moveSpeed");
    ASSERT_TRUE(robotSpeed);
    EXPECT_NEAR(robotSpeed->Number(), 0.1, 0.02);
    const std::optional<Json> dwarfRadius =
        FindInherited("Prefab/Units/Unit_Dwarf", "CircleCollider", "radius");
    ASSERT_TRUE(dwarfRadius);
    EXPECT_LT(dwarfRadius->Number(), 0.08);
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

// A member of an enumeration as a template writes it, by number or by name; none for `Count` or beyond.
template <class E>
std::optional<E> ReadMember(const Json& value) {
    if (value.IsNumber()) {
        const double number = value.Number();
        if (number < 0.0 || number >= static_cast<double>(ToIndex(E::Count)))
            return std::nullopt;
        return static_cast<E>(static_cast<int>(number));
    }
    const std::optional<E> member = value.AsString() ? ParseEnum<E>(*value.AsString()) : std::nullopt;
    return member == E::Count ? std::nullopt : member;
}

size_t Length(const Json& skill, std::string_view list) {
    const Json* const values = skill.Find(list);
    return values && values->AsItems() ? values->AsItems()->size() : 0;
}

// The effects read their parameters by position, so a skill without them breaks only when it is used.
TEST(UnitTemplates, EverySkillCarriesTheParametersOfItsEffect) {
    const TestGame game(
        [](EngineSettings& settings) { settings.assetFolders = {settings.assetFolders.back()}; });
    using Effect = SkillEffectFunctionType;
    struct Needs {
        size_t ints = 0;
        size_t floats = 0;
        // The number of members of the kind that IntValues[0] names.
        size_t kinds = 0;
    };
    const auto needsOf = [](Effect effect) -> Needs {
        switch (effect) {
        case Effect::ShotProjectile:
            return {.ints = 1, .kinds = ToIndex(ProjectileType::Count)};
        case Effect::Summon:
        case Effect::SummonWithCorpse:
            return {.ints = 1, .kinds = ToIndex(UnitType::Count)};
        case Effect::Buff:
            return {.ints = 1, .floats = 3, .kinds = ToIndex(BuffType::Count)};
        case Effect::Kick:
            return {.floats = 2};
        case Effect::EMPShockwave:
            return {.floats = 1};
        case Effect::SummonAndKick:
            return {.ints = 1, .floats = 2, .kinds = ToIndex(UnitType::Count)};
        default:
            return {};
        }
    };
    int skills = 0;
    for (const std::string& name : Resources::List("Prefab/Units")) {
        if (name.find("/Unit_") == std::string::npos)
            continue;
        for (const auto& [count, names] :
             {std::pair{"_availableBasicSkill", std::array{"_basicSkill1", "_basicSkill2"}},
              std::pair{"_availableSpecialSkill", std::array{"_specialSkill1", "_specialSkill2"}}}) {
            for (int index = 0; index < Count(name, count); ++index) {
                const std::string where = name + " " + names.at(static_cast<size_t>(index));
                const std::optional<Json> skill =
                    FindInherited(name, "Unit", names.at(static_cast<size_t>(index)));
                ASSERT_TRUE(skill) << where;
                ++skills;
                if (const Json* search = skill->Find("TargetFindFunctionType")) {
                    EXPECT_TRUE(ReadMember<SkillTargetFindFunctionType>(*search)) << where;
                }
                std::optional<Effect> effect = Effect::PhysicalDamage;
                if (const Json* written = skill->Find("EffectFunctionType"))
                    effect = ReadMember<Effect>(*written);
                ASSERT_TRUE(effect) << where;
                const Needs needs = needsOf(*effect);
                EXPECT_GE(Length(*skill, "IntValues"), needs.ints) << where;
                EXPECT_GE(Length(*skill, "FloatValues"), needs.floats) << where;
                if (needs.kinds > 0 && Length(*skill, "IntValues") > 0) {
                    const double kind = skill->Find("IntValues")->AsItems()->front().Number();
                    EXPECT_GE(kind, 0.0) << where;
                    EXPECT_LT(kind, static_cast<double>(needs.kinds)) << where;
                }
            }
        }
    }
    EXPECT_GE(skills, 13);
}

} // namespace
} // namespace kestrune
