/*
 * Defines a component whose Describe registers no fields.
 */
#include "ui/windows/UpgradeItem.h"

namespace kestrune {

void UpgradeItem::Describe(Fields&) {}

} // namespace kestrune
