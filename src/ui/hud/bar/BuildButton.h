#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

#include <array>
#include <string>

namespace kestrune {

class ClippedSprite;
class GameUIManager;
class Hoverable;
class LoadOutMenu;
class Sprite;
class TextMesh;
class Tile;
class UpgradeWindow;
struct ConsumableTrapData;
struct ScalableUpgradeData;
struct TrapData;

// The icon button of a trap, a consumable or an account upgrade: on the bottom build bar a tap only explains,
// on the build rings and the load-out's slots it acts.
class BuildButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void SetType(TrapType type);
    void SetType(ConsumableTrapType type);
    void SetType(ScalableUpgradeType type);
    TrapType Type() const { return _type; }
    ConsumableTrapType ConsumableType() const { return _consumableType; }
    ScalableUpgradeType ScalableType() const { return _scalableType; }
    int Index() const { return _index; }

    // The tap, bound to the button's clickable.
    virtual void OnClick();
    virtual void OnToggleHover(Hoverable& item);
    // Greys a trap button the player cannot afford.
    void UpdateGold(int gold);
    // The consumable's recharge, 0 to 1.
    void SetCooldown(float value);
    void Flash();

    // Shows or hides the price and its shadow; the free-barricade button hides them.
    void SetPriceVisibility(bool isShown);

    void SetGameUIManager(GameUIManager* manager);
    void SetSelectedTile(Tile* tile);
    Tile* SelectedTile() const;
    bool TooltipOnly = false;
    bool IsFreeBarricadeButton = false;

protected:
    Routine Coroutine_Flash();
    void ShowTooltip();
    void SetPriceText(int price);

    Ref<Sprite> _onSprite;
    Ref<Sprite> _offSprite;
    Ref<Sprite> _whiteSprite;
    Ref<TextMesh> _priceText;
    Ref<TextMesh> _priceTextShadow;
    int _index = 0;
    TrapType _type = TrapType::Count;
    ConsumableTrapType _consumableType = ConsumableTrapType::Count;
    ScalableUpgradeType _scalableType = ScalableUpgradeType::Count;
    Ref<Tile> _selectedTile;
    const TrapData* _data = nullptr;
    const ConsumableTrapData* _consumableData = nullptr;
    const ScalableUpgradeData* _scalableData = nullptr;
    Ref<GameUIManager> _gameUIManager;
    Ref<ClippedSprite> _onCooldownSprite;
    Ref<ClippedSprite> _offCooldownSprite;
    int _tooltipViewIndex = -1;
    std::string _trapBlockSpriteName = "BuildButton_blocked";
    std::string _consumableBlockSpriteName = "BuildButton_consumable_blocked";
    std::string _consumableWhiteSpriteName = "BuildButton_consumable_white";
};

// A cell of the load-out window's trap grid and of the mastery window.
class AvailableTrapButton : public BuildButton {
public:
    void Describe(Fields& fields) override;

    void SetLevel(int level);
    void SetHighlight(bool state);
    void SetLoadOutMenu(LoadOutMenu* menu);
    void SetUpgradeWindow(UpgradeWindow* window);
    void OnClick() override;
    void OnToggleHover(Hoverable& item) override;

private:
    Ref<LoadOutMenu> _loadOutMenu;
    Ref<UpgradeWindow> _upgradeWindow;
    Ref<Sprite> _highlightSprite;
    std::array<Ref<TextMesh>, 2> _levelTexts;
};

} // namespace kestrune
