#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/CombatTypes.h"
#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "core/types/UnitTypes.h"
#include "engine/data/OrderedMap.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The shape of a wall tile, which the tileset turns into a sprite.
struct WallState {
    // 0 alone, 1 an end, 2 a corner, 3 straight, 4 a fork, 5 a crossing.
    int state = 0;
    // Degrees, counter-clockwise.
    float rotation = 0.0f;

    bool operator==(const WallState&) const = default;
};

// The numbers, tables and small rules that the whole game shares, and its way to play a sound effect.
class GameConstants {
public:
    GameConstants() = delete;

    static constexpr std::string_view BuildName = "v";
    static constexpr int VersionNumberMajor = 1;
    static constexpr int VersionNumberMinor = 6;
    static constexpr std::string_view VersionNumberSuffix = "m";
    static std::string VersionLabel();

    // One past the highest player level.
    static constexpr int MaxLevel = 1001;
    static constexpr int TrapLastTier = 3;

    // Off, nothing has to be unlocked and the deck has all its slots.
    static constexpr bool IsReleaseVersion = true;
    // On, a battle shows no texts, messages, health bars or path previews.
    static constexpr bool IsCinematicMode = false;
    // On, the achievement service signs in to the game services.
    static constexpr bool BuildForMobile = true;
    static constexpr bool BuildForSteam = false;
    static constexpr bool BuildForOneStore = false;

    // In world units.
    static constexpr float BaseScreenWidth = 4.8f;
    static constexpr float BaseScreenHeight = 2.7f;
    static constexpr float TileWidth = 0.24f;
    static constexpr float TileHeight = 0.24f;
    // The rows and columns of the grid path search.
    static constexpr int RowLength = 11;
    static constexpr int ColLength = 20;

    // Applies to the distances and speeds that templates give.
    static constexpr float MoveMultiplier = 0.5f;
    // Pulls a unit that is above the ground back down.
    static constexpr float Gravity = -10.0f;
    // The battle seconds within which the damage sources recorded on a unit count together.
    static constexpr float DamageSourceDuration = 3.0f;
    // Applies to what a trap deals to the player's own units.
    static constexpr float FriendlyFireDamageRatio = 0.5f;
    // Start gold for each player level above 1.
    static constexpr int GoldBonusPerLevel = 50;
    static constexpr int MidasGoldBonus = 50;
    // Units closer than this push apart.
    static constexpr float SeperationRadius = 0.15f;

    // Masks of the layers in "Config/Layers".
    static constexpr uint32_t LavaLayer = 1U << 13;
    static constexpr uint32_t WallLayer = 1U << 14;
    static constexpr uint32_t UnitLayer = 1U << 15;
    static constexpr uint32_t AirLayer = 1U << 18;
    static constexpr uint32_t UILayer = 1U << 5 | 1U << 22;
    static constexpr uint32_t ObjectLayer = 1U << 23;
    static constexpr uint32_t MineCartLayer = 1U << 24;

    // Every hit says who dealt it. Traps count from 0, consumables and units from their own first index.
    static constexpr int DamageSourceIndex_None = -1;
    static constexpr int DamageSourceIndex_FirstConsumable = 1000;
    static constexpr int DamageSourceIndex_FirstUnit = 2000;
    static constexpr int DamageSourceIndex_Boulder = 5000;
    static constexpr int DamageSourceIndex_MineCart = 5001;

    static constexpr int GetDamageSourceIndex(TrapType type) { return static_cast<int>(type); }
    static constexpr int GetDamageSourceIndex(ConsumableTrapType type) {
        return DamageSourceIndex_FirstConsumable + static_cast<int>(type);
    }
    static constexpr int GetDamageSourceIndex(UnitType type) {
        return DamageSourceIndex_FirstUnit + static_cast<int>(type);
    }

    // The clip that a unit of tier 0 or 1 plays. Both tables throw for what they lack.
    static std::string_view AnimationName(int tier, UnitAnimation animation);
    static Vector2 DirectionVector(Direction direction);

    // Each flag says whether that neighbour links with the wall.
    static WallState CalcWallState(bool down, bool right, bool up, bool left);
    // Rotates a mask of four neighbours by 0 to 3 quarter turns.
    static int ShiftDirectionBit(int directionInfo, int shiftAmount);
    // Snaps a coordinate to whole pixels.
    static float ToIntPosition(float position);
    static uint32_t GetTargetFilter(TargetType type);
    // Whether the kind pushes or fires along its facing: Push, Wind and Bolt.
    static bool IsNeedDirection(TrapType type);

    // The gems for a victory with that much life left, under the chosen runes.
    static int CalcGemCount(int remainLife);

    // The first of the nearest in a list of pointers or references; null for an empty list.
    template <class Units>
    static typename Units::value_type GetNearestUnit(const Units& units, Vector2 position) {
        typename Units::value_type nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const auto& unit : units) {
            if (const float distance = Distance(unit->Position(), position); distance < nearestDistance) {
                nearest = unit;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    // The clips of each sound pool.
    using SoundPools = OrderedMap<std::string, std::vector<std::string>>;
    static const SoundPools& SFXList();

    // An empty name plays nothing. A sound with a position is quieter the further it is from the camera.
    static void PlaySFX(std::string_view name, float pitch = 1.0f);
    static void PlaySFX(std::string_view name, Vector2 position, float pitch = 1.0f);
    // A random clip of the pool, unless too many of them are sounding; nothing for an unknown pool.
    static void PlaySFXPool(std::string_view name, Vector2 position);
};

} // namespace kestrune
