#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

// One cell of the mastery window: a trap, a consumable or an account upgrade with its level.
class UpgradeItem : public Component {
public:
    void Describe(Fields& fields) override;
};

} // namespace kestrune
