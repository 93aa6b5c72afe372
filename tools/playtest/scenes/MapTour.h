#pragma once

#include "battle/CameraManager.h"
#include "map/Field.h"
#include "map/terrain/LavaBackground.h"

namespace kestrune::playtest {

// The test scenes "MapTour" and "FeatureTour": a level with wisps on every route. Each visit shows the next
// tileset, and Space zooms out.
class MapTour : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Routine SendWisps();

    static inline size_t _visits = 0;

    std::string _level;
    Ref<CameraManager> _camera;
    Ref<Field> _field;
    Ref<LavaBackground> _lava;
};

} // namespace kestrune::playtest
