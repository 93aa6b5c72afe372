#include "ui/windows/CaptionFit.h"

#include "engine/controls/HitBox.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// An even width keeps both halves of a centred face on whole pixels.
float EvenPixels(float units) {
    const auto whole = static_cast<int>(std::ceil(units * PixelsPerUnit));
    return static_cast<float>(whole % 2 != 0 ? whole + 1 : whole);
}

} // namespace

void CaptionFit::Describe(Fields& fields) {
    fields.Add("_caption", _caption);
    fields.Add("_faces", _faces);
    fields.Add("_margin", _margin);
    fields.Add("_keptEdge", _keptEdge);
}

float CaptionFit::Width() const {
    for (const Ref<SlicedSprite>& face : _faces) {
        if (face)
            return face->Size().x;
    }
    return 0.0f;
}

void CaptionFit::Fit() {
    if (!_caption)
        return;
    const float width = Width();
    if (_leastWidth <= 0.0f)
        _leastWidth = width;
    const float captionWidth = _caption->EstimateSize(_caption->Text()).x;
    const float wanted = std::max(_leastWidth, EvenPixels(captionWidth) + 2.0f * _margin);
    const float growth = wanted - width;
    if (growth == 0.0f)
        return;

    for (const Ref<SlicedSprite>& face : _faces) {
        if (face)
            face->SetSize({wanted, face->Size().y});
    }
    // A box that covers a sprite follows it by itself.
    if (auto* const box = Owner().Get<HitBox>(); box && &box->Frame() == &Owner()) {
        const Rect area = box->Area();
        box->SetBox(area.Center() * PixelsPerUnit,
                    Vector2{area.width * PixelsPerUnit + growth, area.height * PixelsPerUnit});
    }
    // Half the growth goes to either side of the middle; moving the middle by as much keeps one edge.
    const float side = _keptEdge == Edge::Left ? 1.0f : _keptEdge == Edge::Right ? -1.0f : 0.0f;
    if (side != 0.0f) {
        Object& owner = Owner();
        owner.SetLocalPosition(owner.LocalPosition() + Vector2{side * growth / 2.0f / PixelsPerUnit, 0.0f});
    }
}

} // namespace kestrune
