/*
 * Builds a window with a row for each reward of a player level and fits its panel to them.
 * CreateLevelUpBox makes the box from a template and runs Init, which compares the level's data
 * with that of the level before, adds the rows and then shows the window. The row count places
 * each new row and afterwards sizes the panel, so the layout has to follow the last AddRow. The
 * caller's action is kept until the window has finished hiding.
 */
#include "scenes/stage/LevelUpBox.h"

#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/text/TextManager.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

// The background grows by a row's height for each row, around a fixed margin, and the panel moves up by half
// of that so that it stays centred.
constexpr float RowHeight = 60.0f;
constexpr float PanelMargin = 26.0f;
constexpr float PanelShiftPerRow = 0.3f;
constexpr float PanelShift = 0.1f;
constexpr std::string_view CloseButtonName = "Close";

} // namespace

void LevelupRewardItem::Describe(Fields& fields) {
    fields.Add("_icon", _icon);
    fields.Add("_titleText", _titleText);
    fields.Add("_descText", _descText);
}

void LevelupRewardItem::Init(std::string_view iconName, std::string_view title,
                             std::string_view description) {
    if (_icon)
        _icon->SetPicture(iconName);
    if (_titleText)
        _titleText->SetText(title);
    if (_descText)
        _descText->SetText(description);
}

LevelUpBox* LevelUpBox::CreateLevelUpBox(int level, Tooltip* tooltip, Action onCloseAction) {
    if (level < 2)
        return nullptr;
    auto* const box = Template::Load(TemplateName).Instantiate().Get<LevelUpBox>();
    box->Init(level, tooltip, std::move(onCloseAction));
    return box;
}

void LevelUpBox::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_itemPrefab", _itemPrefab);
    fields.Add("_itemTransform", _itemTransform);
    fields.Add("_spacingBetweenItems", _spacingBetweenItems);
    fields.Add("_firstItemPosition", _firstItemPosition);
    fields.Add("_windowSprite", _windowSprite);
    fields.Add("_windowTransform", _windowTransform);
    fields.AddHandler<&LevelUpBox::HideWindow>("HideWindow", *this);
}

// Meant to run once for a box: the row count isn't reset, so a second call would add its rows
// below the first ones.
void LevelUpBox::Init(int level, Tooltip* /*tooltip*/, Action onCloseAction) {
    Sound::Play("UI_Achievement");
    _onCloseAction = std::move(onCloseAction);
    const UserLevelData* const previous = DataManager::GetUserLevelData(level - 1);
    const UserLevelData* const reached = DataManager::GetUserLevelData(level);
    // A slot row needs the data of both levels, since it is the rise in the count that is
    // announced; if either is missing the row is left out.
    if (previous && reached && previous->SlotCount < reached->SlotCount)
        AddRow("reward_trapslot", "@UI_RewardSlot", TextManager::GetLocalizedText("@UI_RewardSlotDesc"));
    if (reached && reached->GemBonus > 0)
        AddRow("reward_gem", "@UI_RewardGem", TextManager::Format("@UI_RewardGemDesc", reached->GemBonus));
    // This row has no condition, so the panel is sized for at least one row.
    AddRow("reward_gold", "@UI_RewardGold", TextManager::GetLocalizedText("@UI_RewardGoldDesc"));

    // With three rows the background is 3 * 60 + 26 = 206 high and the panel moves up to 3 * 0.3 +
    // 0.1 = 1.0; with one row it is 86 and 0.4.
    const float rows = static_cast<float>(_rowCount);
    if (_windowSprite)
        _windowSprite->SetSize({_windowSprite->Size().x, rows * RowHeight + PanelMargin});
    if (_windowTransform) {
        _windowTransform->SetLocalPosition({0.0f, rows * PanelShiftPerRow + PanelShift}, 0.0f);
        // The close button sits on the panel's lower edge, wherever the rows put it.
        if (Object* const close = _windowTransform->Find(CloseButtonName))
            close->SetLocalPosition({0.0f, -(rows * RowHeight + PanelMargin) / PixelsPerUnit});
    }
    ShowWindow(true);
}

void LevelUpBox::AddRow(std::string_view icon, std::string_view title, std::string_view description) {
    Object& row = _itemPrefab->Instantiate(_itemTransform.Get());
    // The count is still that of the rows above, so the first row lands on the first position and,
    // at a spacing of 0.6, the third lies 1.2 below it.
    const float y = _firstItemPosition.y - _spacingBetweenItems * static_cast<float>(_rowCount);
    row.SetLocalPosition({_firstItemPosition.x, y}, _firstItemPosition.z);
    row.SetLocalScale(1.0f);
    // The title comes in as a key and is looked up here, while the description is already finished
    // text.
    if (auto* const item = row.Get<LevelupRewardItem>())
        item->Init(icon, TextManager::GetText(title), description);
    ++_rowCount;
}

void LevelUpBox::OnHideFinished() {
    UIWindow::OnHideFinished();
    if (_onCloseAction) {
        // Taken first, so that the action runs once even if it opens another box.
        const Action action = std::move(_onCloseAction);
        // A moved-from std::function may still hold something, so it is emptied explicitly for the
        // test above to fail next time.
        _onCloseAction = nullptr;
        action();
    }
}

} // namespace kestrune
