#include "scenes/stage/windows/Encyclopedia.h"

#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/utility/Utility.h"
#include "engine/controls/ScrollArea.h"
#include "engine/scene/Template.h"
#include "scenes/stage/windows/EncyclopediaItem.h"

#include <cmath>

namespace kestrune {
namespace {

using namespace std::string_view_literals;

// Where the first row lies under the rows' parent; each next one moves on by the template's step.
constexpr Vector2 FirstRowPosition{-0.9f, -0.17f};
// The step from row to row when the template leaves it unset.
constexpr float DefaultRowPitch = 0.36f;

constexpr std::array Edge{"Edge"sv, "CrumbleZone"sv, "Mines"sv};
constexpr std::array CrumbleZone{"CrumbleZone"sv, "Mines"sv, "Echo"sv};
constexpr std::array Haphazard{"Haphazard"sv, "Mines"sv};
constexpr std::array HeroesMustDie{"HeroesMustDie"sv};
constexpr std::array Chambers{"Chambers"sv};
constexpr std::array Chasm{"Chasm"sv};
constexpr std::array Gateway{"Gateway"sv};
constexpr std::array Crossy{"Crossy"sv, "Cellar"sv};
constexpr std::array Goldrush{"Crossy"sv, "Goldrush"sv, "Cellar"sv};
constexpr std::array Circuit{"Crossy"sv, "Circuit"sv};
constexpr std::array Catacombs{"Catacombs"sv};
constexpr std::array Aerial{"Aerial"sv, "Showdown"sv};
constexpr std::array Showdown{"Showdown"sv};

constexpr std::array<Encyclopedia::Entry, Encyclopedia::EntryCount> EntryTable{{
    {UnitType::Peasant, {}},          {UnitType::Adventurer, {}},
    {UnitType::Warrior, {}},          {UnitType::King, {}},
    {UnitType::Knight, {}},           {UnitType::Thief, Edge},
    {UnitType::Priest, CrumbleZone},  {UnitType::Marksman, Edge},
    {UnitType::Dwarf, Haphazard},     {UnitType::Boss_Knight, HeroesMustDie},
    {UnitType::HeavyArmor, Chambers}, {UnitType::Wizard, Chasm},
    {UnitType::Golem, Chasm},         {UnitType::Warrior_Veteran, Gateway},
    {UnitType::Journeyman, Crossy},   {UnitType::Druid, Goldrush},
    {UnitType::Horseman, Circuit},    {UnitType::Drummer, Catacombs},
    {UnitType::Brute, Catacombs},     {UnitType::Copter, Aerial},
    {UnitType::Boss_Robot, Showdown}, {UnitType::Bobomb, Showdown},
}};

} // namespace

std::span<const Encyclopedia::Entry> Encyclopedia::Entries() {
    return EntryTable;
}

UnitType Encyclopedia::DiscoveredType(const Entry& entry) {
    if (entry.revealedBy.empty())
        return entry.type;
    const UserGameProfile* const profile = UserProfile::GameProfile();
    if (!profile)
        return UnitType::Count;
    // Any record counts, also one of a battle that won no gems: the player has met the enemy.
    for (const std::string_view stage : entry.revealedBy) {
        if (profile->GetStageClearInfo(stage))
            return entry.type;
    }
    return UnitType::Count;
}

void Encyclopedia::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_itemPrefab", _itemPrefab);
    fields.Add("_itemTransform", _itemTransform);
    fields.Add("_itemOffset", _itemOffset);
    fields.Add("_scrollArea", _scrollArea);
    fields.AddHandler<&Encyclopedia::HideWindow>("HideWindow", *this);
}

void Encyclopedia::OnInitialize(bool isFirstTime) {
    if (!isFirstTime)
        return;
    DataManager::Init();
    for (size_t i = 0; i < EntryTable.size(); ++i) {
        auto* const item = Utility::Instantiate<EncyclopediaItem>(_itemPrefab, _itemTransform.Get());
        if (!item)
            continue;
        item->Owner().SetLocalPosition(_itemOffset * static_cast<float>(i) + FirstRowPosition, 0.0f);
        item->Init(DiscoveredType(EntryTable[i]));
    }
    // One step a row, so that the list ends with the last one whatever height the template gives the rows;
    // the first row's top lies at the top of the list.
    const float pitch = _itemOffset.y != 0.0f ? std::abs(_itemOffset.y) : DefaultRowPitch;
    if (_scrollArea)
        _scrollArea->SetContentLength(static_cast<float>(EntryTable.size()) * pitch);
}

} // namespace kestrune
