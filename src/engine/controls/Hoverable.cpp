/*
 * Acts only on a real change, then shows the face, raises the signal and calls the handler, so
 * repeated calls cannot break the pairs.
 */
#include "engine/controls/Hoverable.h"

namespace kestrune {

void Hoverable::Describe(Fields& fields) {
    fields.Add("over", _faces.engaged);
    fields.Add("out", _faces.resting);
    fields.Add("onHover", _onHover);
}

void Hoverable::SetOver(bool isOver) {
    if (std::exchange(_isOver, isOver) == isOver)
        return;
    _faces.Show(isOver);
    Changed.Raise(*this);
    _onHover.Call(*this);
}

} // namespace kestrune
