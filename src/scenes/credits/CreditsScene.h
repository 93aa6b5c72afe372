#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace kestrune {

class Sprite;
class TextMesh;

// The credits: the text scrolls up over a cover that fades away, the maker's line changes its colour every
// frame, and a tap or a long enough wait leads back to the title.
class CreditsScene : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Routine Coroutine_FadeIn();

    Ref<TextMesh> _text;
    Ref<TextMesh> _tolvekText;
    Ref<Sprite> _screen;
    Vector2 _textStartingPosition{0.0f, -1.35f};
    float _scrollingSpeed = 0.15f;
    std::vector<std::string> _colorStrings;
};

} // namespace kestrune
