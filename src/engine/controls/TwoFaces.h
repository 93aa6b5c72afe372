#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// The two objects that a control shows in turn for its two states. Either may be missing.
struct TwoFaces {
    Ref<Object> resting;
    Ref<Object> engaged;

    void Show(bool isEngaged) const {
        if (resting)
            resting->SetActive(!isEngaged);
        if (engaged)
            engaged->SetActive(isEngaged);
    }
};

} // namespace kestrune
