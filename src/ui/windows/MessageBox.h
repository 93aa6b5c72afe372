#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace kestrune {

// A pop-up with up to three buttons. One is on screen at a time; the others wait in a queue.
class MessageBox : public Component {
public:
    // Destroys the waiting boxes without running their actions.
    static void Clear();

private:
    static inline std::vector<Ref<MessageBox>> _queue;
};

} // namespace kestrune
