#pragma once

// Units and what happens to them. Files hold these values and names: append, never reorder or rename.
namespace kestrune {

// `Count` also means no unit, as in a wave without a boss.
enum class UnitType {
    Peasant,
    Adventurer,
    Warrior,
    Knight,
    Priest,
    Thief,
    Wizard,
    Golem,
    Copter,
    Dwarf,
    Marksman,
    Demon,
    Skeleton,
    Necromancer,
    Firebat,
    King,
    PathWisp,
    Warrior_Veteran,
    Horseman,
    HeavyArmor,
    Druid,
    Journeyman,
    Brute,
    Drummer,
    Critter,
    Boss_Robot,
    Bobomb,
    Midasman,
    Bloon,
    Boss_Knight,
    Count,
};

enum class UnitAnimation { Idle, Walk, Cast0, Cast1, Cast2, Cast3, Dead, Count };

enum class BuffType {
    Frost,
    Tar,
    Fear,
    Bleeding,
    Flame,
    Cheer,
    Ice,
    SoulHarvest,
    Poison,
    Midas,
    SnareSlow,
    RaiseDead,
    Count,
};

// Why a unit left the map.
enum class UnitDeathReason {
    Damage,
    Fall,
    EnterPortal,
    CrushedByBarricade,
    SpawnerRemoved,
    StuckInWall,
    Hex,
    ImpaledOnSpikedWall,
};

} // namespace kestrune
