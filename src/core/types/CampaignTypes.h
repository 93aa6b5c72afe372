#pragma once

// What lasts between battles. Files hold these values and names: append, never reorder or rename.
namespace kestrune {

// The runes. Infinity makes a stage an endless run.
enum class DifficultyType {
    Breeze,
    Blood,
    Scythe,
    Fort,
    Anchor,
    Nil,
    Frenzy,
    Trinity,
    Vine,
    Rust,
    Purity,
    Infinity,
    Count
};

// The account upgrades.
enum class ScalableUpgradeType { LifeBonus, GoldBonus, Count };

enum class AchievementType {
    DeathFromAbove,
    Cartmageddon,
    ThisIsMadness,
    CloseCall,
    Impatient,
    Hardcore,
    Streaker,
    KKND,
    Bomb,
    Quarter,
    IceBlast,
    Demonizer,
    ModernWarfare,
    Grandmaster,
    ReaperOfSouls,
    DungeonMaster,
    Tier3,
    HeavyDefense,
    Resourceful,
    Frogger,
    Singularity,
    Barricades,
    AllRunes,
    Grandmaster2,
    BossKnight,
    BossRobot,
    AllClear,
    KillboxNoBarricade,
    HaphazardNoBoulder,
    TunnelNoDoorDamage,
    UnlockHiddenStage,
    FirstBloodNoTrap,
    AllClear6Runes,
    GoldRushNoRepairKit,
    Count,
};

} // namespace kestrune
