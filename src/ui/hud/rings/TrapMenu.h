#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Object.h"
#include "ui/windows/Tooltip.h"

#include <array>
#include <optional>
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
    // A few rectangles, kept without allocating in the frame loop.
    class Rects;
    // A panel's rectangle, and the room across that it was sized for.
    struct Place;
    // Which choice a tooltip explains, and the side of the ring that it keeps to.
    struct TooltipSlot {
        size_t tooltip = 0;
        size_t button = 0;
        // -1 left of the ring, 1 right of it; 0 for a lone tooltip, which may take either side.
        int side = 0;
        // The panel's size for the room across that its places have lately had, in units.
        struct Fit {
            float room = -1.0f;
            Vector2 size;
        };
        std::array<Fit, 4> fits;
        size_t nextFit = 0;
    };

    GameUIManager* UIManager() const;
    void InitTooltips(int buttonCount);
    void ShowTooltip(size_t tooltipIndex, size_t buttonIndex, int side, Tooltip::HAnchor hAnchor,
                     Tooltip::VAnchor vAnchor);
    void ShowTooltips();
    // Lays the tooltips beside their buttons where the ring stands now: on the screen, apart from each
    // other, off the other choice's button and, where there is room, off every button.
    void ArrangeTooltips();
    // What a tooltip has to keep clear of, and what it avoids where there is room, with the ring where it is.
    void KeepClear(const TooltipSlot& slot, Rects& taken, Rects& avoided) const;
    // Where a tooltip may go, on the screen and in the order of preference; answers how many places there
    // are. The first few kinds are the same for both tooltips of a pair.
    static constexpr size_t PlaceCount = 5;
    static constexpr size_t SameKindPlaces = 3;
    size_t Places(TooltipSlot& slot, const Rect& screen, const std::optional<Rect>& other,
                  std::array<Place, PlaceCount>& places);
    // The panel's size where the room across is that wide, measured once for each room.
    Vector2 SizeFor(TooltipSlot& slot, float room);
    // Lays the panel out for the place and puts it there; answers where it went.
    Rect Put(TooltipSlot& slot, const Place& place);
    // Where the buttons and the label will stand around the ring's middle once they have popped in.
    void MeasureRing();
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
    // Parts of the display, such as the info panel, that the tooltips keep clear of where there is room.
    std::vector<Ref<Object>> _avoidedPanels;
    std::vector<TooltipSlot> _tooltipSlots;
    // Around the ring's middle at rest: every choice's button with its price, and the label.
    std::vector<Rect> _buttonAreas;
    Rect _labelArea;
    Material* _blackCoverMaterial = nullptr;
    bool _isHideCalled = false;
    // The ring was given a trap, so that it can tell when that trap is gone.
    bool _hasTrap = false;
};

} // namespace kestrune
