#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class StageManager;
struct StageData;

// The gallery of maps that players have shared. This system has no such maps and never opens it; until it
// has, the window only shows and hides itself and hands a chosen map to the stage map as any stage.
class DownloadedMapWindow : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void OnClickButton(const StageData& data);

private:
    Ref<StageManager> _stageManager;
};

} // namespace kestrune
