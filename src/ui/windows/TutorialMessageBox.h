#pragma once

#include "engine/scene/Object.h"

#include <string_view>

namespace kestrune {

class SlicedSprite;
class TextMesh;

// The tutorial's plain text panel, sized to its text. Whoever makes one keeps it and destroys it when its
// step ends.
class TutorialMessageBox : public Component {
public:
    static constexpr float DefaultWidth = 540.0f;

    void Describe(Fields& fields) override;

    // At x 0, the default width wide.
    static TutorialMessageBox* CreateTutorialMessageBox(std::string_view message, float y,
                                                        Object* parentTransform);
    // `width` in the box's pixels.
    static TutorialMessageBox* CreateTutorialMessageBox(std::string_view message, float x, float y,
                                                        float width, Object* parentTransform);

    TextMesh& MessageText() const { return *_messageText; }
    SlicedSprite& Background() const { return *_backgroundSprite; }

private:
    void FitTo(float width);

    Ref<SlicedSprite> _backgroundSprite;
    Ref<TextMesh> _messageText;
};

} // namespace kestrune
