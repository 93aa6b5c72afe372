#pragma once

#include "battle/CameraManager.h"
#include "battle/effects/EffectManager.h"
#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/drawing/Sprite.h"
#include "map/Field.h"
#include "map/terrain/LavaBackground.h"

#include <utility>
#include <vector>

namespace kestrune {

// A tile of the title's map and the traps that may stand on it.
struct TrapSpawnInfo {
    int Row = 0;
    int Col = 0;
    std::vector<std::pair<TrapType, Direction>> CandidateTraps;
};

// The title scene: the logo over a battle that plays by itself on a map in one of the five tilesets, with
// traps scattered over it and a stream of enemies. It is the first scene to need the tables, the profile and
// the game services. The first press leads on to the stage map.
class TitleManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The tiles and traps of the demonstration, in the order they are tried.
    static std::vector<TrapSpawnInfo> TrapTable();
    // How many tiers a trap of the demonstration climbs: each climb is drawn only once the one before it
    // came, so that seven traps in ten keep their tier.
    static int DrawTierRaises();

private:
    void BuildMap();
    void InstallTraps();
    void ShowLiquid();
    Routine Coroutine_Spawn();

    Ref<CameraManager> _cameraManager;
    Ref<EffectManager> _effectManager;
    Ref<Field> _field;
    Ref<LavaBackground> _lava;
    Ref<Sprite> _titleSprite;
    std::vector<TrapSpawnInfo> _trapSpawnInfos;
    // The first press has been taken; later ones must not start a second transition.
    bool _isFinished = false;
};

} // namespace kestrune
