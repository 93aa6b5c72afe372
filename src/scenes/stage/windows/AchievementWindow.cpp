/*
 * Fills a scrolling list with one row per entry of the achievement table, stacking the rows
 * downwards, and then tells the scroll area how long the content has become.
 */
#include "scenes/stage/windows/AchievementWindow.h"

#include "core/data/DataManager.h"
#include "core/utility/Utility.h"
#include "engine/controls/ScrollArea.h"
#include "engine/scene/Template.h"
#include "ui/windows/AchievementWindowItem.h"

namespace kestrune {
namespace {

// Below the last row, so that it does not end flush with the view.
constexpr float ListEndMargin = 0.1f;

} // namespace

void AchievementWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_itemPrefab", _itemPrefab);
    fields.Add("_itemTransform", _itemTransform);
    fields.Add("_spacingBetweenItems", _spacingBetweenItems);
    fields.Add("_firstItemPosition", _firstItemPosition);
    fields.Add("_scrollArea", _scrollArea);
    fields.AddHandler<&AchievementWindow::HideWindow>("HideWindow", *this);
}

void AchievementWindow::OnInitialize(bool isFirstTime) {
    // Later showings keep the rows already made; building again would add a second set on top of
    // them.
    if (!isFirstTime)
        return;
    DataManager::Init();
    int count = 0;
    for (const auto& [type, data] : DataManager::GetAchievementDictionary()) {
        auto* const item = Utility::Instantiate<AchievementWindowItem>(_itemPrefab, _itemTransform.Get());
        // A row that could not be made is not counted, so the next one takes its place without a
        // gap.
        if (!item)
            continue;
        const Vector3 position =
            _firstItemPosition - Vector3{0.0f, _spacingBetweenItems * static_cast<float>(count), 0.0f};
        item->Owner().SetLocalPosition(position.XY(), position.z);
        item->Init(type);
        ++count;
    }
    // Three rows at a spacing of 0.68 stand at 0, -0.68 and -1.36 from the first, and give a
    // length of 2.14.
    if (_scrollArea)
        _scrollArea->SetContentLength(_spacingBetweenItems * static_cast<float>(count) + ListEndMargin);
}

} // namespace kestrune
