#pragma once

#include "engine/scene/Object.h"

namespace kestrune::playtest {

// The test scene "WindowSheet": tooltips at the screen's edges and corners with a question box over them;
// the second visit shows the help window, the third a box with an icon, the fourth the tutorial's boxes,
// and the six after them the explanation pages of the tutorial window.
class WindowSheet : public Component {
public:
    void Start() override;

private:
    void ShowTooltips();
    void ShowWindows();
    void ShowTutorialBoxes();
    void ShowTutorialPage(int page);

    static inline int _visits = 0;
};

} // namespace kestrune::playtest
