/*
 * Carries out consumables in two ways. Boost and repair act at once: ProcessInstantEffect hands
 * the tile to a helper that looks for a target, tests it and, unless merely checking, changes it.
 * The others are placed as traps: Start prepares the trap, InitUpgrade scales its damage, and
 * OnSkillComplete takes it off the field when its attack clip ends. Both ways read the player's
 * mastery through MasteryLevel.
 */
#include "combat/traps/consumables/ConsumableTrap.h"

#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Barricade.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/UpgradeData.h"
#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "map/Field.h"
#include "map/objects/DestructibleBody.h"
#include "map/tiles/Tile.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/rings/TrapRange.h"

namespace kestrune {
namespace {

// The boost: the trap reloads twice as fast (over three times at the bonus mastery) for a while.
constexpr float BoostCooldownMultiplier = 0.5f;
constexpr float BonusBoostCooldownMultiplier = 0.3f;
constexpr float BoostDuration = 9.9f;
// How near the tile's centre a door's body must lie to be repaired from that tile.
constexpr float DoorSearchRadius = 0.08f;

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

void Warn(std::string_view key) {
    // Without a HUD the message is dropped, and the callers' results stay the same.
    if (GameUIManager::Instance)
        GameUIManager::Instance->ShowMessage(TextManager::GetLocalizedText(key), Red,
                                             GameUIManager::MessageType::Warning);
}

bool IsBonusLevel(int level) {
    // HasMasteryBonus makes the same comparison for placed traps, so the two must agree that level
    // 10 itself already counts.
    return level >= ConsumableTrap::BonusMasteryLevel;
}

// The barricade that a wall trap stands on comes before the tile's own trap.
Trap_Barricade* BarricadeOn(const Tile& tile) {
    // An empty slot gives null, which the cast passes on as null. A dead barricade is skipped
    // rather than ending the search, so the second slot still gets its turn.
    for (Trap* const trap : {tile._trapInstallableBarricade.Get(), tile._installedTrap.Get()}) {
        auto* const barricade = dynamic_cast<Trap_Barricade*>(trap);
        if (barricade && !barricade->IsBarricadeDead())
            return barricade;
    }
    return nullptr;
}

DestructibleObject* DoorAt(const Tile& tile) {
    for (Collider* const collider :
         Physics::OverlapCircle(tile.Position(), DoorSearchRadius, GameConstants::ObjectLayer)) {
        const auto* const body = collider->Owner().Get<DestructibleBody>();
        // A body without a door, or with a dead one, does not end the search: a later collider in
        // the circle may still lead to a live door.
        if (DestructibleObject* const door = body ? body->ParentDestructible() : nullptr;
            door && !door->IsDead())
            return door;
    }
    return nullptr;
}

bool Boost(const Tile& tile, bool checkOnly) {
    Trap* const trap = tile._installedTrap.Get();
    if (!trap) {
        Warn("@UI_BoostTarget");
        return false;
    }
    if (!ConsumableTrap::IsBoostApplicableTrap(trap->Type())) {
        Warn("@UI_BoostCantUse");
        return false;
    }
    // The tests above run in both modes, so checking a tile gives the same answer and the same
    // warning as using the consumable on it.
    if (!checkOnly) {
        const bool bonus = IsBonusLevel(ConsumableTrap::MasteryLevel(ConsumableTrapType::Boost));
        trap->SetCooldownMultiplier(bonus ? BonusBoostCooldownMultiplier : BoostCooldownMultiplier,
                                    BoostDuration);
        EffectManager::CreateBoostEffect(*trap);
    }
    return true;
}

bool Repair(const Tile& tile, bool checkOnly) {
    const bool protect = IsBonusLevel(ConsumableTrap::MasteryLevel(ConsumableTrapType::Repair));
    if (Trap_Barricade* const barricade = BarricadeOn(tile)) {
        // A live barricade settles the matter even at full health: a door near the same tile is
        // then not looked for.
        if (barricade->HP() >= barricade->MaxHP()) {
            Warn("@UI_HPisFull");
            return false;
        }
        if (!checkOnly) {
            // The player's own act, at full volume rather than faded by its distance from the view's centre.
            GameConstants::PlaySFX("repair");
            barricade->Repair(protect);
        }
        return true;
    }
    // Nothing to mend here at all: the player aimed at an empty tile, which needs no word.
    DestructibleObject* const door = DoorAt(tile);
    if (!door)
        return false;
    if (door->HP() >= door->MaxHP()) {
        Warn("@UI_HPisFull");
        return false;
    }
    if (!checkOnly) {
        GameConstants::PlaySFX("repair");
        door->Repair(protect);
    }
    return true;
}

} // namespace

void ConsumableTrap::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_consumableType", _consumableType);
}

