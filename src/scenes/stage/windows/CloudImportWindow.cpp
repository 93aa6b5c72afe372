#include "scenes/stage/windows/CloudImportWindow.h"

namespace kestrune {

void CloudImportWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
}

} // namespace kestrune
