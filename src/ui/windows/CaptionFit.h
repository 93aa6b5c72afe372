#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

class SlicedSprite;
class TextMesh;

// Widens a button to its caption, so that a caption of any language fits: the faces take the caption's
// width and a margin on either side, never less than the width the template gives them, and a hit box of
// the button's own grows with them. The edge it keeps stays where the template and the anchors put it.
class CaptionFit : public Component {
public:
    enum class Edge { Center, Left, Right };

    void Describe(Fields& fields) override;
    // The caption has its text by then, whoever made the button.
    void Start() override { Fit(); }

    // Again after the caption has changed.
    void Fit();

    // In pixels.
    float Width() const;

private:
    Ref<TextMesh> _caption;
    std::vector<Ref<SlicedSprite>> _faces;
    // In pixels, on either side of the caption.
    float _margin = 5.0f;
    Edge _keptEdge = Edge::Center;
    // The faces' width in the template, below which they never shrink; taken at the first fit.
    float _leastWidth = 0.0f;
};

} // namespace kestrune
