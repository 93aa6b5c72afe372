#include "ui/windows/UIEffect.h"

#include "engine/drawing/Sprite.h"

namespace kestrune {

void UIEffect::Describe(Fields& fields) {
    fields.Add("_sprite", _sprite);
}

void UIEffect::OnEnable() {}

void UIEffect::OnDisable() {}

void UIEffect::Fade(float targetAlpha, float /*duration*/) {
    if (_sprite)
        _sprite->SetAlpha(targetAlpha);
}

Routine UIEffect::Coroutine_Transparent() {
    co_return;
}

Routine UIEffect::Coroutine_FadeTo(float, float) {
    co_return;
}

} // namespace kestrune
