#pragma once

#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

#include <array>
#include <map>
#include <vector>

namespace kestrune {

class BuildButton;
class Material;
class Sprite;
class Tile;
class TierUpgradeButton;
class UIEffect;
class Template;

// The ring of build buttons that opens around a tapped tile, with the deck's traps that fit it; while it is
// open the battle runs in slow motion and the rest of the screen is darkened. Every motion runs on unscaled
// time.
class BuildMenu : public Component {
public:
    BuildMenu();

    void Describe(Fields& fields) override;
    void Wake() override;
    void LateUpdate() override;

    // Still true for about 0.07 s after a hide has started.
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    // A hide has started and the ring takes no more choices; a show calls the hide off. A hide asked of a
    // closed ring leaves nothing hiding.
    bool IsHiding() const { return IsVisible() && _isHiding; }
    void Show(Tile* tile, int gold);
    // The direction arrows for a directional kind.
    void Show(Tile* tile, TrapType type);
    // `changeTimeScale` ends the slow motion; a victory closes the ring without.
    void Hide(bool changeTimeScale);
    void UpdateGold(int gold);
    void UpdatePosition();
    void ShowDirection();
    void HideBuildButtons();

    void OnButtonLeft();
    void OnButtonRight();
    void OnButtonUp();
    void OnButtonDown();
    void SellInstallableBarricade();
    void OnButtonClick(int index);
    void OnButtonClick1() { OnButtonClick(0); }
    void OnButtonClick2() { OnButtonClick(1); }
    void OnButtonClick3() { OnButtonClick(2); }
    void OnButtonClick4() { OnButtonClick(3); }
    void OnButtonClick5() { OnButtonClick(4); }
    void OnButtonClick6() { OnButtonClick(5); }
    const std::vector<TrapType>& AvailableTraps() const { return _availableTraps; }
    Tile* PickedTile() const;
    TrapType ReservedTrapType() const { return _reservedTrapType; }
    // The ring's buttons, in the order of the kinds offered; made as needed and kept.
    const std::vector<Ref<BuildButton>>& BuildButtons() const { return _buildButtons; }
    TierUpgradeButton* SellButton() const { return _sellButton.Get(); }
    // The kinds that the ring offers on that tile, in the deck's order; none on a tile it does not open on.
    std::vector<TrapType> OfferedTraps(const Tile& tile) const;

private:
    void Open(const Tile& tile);
    void FadeIn();
    // Once a button has grown, the first stage's tutorial points at the button of its trap.
    void PointTutorialAtButton() const;
    void OnDirectionClick(Direction direction);
    Routine Coroutine_ScaleTo(Ref<Object> target, float scale, float duration);
    Routine Coroutine_FadeTo(Ref<Sprite> sprite, float alpha, float duration);
    Routine Coroutine_ShowMenu(Ref<Object> target);
    Routine Coroutine_Close();

    std::array<Ref<Object>, 4> _directionButtons;
    Ref<Object> _transform;
    const Template* _buildButtonPrefab = nullptr;
    Ref<Object> _directionArrowTransform;
    Ref<Object> _buildButtonParentTransform;
    Ref<Sprite> _blackCover;
    Ref<Sprite> _ringSprite;
    Ref<UIEffect> _tileHighlight;
    float _zPosition = 1.0f;
    Ref<TierUpgradeButton> _sellButton;
    std::vector<TrapType> _availableTraps;
    std::vector<Ref<BuildButton>> _buildButtons;
    Ref<Tile> _pickedTile;
    std::map<TrapType, bool> _trapInstallTerrainTypeDictionary;
    float _buttonScale = 1.5f;
    Material* _blackCoverMaterial = nullptr;
    TrapType _reservedTrapType = TrapType::Count;
    bool _isHiding = false;
    bool _isSellButtonShown = false;
};

} // namespace kestrune
