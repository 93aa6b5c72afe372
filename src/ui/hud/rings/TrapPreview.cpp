/*
 * Shows the picture of one trap kind, with arrows when the trap takes a direction. Show sets every
 * piece of state anew, so it may be called again for another trap without Hide in between.
 */
#include "ui/hud/rings/TrapPreview.h"

#include "engine/drawing/Sprite.h"

namespace kestrune {

void TrapPreview::Describe(Fields& fields) {
    fields.Add("_previewSprite", _previewSprite);
    fields.Add("_arrows", _arrows);
}

void TrapPreview::Show(std::string_view preview, bool isWallTrap, bool useDirection) {
    Owner().SetActive(true);
    if (_previewSprite)
        _previewSprite->SetPicture(preview);
    _isWallTrap = isWallTrap;
    _useDirection = useDirection;
    _lastState = -1;
    _highlightDirection = -1;
    // The arrows tell that a tap will ask for the trap's facing.
    for (const Ref<Sprite>& arrow : _arrows) {
        if (arrow)
            arrow->Owner().SetActive(useDirection);
    }
    // Undoes the turn of an earlier SetRotation, since Hide leaves the angle as it was.
    SetRotation(0);
}

void TrapPreview::Hide() {
    Owner().SetActive(false);
}

void TrapPreview::SetRotation(int rotationAngle) {
    if (_previewSprite)
        _previewSprite->Owner().SetLocalRotation(static_cast<float>(rotationAngle));
}

} // namespace kestrune
