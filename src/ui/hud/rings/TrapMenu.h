#pragma once

#include "engine/scene/Object.h"
#include "ui/windows/Tooltip.h"

#include <vector>

namespace kestrune {

class GameUIManager;
class Material;
class Sprite;
class TextMesh;
class TierUpgradeButton;
class Trap;
class Template;

// The ring of sell, upgrade and rally buttons around a placed trap. While it is open on a trap, that trap
// shows its range. Every motion runs on unscaled time, so the slow motion it starts does not slow it.
class TrapMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void LateUpdate() override;

    void Show(kestrune::Trap* trap, int gold);
    void Hide(bool changeTimeScale);
    // Still true for about 0.07 s after a hide has started.
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    // A hide has started and the ring takes no more choices; a show calls the hide off.
    bool IsHiding() const { return IsVisible() && _isHideCalled; }
    // The trap it is open on; null once that trap is gone.
    kestrune::Trap* Trap() const;
    void SetTrap(kestrune::Trap* trap);
    void UpdateGold(int gold);
    void UpdatePosition();
    // Made as needed and kept; those beyond the choices shown are inactive.
    const std::vector<Ref<TierUpgradeButton>>& Buttons() const { return _tierUpgradeButtons; }
    const std::vector<Ref<Tooltip>>& Tooltips() const { return _tooltips; }

private:
    GameUIManager* UIManager() const;
    void InitTooltips(int buttonCount);
    void ShowTooltip(size_t tooltipIndex, size_t buttonIndex, Tooltip::HAnchor hAnchor,
                     Tooltip::VAnchor vAnchor, Vector2 shift);
    void ShowTooltips();
    Routine Coroutine_ScaleTo(Ref<Object> target, float scale, float duration);
    Routine Coroutine_ScaleYTo(Ref<Object> target, float scale, float duration);
    Routine Coroutine_FadeTo(Ref<Sprite> sprite, float alpha, float duration);
    Routine Coroutine_TextMeshFadeTo(Ref<TextMesh> text, float alpha, float duration);
    Routine Coroutine_HideAll();

    const Template* _tierBuildButtonPrefab = nullptr;
    Ref<Sprite> _blackCover;
    Ref<Sprite> _ringSprite;
    Ref<Object> _ringTransform;
    Ref<TextMesh> _sellText;
    Ref<kestrune::Trap> _trap;
    std::vector<Ref<TierUpgradeButton>> _tierUpgradeButtons;
    Ref<GameUIManager> _uiManager;
    static constexpr float _buttonScale = 1.5f;
    std::vector<Ref<Tooltip>> _tooltips;
    Material* _blackCoverMaterial = nullptr;
    bool _isHideCalled = false;
    // The ring was given a trap, so that it can tell when that trap is gone.
    bool _hasTrap = false;
};

} // namespace kestrune
