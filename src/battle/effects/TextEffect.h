#pragma once

#include "engine/text/TextMesh.h"

namespace kestrune {

// A short text that rises from a point of the map, fades and returns to the pool "Game", in unscaled time.
class TextEffect : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("_text", _text); }
    void Init(Vector2 position, std::string_view message, Color color);

private:
    Routine Coroutine_Life();

    Ref<TextMesh> _text;
};

} // namespace kestrune
