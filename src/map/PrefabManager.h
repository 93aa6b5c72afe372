#pragma once

#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "core/types/UnitTypes.h"
#include "engine/scene/Template.h"

#include <vector>

namespace kestrune {

enum class MineCartType { Normal, Bomb, Gold };
enum class PathWispType { Normal, Highlight, Flying, FlyingHighlight };
enum class MiscPrefabType { TrapRange };

// Loads every template that a map scene makes objects from, and hands them out by kind. Each getter answers
// null without a registry and for a kind or size that has no template.
class PrefabManager : public Component {
public:
    static inline Ref<PrefabManager> Instance;

    void Wake() override;

    static const Template* GetTilePrefab(TileType type);
    static const Template* GetTrapPrefab(TrapType type);
    static const Template* GetUnitPrefab(UnitType type);
    static const Template* GetProjectilePrefab(ProjectileType type);
    static const Template* GetConsumableTrapPrefab(ConsumableTrapType type);
    static const Template* GetDecorationPrefab(DecorationType type);
    static const Template* GetMineCartPrefab(MineCartType type);
    static const Template* GetOverlaySpritePrefab();
    static const Template* GetGatePrefab(int size);
    static const Template* GetDoorPrefab(int size);
    static const Template* GetPathWispPrefab(PathWispType type);
    static const Template* GetMiscPrefab(MiscPrefabType type);

private:
    using Prefabs = std::vector<const Template*>;

    static const Template* Get(Prefabs PrefabManager::*table, size_t index);

    Prefabs _tilePrefabs;
    Prefabs _trapPrefabs;
    Prefabs _unitPrefabs;
    Prefabs _projectilePrefabs;
    Prefabs _consumablePrefabs;
    Prefabs _decorationPrefabs;
    Prefabs _mineCartPrefabs;
    const Template* _overlaySpritePrefab = nullptr;
    Prefabs _gatePrefabs;
    Prefabs _doorPrefabs;
    Prefabs _pathWispPrefabs;
    Prefabs _miscPrefabs;
};

} // namespace kestrune
