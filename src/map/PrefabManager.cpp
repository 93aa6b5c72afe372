/*
 * Fills one table of templates for each family of map objects and looks them up by index. Wake
 * must have run before a getter can answer with a template, since the getters go through the
 * shared Instance. Nearly all of them end in Get, which holds the checks for a missing registry
 * and for an index past the end of a table.
 */
#include "map/PrefabManager.h"

#include "engine/text/Format.h"

namespace kestrune {
namespace {

// The place of a name in EnumNames becomes the index of its template. The result of each Find is
// kept even if it is null, because leaving one out would shift every later kind to the wrong
// template.
template <class Kind>
std::vector<const Template*> LoadKinds(std::string_view pattern) {
    std::vector<const Template*> prefabs;
    for (const std::string_view name : EnumNames<Kind>)
        prefabs.push_back(Template::Find(Format(pattern, name)));
    return prefabs;
}

} // namespace

// The first registry to wake stays the shared one; a later one returns at once with its tables
// empty.
void PrefabManager::Wake() {
    if (Instance)
        return;
    Instance = this;
    _tilePrefabs = LoadKinds<TileType>("Prefab/Terrain/Tile_{0}");
    _trapPrefabs = LoadKinds<TrapType>("Prefab/Traps/Trap_{0}");
    _unitPrefabs = LoadKinds<UnitType>("Prefab/Units/Unit_{0}");
    _projectilePrefabs = LoadKinds<ProjectileType>("Prefab/Projectile_{0}");
    _consumablePrefabs = LoadKinds<ConsumableTrapType>("Prefab/Consumable_{0}");
    _decorationPrefabs = LoadKinds<DecorationType>("Prefab/Decoration_{0}");
    _overlaySpritePrefab = Template::Find("Prefab/OverlaySprite");
    // Gates are indexed by their size itself, so the unused size 0 is filled with null.
    _gatePrefabs = {nullptr, Template::Find("Prefab/Terrain/Gate_1"), Template::Find("Prefab/Terrain/Gate_2"),
                    Template::Find("Prefab/Terrain/Gate_3")};
    // Doors have no such filler: size 1 is at index 0 and size 2 at index 1.
    _doorPrefabs = {Template::Find("Prefab/Object/Object_Door_1"),
                    Template::Find("Prefab/Object/Object_Door_2")};
    _mineCartPrefabs = LoadKinds<MineCartType>("Prefab/MineCart_{0}");
    // The order must be that of PathWispType, since the getter uses the enumerator as the index.
    _pathWispPrefabs = {Template::Find("Prefab/Object/Object_PathWisp"),
                        Template::Find("Prefab/Object/Object_PathWisp_Highlight"),
                        Template::Find("Prefab/Object/Object_PathWisp_Flying"),
                        Template::Find("Prefab/Object/Object_PathWisp_FlyingHighlight")};
    _miscPrefabs = {Template::Find("Prefab/UI/TrapRange")};
}

// Takes a pointer to the member and not the table itself, so that the table is only touched once
// the registry is known to exist.
const Template* PrefabManager::Get(Prefabs PrefabManager::*table, size_t index) {
    const PrefabManager* const registry = Instance.Get();
    return registry && index < (registry->*table).size() ? (registry->*table)[index] : nullptr;
}

const Template* PrefabManager::GetTilePrefab(TileType type) {
    return Get(&PrefabManager::_tilePrefabs, ToIndex(type));
}

const Template* PrefabManager::GetTrapPrefab(TrapType type) {
    return Get(&PrefabManager::_trapPrefabs, ToIndex(type));
}

const Template* PrefabManager::GetUnitPrefab(UnitType type) {
    return Get(&PrefabManager::_unitPrefabs, ToIndex(type));
}

const Template* PrefabManager::GetProjectilePrefab(ProjectileType type) {
    return Get(&PrefabManager::_projectilePrefabs, ToIndex(type));
}

const Template* PrefabManager::GetConsumableTrapPrefab(ConsumableTrapType type) {
    return Get(&PrefabManager::_consumablePrefabs, ToIndex(type));
}

const Template* PrefabManager::GetDecorationPrefab(DecorationType type) {
    return Get(&PrefabManager::_decorationPrefabs, ToIndex(type));
}

const Template* PrefabManager::GetMineCartPrefab(MineCartType type) {
    return Get(&PrefabManager::_mineCartPrefabs, ToIndex(type));
}

const Template* PrefabManager::GetPathWispPrefab(PathWispType type) {
    return Get(&PrefabManager::_pathWispPrefabs, ToIndex(type));
}

const Template* PrefabManager::GetMiscPrefab(MiscPrefabType type) {
    return Get(&PrefabManager::_miscPrefabs, ToIndex(type));
}

const Template* PrefabManager::GetOverlaySpritePrefab() {
    return Instance ? Instance->_overlaySpritePrefab : nullptr;
}

// A negative size becomes a huge index in the cast, which Get answers with null.
const Template* PrefabManager::GetGatePrefab(int size) {
    return Get(&PrefabManager::_gatePrefabs, static_cast<size_t>(size));
}

// Size 2 reads index 1. Size 0 wraps around to the largest size_t, fails the bound in Get and
// gives null.
const Template* PrefabManager::GetDoorPrefab(int size) {
    return Get(&PrefabManager::_doorPrefabs, static_cast<size_t>(size) - 1);
}

} // namespace kestrune
