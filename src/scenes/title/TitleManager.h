#pragma once

#include "battle/CameraManager.h"
#include "map/Field.h"
#include "map/terrain/LavaBackground.h"

namespace kestrune {

// The title scene: the logo over a map in one of the five tilesets. It is the first scene to need the tables,
// the profile and the game services. The first press leads on to the stage map.
class TitleManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void BuildMap();

    Ref<CameraManager> _cameraManager;
    Ref<Field> _field;
    Ref<LavaBackground> _lava;
    // The first press has been taken; later ones must not start a second transition.
    bool _isFinished = false;
};

} // namespace kestrune
