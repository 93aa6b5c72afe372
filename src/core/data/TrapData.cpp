/*
 * Ties the records of traps and consumables to the keys of their data files and decides whether an
 * unlock condition is met. The Describe methods list members under their file names, with tiers
 * and unlock conditions as nested records. IsUnlocked reads the profile anew on each call, so its
 * answer follows the player's progress.
 */
#include "core/data/TrapData.h"

#include "core/profile/UserProfile.h"
#include "engine/data/Fields.h"

namespace kestrune {

bool TrapUnlockCondition::IsUnlocked() const {
    // A game profile must exist before this is called, as the pointer is used at once.
    const UserGameProfile& profile = *UserProfile::GameProfile();
    // Both parts must hold: with level 5 and a stage set, a player of level 6 who has not cleared
    // it stays locked out.
    return profile.Level() >= Level && (Stage.empty() || profile.IsStageCleared(Stage));
}

void TrapUnlockCondition::Describe(Fields& fields) {
    fields.Add("level", Level);
    fields.Add("stage", Stage);
}

void TrapTierData::Describe(Fields& fields) {
    fields.Add("parentTier", ParentTier);
    fields.Add("icon", Icon);
    fields.Add("name", Name);
    fields.Add("desc", Desc);
    fields.Add("price", Price);
    fields.Add("damageBonus", DamageBonus);
    fields.Add("cooldownBonus", CooldownBonus);
    fields.Add("perk", Perk);
}

void TrapData::Describe(Fields& fields) {
    fields.Add("index", Index);
    fields.Add("name", Name);
    fields.Add("desc", Desc);
    fields.Add("icon", Icon);
    fields.Add("previewSprite", PreviewSprite);
    fields.Add("direction", UseDirection);
    fields.Add("wall", InstallOnWall);
    fields.Add("positionInput", RequirePositionInput);
    fields.Add("buildContinually", BuildContinually);
    fields.Add("price", Price);
    fields.Add("tiers", Tiers);
    // TrapType::Count means no parent; otherwise the price rules take the gold bonus from the
    // parent's mastery group.
    fields.Add("parentTrap", ParentTrap);
    fields.Add("unlockCondition", UnlockCondition);
}

void ConsumableTrapData::Describe(Fields& fields) {
    fields.Add("index", Index);
    fields.Add("name", Name);
    fields.Add("desc", Desc);
    fields.Add("bonus", Bonus);
    fields.Add("icon", Icon);
    fields.Add("previewSprite", PreviewSprite);
    fields.Add("price", Price);
    fields.Add("cooldown", Cooldown);
    fields.Add("unlockCondition", UnlockCondition);
    fields.Add("actionType", ActionType);
}

} // namespace kestrune
