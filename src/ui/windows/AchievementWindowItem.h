#pragma once

#include "core/types/CampaignTypes.h"
#include "engine/scene/Object.h"

namespace kestrune {

class Sprite;
class TextMesh;

// One achievement as a row: its icon, its name and what it asks for.
class AchievementWindowItem : public Component {
public:
    // "_icon", "_titleText", "_descText".
    void Describe(Fields& fields) override;

    void Init(AchievementType type);
    AchievementType Type() const { return _type; }

private:
    AchievementType _type = AchievementType::Count;
    Ref<Sprite> _icon;
    Ref<TextMesh> _titleText;
    Ref<TextMesh> _descText;
};

} // namespace kestrune
