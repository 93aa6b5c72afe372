#pragma once

#include "core/data/UpgradeData.h"
#include "core/types/CampaignTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"

namespace kestrune {

class AvailableTrapButton;
class Sprite;
class TextMesh;
class UpgradeWindow;
struct ConsumableTrapData;
struct TrapData;
struct TrapUnlockCondition;

// One cell of the mastery window: a trap, a consumable or an account upgrade, with its icon button, its
// stored level and a pulsing mark while the next step is affordable. A kind still locked shows a cover in
// place of its button, so that it cannot be chosen.
class UpgradeItem : public Component {
public:
    // The cells' grid, in the tab's space.
    static constexpr float ColumnStep = 0.39f;
    static constexpr float ColumnMargin = 0.02f;

    void Describe(Fields& fields) override;
    void Update() override;

    void Init(UpgradeWindow& window, TrapType type, int row, int column);
    void Init(UpgradeWindow& window, ConsumableTrapType type, int row, int column);
    void Init(UpgradeWindow& window, ScalableUpgradeType type, int row, int column);
    void UpdateLevel(int level);
    void UpdateHighlight();

    AvailableTrapButton* Button() const { return _trapButton.Get(); }
    bool IsLocked() const;
    bool IsHighlighted() const;
    int Price() const { return _price; }
    bool IsMaxLevelReached() const { return _isMaxLevelReached; }
    const std::string& LevelText() const;

private:
    // The steps that every kind shares: the place, the button, the lock.
    void Place(UpgradeWindow& window, int row, int column);
    void Lock(const TrapUnlockCondition& condition);

    Ref<AvailableTrapButton> _trapButton;
    Ref<TextMesh> _levelText;
    // The level's plate, hidden with the button while the kind is locked; optional.
    Ref<Object> _levelPlate;
    const UpgradeGroupData* _data = nullptr;
    const ConsumableUpgradeGroupData* _consumableData = nullptr;
    const ScalableUpgradeData* _scalableData = nullptr;
    TrapType _type = TrapType::Count;
    ConsumableTrapType _consumableType = ConsumableTrapType::Count;
    ScalableUpgradeType _scalableType = ScalableUpgradeType::Count;
    Ref<Sprite> _highlightSprite;
    Ref<Object> _lockCover;
    Ref<UpgradeWindow> _upgradeWindow;
    Vector2 _trapButtonOffset{0.0f, 0.07f};
    float _itemMarginTop = 0.26f;
    float _itemMarginBetweenRows = 0.54f;
    int _price = 0;
    bool _isMaxLevelReached = false;
    float _timer = 0.0f;
    // Kept from the layout; nothing reads it.
    int _tooltipViewIndex = -1;
};

} // namespace kestrune
