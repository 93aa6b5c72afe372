#include "scenes/stage/windows/EncyclopediaItem.h"

namespace kestrune {

void EncyclopediaItem::Describe(Fields&) {}

} // namespace kestrune
