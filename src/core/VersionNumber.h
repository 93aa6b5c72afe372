#pragma once

#include "core/GameConstants.h"
#include "engine/scene/Object.h"
#include "engine/text/TextMesh.h"

namespace kestrune {

// Writes the game's version into a text.
class VersionNumber : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("_textMesh", _textMesh); }
    void Start() override { _textMesh->SetText(GameConstants::VersionLabel()); }

private:
    Ref<TextMesh> _textMesh;
};

} // namespace kestrune
