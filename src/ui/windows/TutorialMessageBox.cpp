#include "ui/windows/TutorialMessageBox.h"

#include "core/GameConstants.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view BoxTemplate = "Prefab/UI/TutorialMessageBox";
constexpr std::string_view AppearSound = "shaker";
// Above and below the text together, in units.
constexpr float VerticalMargins = 0.24f;
// Left and right of the text together, in the box's pixels.
constexpr float HorizontalMargins = 40.0f;

} // namespace

void TutorialMessageBox::Describe(Fields& fields) {
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_messageText", _messageText);
}

TutorialMessageBox* TutorialMessageBox::CreateTutorialMessageBox(std::string_view message, float y,
                                                                 Object* parentTransform) {
    return CreateTutorialMessageBox(message, 0.0f, y, DefaultWidth, parentTransform);
}

TutorialMessageBox* TutorialMessageBox::CreateTutorialMessageBox(std::string_view message, float x, float y,
                                                                 float width, Object* parentTransform) {
    GameConstants::PlaySFX(AppearSound);
    Object& object = Template::Load(BoxTemplate).Instantiate(parentTransform);
    object.SetLocalPosition({x, y});
    auto* box = object.Get<TutorialMessageBox>();
    box->_messageText->SetText(message);
    box->FitTo(width);
    return box;
}

void TutorialMessageBox::FitTo(float width) {
    // The text wraps inside the panel, which grows to the text's height.
    _messageText->SetWrapWidth(static_cast<int>(width - HorizontalMargins));
    const float textHeight = _messageText->EstimateSize(_messageText->Text()).y;
    const Vector2 size{width, std::trunc((textHeight + VerticalMargins) * PixelsPerUnit)};
    // The sprite's own scale stretches its pixels; the size is given in the box's.
    const Vector2 spriteScale = _backgroundSprite->Scale();
    _backgroundSprite->SetSize({size.x / spriteScale.x, size.y / spriteScale.y});
}

} // namespace kestrune
