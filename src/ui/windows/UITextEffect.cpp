#include "ui/windows/UITextEffect.h"

#include "engine/text/TextMesh.h"

namespace kestrune {

void UITextEffect::Describe(Fields& fields) {
    fields.Add("_text", _text);
}

void UITextEffect::Wake() {
    _startPosition = Owner().LocalPosition();
}

void UITextEffect::Init() {
    Owner().SetActive(true);
}

void UITextEffect::Init(Vector2 position, std::string_view message, Color color) {
    Owner().SetActive(true);
    Owner().SetLocalPosition(position);
    if (_text) {
        _text->SetText(message);
        _text->SetColor(color);
    }
}

Routine UITextEffect::Coroutine_Life() {
    co_return;
}

} // namespace kestrune
