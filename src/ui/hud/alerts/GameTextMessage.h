#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

#include <array>
#include <string_view>

namespace kestrune {

class TextMesh;

// One message line of the battle: a text with its shadow, shown for a few seconds and faded out.
class GameTextMessage : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowMessage(std::string_view message, Color color);

private:
    Routine Coroutine_ShowMessage();

    // The text, then its shadow.
    std::array<Ref<TextMesh>, 2> _textMeshes;
};

} // namespace kestrune
