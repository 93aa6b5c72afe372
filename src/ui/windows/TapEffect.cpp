#include "ui/windows/TapEffect.h"

namespace kestrune {

void TapEffect::Describe(Fields&) {}

} // namespace kestrune
