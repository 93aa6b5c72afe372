/*
 * Declares the picture component, whose flags last until the next Show, and a second component
 * that destroys its own object in Start.
 */
#pragma once

#include "engine/scene/Object.h"

#include <string_view>
#include <vector>

namespace kestrune {

class Sprite;

// The picture of the trap kind selected for continuous building.
class TrapPreview : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(std::string_view preview, bool isWallTrap, bool useDirection);
    void Hide();
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    void SetRotation(int rotationAngle);
    int HighlightDirection() const { return _highlightDirection; }
    bool IsWallTrap() const { return _isWallTrap; }
    bool UsesDirection() const { return _useDirection; }
    Sprite* PreviewSprite() const { return _previewSprite.Get(); }

private:
    // May be empty, as may an entry of _arrows: Show and SetRotation test each one before use.
    Ref<Sprite> _previewSprite;
    std::vector<Ref<Sprite>> _arrows;
    int _lastState = -1;
    bool _useDirection = false;
    bool _isWallTrap = false;
    // Set back to -1 by each Show, together with _lastState.
    int _highlightDirection = -1;
};

// Removes itself in its first frame.
class TrapPreviewPreloader : public Component {
public:
    void Start() override { Owner().Destroy(); }
};

} // namespace kestrune
