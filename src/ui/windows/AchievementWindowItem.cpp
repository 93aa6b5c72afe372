/*
 * Fills one achievement row: Init looks up the record and the player's unlock entry, then
 * ShowUnlocked or ShowLocked sets icon, frame, colours and time line. Wake has to run before Init,
 * since it stores the template's colours and frame that those two put back. Each visual part may
 * be absent and is then skipped, so different templates can share the code.
 */
#include "ui/windows/AchievementWindowItem.h"

#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "core/utility/DateTime.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

constexpr std::string_view LockedIcon = "achievement_locked";
// Shown for a record whose own icon is not drawn, so that a new achievement never leaves its row blank.
constexpr std::string_view CommonIcon = "achievement_badge";
constexpr std::string_view HiddenTitle = "???";
constexpr std::string_view HiddenDescKey = "@UI_HiddenAchievement";
constexpr std::string_view LockedKey = "@UI_Achievement_Locked";
// Formatted with the year, month, day, hour and minute, so that each language orders them its own way.
constexpr std::string_view UnlockTimeKey = "@UI_Achievement_UnlockTime";
constexpr Color LockedTextColor{0.4f, 0.4f, 0.4f, 1.0f};

// CommonIcon itself has to be in the atlas, since the fallback is dereferenced at once.
const Picture& IconOr(std::string_view name) {
    const Picture* const icon = Atlas::Find(name);
    return icon ? *icon : *Atlas::Require(CommonIcon);
}

void SetText(const Ref<TextMesh>& mesh, std::string_view text) {
    if (mesh)
        mesh->SetText(text);
}

void SetColor(const Ref<TextMesh>& mesh, Color color) {
    if (mesh)
        mesh->SetColor(color);
}

} // namespace

void AchievementWindowItem::Describe(Fields& fields) {
    fields.Add("_icon", _icon);
    fields.Add("_titleText", _titleText);
    fields.Add("_descText", _descText);
    fields.Add("_unlockedTimeText", _unlockedTimeText);
    fields.Add("_isAlwaysEarned", _isAlwaysEarned);
    fields.Add("_frame", _frame);
    fields.Add("_earnedFrame", _earnedFrame);
}

// Taken after a ShowLocked, these colours would be the grey ones, and an earned row could never
// look earned again.
void AchievementWindowItem::Wake() {
    if (_titleText)
        _titleColor = _titleText->GetColor();
    if (_descText)
        _descColor = _descText->GetColor();
    if (_frame)
        _lockedFrame = _frame->GetPicture();
}

void AchievementWindowItem::Init(AchievementType type) {
    _type = type;
    const AchievementData* const data =
        type == AchievementType::Count ? nullptr : DataManager::GetAchievementData(type);
    if (!data) {
        // No record stands behind it: a padlock without a name.
        ShowLocked(true);
        return;
    }
    // Name and task are set before the state is known; ShowLocked overwrites them when the record
    // is hidden.
    SetText(_titleText, data->Name);
    SetText(_descText, data->Desc);
    const UserGameProfile* const profile = UserProfile::GameProfile();
    const AchievementUnlockInfo* const info = profile ? profile->GetAchievementUnlockInfo(type) : nullptr;
    // A real unlock record goes before _isAlwaysEarned, so the time is shown whenever it is known.
    // Without a record the row still looks earned, but the null info leaves its time blank.
    if (info && info->IsUnlocked)
        ShowUnlocked(data->IconName, info);
    else if (_isAlwaysEarned)
        ShowUnlocked(data->IconName, nullptr);
    else
        ShowLocked(data->IsHidden);
}

std::string AchievementWindowItem::UnlockTimeText(std::string_view unlockTime) {
    const std::optional<DateTime> time = DateTime::Parse(unlockTime);
    if (!time)
        return std::string(unlockTime);
    return TextManager::Format(UnlockTimeKey, time->year, time->month, time->day, time->hour, time->minute);
}

void AchievementWindowItem::ShowLocked(bool isHidden) {
    if (_icon)
        _icon->SetPicture(&IconOr(LockedIcon));
    // The row may have worn the earned frame before, so the template's own is put back.
    if (_frame)
        _frame->SetPicture(_lockedFrame);
    SetColor(_titleText, LockedTextColor);
    SetColor(_descText, LockedTextColor);
    if (isHidden) {
        SetText(_titleText, HiddenTitle);
        SetText(_descText, HiddenDescKey);
    }
    SetText(_unlockedTimeText, LockedKey);
}

void AchievementWindowItem::ShowUnlocked(std::string_view iconName, const AchievementUnlockInfo* info) {
    if (_icon)
        _icon->SetPicture(&IconOr(iconName));
    // Without an earned picture the row keeps the frame it has.
    if (_frame && _earnedFrame)
        _frame->SetPicture(_earnedFrame);
    SetColor(_titleText, _titleColor);
    SetColor(_descText, _descColor);
    // The text is also set without a record, so that an earlier locked notice does not stay on the
    // row.
    SetText(_unlockedTimeText, info ? UnlockTimeText(info->UnlockTime) : std::string());
}

} // namespace kestrune
