#pragma once

#include "battle/CameraManager.h"
#include "engine/scene/Template.h"
#include "map/Field.h"

namespace kestrune::playtest {

// The test scene "EffectSheet": the effect presets side by side on a bare floor, each under its name. Each
// visit shows the next page.
class EffectSheet : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    static inline size_t _visits = 0;

    Ref<CameraManager> _camera;
    Ref<Field> _field;
    const Template* _label = nullptr;
};

} // namespace kestrune::playtest
