#pragma once

#include "engine/controls/TwoFaces.h"
#include "engine/scene/Signal.h"

namespace kestrune {

// Tells when the pointer comes over its object's hit boxes and when it leaves them, in strict pairs: being
// hidden, covered or destroyed counts as being left. A finger hovers for as long as it is down.
class Hoverable : public Component {
public:
    // The objects "over" and "out" and the handler "onHover", which is called for both changes.
    void Describe(Fields& fields) override;
    void Wake() override { _faces.Show(_isOver); }
    void OnDestroy() override { SetOver(false); }

    bool IsOver() const { return _isOver; }

    Signal<Hoverable&> Changed;

private:
    friend class Controls;

    void SetOver(bool isOver);

    TwoFaces _faces;
    HandlerRef _onHover;
    bool _isOver = false;
};

} // namespace kestrune
