#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class TextMesh;
struct StageData;

// A plate that names a stage.
class StageInfoPanel : public Component {
public:
    // "_stageNameMesh".
    void Describe(Fields& fields) override;
    void Init(const StageData& data);

private:
    Ref<TextMesh> _stageNameMesh;
};

} // namespace kestrune
