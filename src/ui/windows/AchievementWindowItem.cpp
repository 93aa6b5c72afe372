#include "ui/windows/AchievementWindowItem.h"

#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

// Shown for a record whose own icon is not drawn, so that a new achievement never leaves its row blank.
constexpr std::string_view CommonIcon = "achievement_badge";

} // namespace

void AchievementWindowItem::Describe(Fields& fields) {
    fields.Add("_icon", _icon);
    fields.Add("_titleText", _titleText);
    fields.Add("_descText", _descText);
}

void AchievementWindowItem::Init(AchievementType type) {
    _type = type;
    const AchievementData* const data = DataManager::GetAchievementData(type);
    if (!data)
        return;
    const Picture* const icon = Atlas::Find(data->IconName);
    _icon->SetPicture(icon ? icon : Atlas::Require(CommonIcon));
    // The texts resolve the keys themselves.
    _titleText->SetText(data->Name);
    _descText->SetText(data->Desc);
}

} // namespace kestrune
