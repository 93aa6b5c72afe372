#pragma once

#include "core/types/CampaignTypes.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace kestrune {

class Sprite;
struct Picture;
class TextMesh;
struct AchievementUnlockInfo;

// One achievement as a row: its icon, its name, what it asks for and when it was earned. A locked one is
// greyed under a padlock, and a hidden one keeps its name and task to itself until it is earned. The list of
// achievements and the toast of a new one both show it.
class AchievementWindowItem : public Component {
public:
    // "_icon", "_titleText", "_descText", "_unlockedTimeText", which the toast does without, and
    // "_isAlwaysEarned" for the toast, which announces only what was just earned, and "_frame" with the
    // picture
    // "_earnedFrame" that it wears once the achievement is earned.
    void Describe(Fields& fields) override;
    void Wake() override;

    void Init(AchievementType type);
    AchievementType Type() const { return _type; }

    // The time text of an unlock record: its date in the language's own order, or the stored text itself
    // when that is no date.
    static std::string UnlockTimeText(std::string_view unlockTime);

private:
    void ShowLocked(bool isHidden);
    void ShowUnlocked(std::string_view iconName, const AchievementUnlockInfo* info);

    AchievementType _type = AchievementType::Count;
    Ref<Sprite> _icon;
    Ref<TextMesh> _titleText;
    Ref<TextMesh> _descText;
    Ref<TextMesh> _unlockedTimeText;
    bool _isAlwaysEarned = false;
    Ref<Sprite> _frame;
    const Picture* _earnedFrame = nullptr;
    // The template's own frame, for a locked row.
    const Picture* _lockedFrame = nullptr;
    // The template's colours, which an unlocked row shows again after a locked one.
    Color _titleColor = Color::White;
    Color _descColor = Color::White;
};

} // namespace kestrune