void ConsumableTrap::Start() {
    Trap::Start();
    // A consumable never shows its range, and its removal would leave the indicator on the map.
    if (TrapRange* const indicator = _rangeIndicator.Get())
        indicator->Owner().Destroy();
    _rangeIndicator = nullptr;
    // The lookup goes by _consumableType, so the type must be set before Start runs.
    _damageSourceIndex = GameConstants::GetDamageSourceIndex(_consumableType);
    _isConsumable = true;
}

int ConsumableTrap::MasteryLevel(ConsumableTrapType type) {
    UserUpgradeProfile* const profile = UserProfile::UpgradeProfile();
    return profile ? profile->GetUpgradeLevel(type) : 1;
}

void ConsumableTrap::InitUpgrade() {
    const ConsumableUpgradeGroupData* const group =
        DataManager::GetConsumableUpgradeGroupData(_consumableType);
    if (!group)
        return;
    const auto levels = static_cast<float>(MasteryLevel(_consumableType) - 1);
    // This scales _damage in place, so a second call would put the bonus on top of the first. At
    // level 5 with a value of 0.1, 50 damage becomes 50 * (1 + 4 * 0.1) = 70.
    for (const auto& [key, value] : group->Values) {
        if (key == DamageBonusPerLevelKey)
            _damage *= 1.0f + levels * value;
    }
}

void ConsumableTrap::OnSkillComplete(Animator& /*animator*/, const AnimationClip& clip) {
    // Clips are told apart by how their names begin, so a renamed attack clip would no longer
    // remove the trap, and a renamed load clip would no longer arm it.
    if (clip.name.starts_with("Attack")) {
        _isUsingSkill = false;
        // The field finds the trap by its tile's row and column, so without a tile or a field no
        // removal is asked for.
        const Tile* const tile = _parentTile.Get();
        if (Field* const field = Field::Instance.Get(); field && tile)
            field->RemoveConsumableTrap(tile->Row(), tile->Col());
    } else if (clip.name.starts_with("Load")) {
        _isLoaded = true;
        _isUsingSkill = false;
    }
}

bool ConsumableTrap::IsBoostApplicableTrap(TrapType type) {
    switch (type) {
    case TrapType::Barricade:
    case TrapType::Grind:
    case TrapType::Blade:
    case TrapType::Tar:
    case TrapType::Slot:
    case TrapType::Circuit:
    case TrapType::Circuit_Wire:
    case TrapType::Circuit_Button:
    case TrapType::Circuit_Delay:
    case TrapType::Harvester:
        return false;
    // A kind added to TrapType later can be boosted unless it is listed above.
    default:
        return true;
    }
}

bool ConsumableTrap::ProcessInstantEffect(ConsumableTrapType type, Tile* tile, bool checkOnly) {
    if (!tile)
        return false;
    switch (type) {
    case ConsumableTrapType::Boost:
        return Boost(*tile, checkOnly);
    case ConsumableTrapType::Repair:
        return Repair(*tile, checkOnly);
    // Kinds without an instant effect end here, with no warning to the player.
    default:
        return false;
    }
}

} // namespace kestrune
