// Stand-in bodies, to be replaced.
#include "combat/traps/ConsumableSkill.h"

namespace kestrune {

ConsumableSkill::ConsumableSkill(ConsumableTrapType type) : _type(type) {}
void ConsumableSkill::Update(float) {}
void ConsumableSkill::Use() {}
float ConsumableSkill::Progress() const {
    return 1.0f;
}

} // namespace kestrune
