/*
 * Checks and applies the two consumables that act at once on a tile's trap. Two helpers pick the
 * target, or null if nothing there qualifies; ProcessInstantEffect then warns the player or,
 * unless it is only checking, applies the effect with its smoke or boost visual and sound.
 */
#include "combat/traps/ConsumableTrap.h"

#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Barricade.h"
#include "core/GameConstants.h"
#include "core/text/TextManager.h"
#include "map/tiles/Tile.h"
#include "ui/hud/GameUIManager.h"

namespace kestrune {
namespace {

// The boost: the trap reloads twice as fast for a while.
constexpr float BoostCooldownMultiplier = 0.5f;
constexpr float BoostDuration = 10.0f;

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

void Warn(std::string_view key) {
    if (GameUIManager::Instance)
        GameUIManager::Instance->ShowMessage(TextManager::GetLocalizedText(key), Red,
                                             GameUIManager::MessageType::Warning);
}

// A barricade has nothing to reload.
Trap* BoostableTrap(const Tile* tile) {
    Trap* const trap = tile ? tile->_installedTrap.Get() : nullptr;
    // A cooldown of zero or less leaves nothing to shorten, so such a trap counts as no target.
    return trap && trap->Type() != TrapType::Barricade && trap->Cooldown() > 0.0f ? trap : nullptr;
}

// The barricade itself, or the one under a wall trap.
Trap_Barricade* DamagedBarricade(const Tile* tile) {
    if (!tile)
        return nullptr;
    // From tier 3 on a barricade sits in the second slot, leaving the first for a wall trap, so
    // both are searched.
    for (Trap* const trap : {tile->_installedTrap.Get(), tile->_trapInstallableBarricade.Get()}) {
        auto* const barricade = dynamic_cast<Trap_Barricade*>(trap);
        if (barricade && !barricade->IsBarricadeDead() && barricade->HP() < barricade->MaxHP())
            return barricade;
    }
    return nullptr;
}

} // namespace

bool ConsumableTrap::ProcessInstantEffect(ConsumableTrapType type, Tile* tile, bool checkOnly) {
    if (type == ConsumableTrapType::Boost) {
        Trap* const trap = BoostableTrap(tile);
        if (!trap) {
            // Shown for a mere check too, so a caller that checks every frame would repeat the
            // message.
            Warn("@UI_NothingToBoost");
            return false;
        }
        if (!checkOnly) {
            // A 3 s reload takes 1.5 s under the boost, and the call also ends the reload now
            // under way.
            trap->SetCooldownMultiplier(BoostCooldownMultiplier, BoostDuration);
            EffectManager::CreateBoostEffect(*trap);
            GameConstants::PlaySFX("metal_lock", trap->Position());
        }
        return true;
    }
    if (type == ConsumableTrapType::Repair) {
        Trap_Barricade* const barricade = DamagedBarricade(tile);
        if (!barricade) {
            Warn("@UI_NothingToRepair");
            return false;
        }
        if (!checkOnly) {
            barricade->Repair(false);
            EffectManager::SpawnTrapConstructionSmoke(barricade->Position());
            GameConstants::PlaySFX("barricade_build", barricade->Position());
        }
        return true;
    }
    // Other kinds do not act at once; they get false without a message.
    return false;
}

} // namespace kestrune
