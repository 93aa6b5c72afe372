#include "ui/windows/MessageBox.h"

namespace kestrune {

void MessageBox::Clear() {
    for (const Ref<MessageBox>& box : std::exchange(_queue, {})) {
        if (box)
            box->Owner().Destroy();
    }
}

} // namespace kestrune
