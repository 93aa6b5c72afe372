#include "scenes/selection/DeckButton.h"

namespace kestrune {

void DeckButton::Describe(Fields& fields) {
    BuildButton::Describe(fields);
}

} // namespace kestrune
