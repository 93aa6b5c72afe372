#pragma once

#include "engine/math/Vector3.h"
#include "ui/windows/UIWindow.h"

namespace kestrune {

class ScrollArea;
class Template;

// The list of achievements, one row each, earned or not, in the order of the achievement table. The rows are
// made at the first showing and kept while the scene lives.
class AchievementWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;

protected:
    void OnInitialize(bool isFirstTime) override;

private:
    const Template* _itemPrefab = nullptr;
    Ref<Object> _itemTransform;
    float _spacingBetweenItems = 0.68f;
    Vector3 _firstItemPosition;
    Ref<ScrollArea> _scrollArea;
};

} // namespace kestrune
