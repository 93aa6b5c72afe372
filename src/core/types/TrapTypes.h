#pragma once

// What the player builds and what it fires. Files hold these values and names: append, never reorder or
// rename.
namespace kestrune {

// `Count` also means no trap, as in an empty deck slot.
enum class TrapType {
    Spike,
    Push,
    Barricade,
    Wind,
    Grind,
    Bolt,
    Blade,
    Lightning,
    Dart,
    Inferno,
    Spring,
    Tar,
    Slot,
    Spawner_Demon,
    Circuit,
    Circuit_Wire,
    Circuit_Button,
    Circuit_Delay,
    Spawner_Necromancer,
    Spin,
    Harpoon,
    Harvester,
    Blackhole,
    Hex,
    Count,
};

// `Count` also means no consumable.
enum class ConsumableTrapType { Snare, Bomb, Repair, Fear, Midas, Firebat, Boost, Frost, Count };

enum class ProjectileType {
    BoltSmall,
    Dart,
    Flame,
    Necroball,
    Boulder,
    Harpoon,
    FlameSpread,
    Poison,
    Firebat,
    Count
};

} // namespace kestrune
