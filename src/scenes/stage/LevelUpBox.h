#pragma once

#include "engine/math/Vector3.h"
#include "ui/windows/UIWindow.h"

#include <functional>
#include <string_view>

namespace kestrune {

class SlicedSprite;
class Template;
class TextMesh;
class Tooltip;

// One reward row of the level-up box: an icon, a title and a line that explains it.
class LevelupRewardItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(std::string_view iconName, std::string_view title, std::string_view description);

private:
    Ref<Sprite> _icon;
    Ref<TextMesh> _titleText;
    Ref<TextMesh> _descText;
};

// The window that lists what a new player level brings: a deck slot, gems, and always more starting gold.
class LevelUpBox : public UIWindow {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view TemplateName = "Prefab/UI/LevelupBox";

    // None for a level below 2, which has nothing to announce.
    static LevelUpBox* CreateLevelUpBox(int level, Tooltip* tooltip, Action onCloseAction);

    void Describe(Fields& fields) override;
    void Init(int level, Tooltip* tooltip, Action onCloseAction);
    int RowCount() const { return _rowCount; }

protected:
    void OnHideFinished() override;

private:
    void AddRow(std::string_view icon, std::string_view title, std::string_view description);

    const Template* _itemPrefab = nullptr;
    Ref<Object> _itemTransform;
    float _spacingBetweenItems = 0.6f;
    Vector3 _firstItemPosition;
    Ref<SlicedSprite> _windowSprite;
    Ref<Object> _windowTransform;
    Action _onCloseAction;
    int _rowCount = 0;
};

} // namespace kestrune
