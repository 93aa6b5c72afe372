#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

#include <string_view>

namespace kestrune {

class TextMesh;

// A one-shot text that rises a little and fades, such as the next-wave text.
class UITextEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    void Init();
    void Init(Vector2 position, std::string_view message, Color color);

private:
    Routine Coroutine_Life();

    Vector2 _startPosition;
    Ref<TextMesh> _text;
};

} // namespace kestrune
