#include "scenes/stage/windows/Encyclopedia.h"

namespace kestrune {

void Encyclopedia::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}

} // namespace kestrune
