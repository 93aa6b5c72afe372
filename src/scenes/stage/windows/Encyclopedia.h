#pragma once

#include "core/types/UnitTypes.h"
#include "engine/math/Vector2.h"
#include "ui/windows/UIWindow.h"

#include <array>
#include <span>
#include <string_view>

namespace kestrune {

class ScrollArea;
class Template;

// The encyclopedia of enemies: a row per enemy, shown once a stage that brings it has been played. The rows
// are made at the first showing and kept while the scene lives; the stage map is loaded anew after every
// battle, so they tell what the profile held at the last arrival.
class Encyclopedia : public UIWindow {
public:
    // One row: its enemy, and the stages any record of which reveals it; none for one that is always shown.
    struct Entry {
        UnitType type;
        std::span<const std::string_view> revealedBy;
    };

    static constexpr size_t EntryCount = 22;
    // The rows in their order.
    static std::span<const Entry> Entries();
    // The enemy that a row shows with the current profile, `Count` while it is undiscovered.
    static UnitType DiscoveredType(const Entry& entry);

    void Describe(Fields& fields) override;

protected:
    void OnInitialize(bool isFirstTime) override;

private:
    const Template* _itemPrefab = nullptr;
    Ref<Object> _itemTransform;
    Vector2 _itemOffset;
    Ref<ScrollArea> _scrollArea;
};

} // namespace kestrune
