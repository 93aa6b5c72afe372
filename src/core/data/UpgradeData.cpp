/*
 * Ties the mastery and upgrade records to their file keys and selects the perks that a level has
 * reached. Traps and consumables share the fields of one template, to which the trap groups add
 * prices and perks.
 */
#include "core/data/UpgradeData.h"

#include "engine/data/Fields.h"

namespace kestrune {

template <class Owner>
void MasteryGroup<Owner>::Describe(Fields& fields) {
    fields.Add("ownerTrapIndex", Type);
    fields.Add("icon", Icon);
    fields.Add("values", Values);
    fields.Add("maxLevel", MaxLevel);
}

// The template's Describe is defined in this source file, so each owner type needs its
// instantiation here; without it, linking fails.
template struct MasteryGroup<TrapType>;
template struct MasteryGroup<ConsumableTrapType>;

void UpgradePerkData::Describe(Fields& fields) {
    fields.Add("unlockLevel", UnlockLevel);
    fields.Add("name", Name);
    fields.Add("desc", Desc);
    fields.Add("icon", Icon);
    fields.Add("values", Values);
}

std::vector<const UpgradePerkData*> UpgradeGroupData::GetUnlockedPerks(int level) const {
    std::vector<const UpgradePerkData*> unlocked;
    for (const UpgradePerkData& perk : UpgradeDatas) {
        // The comparison is strict: a perk with UnlockLevel 10 first appears at level 11. The
        // pointers refer to elements of UpgradeDatas and last only as long as that vector is
        // unchanged.
        if (perk.UnlockLevel < level)
            unlocked.push_back(&perk);
    }
    return unlocked;
}

void UpgradeGroupData::Describe(Fields& fields) {
    // The qualified call reaches the base's version; a bare Describe would call itself.
    MasteryGroup::Describe(fields);
    fields.Add("priceBase", PriceBase);
    fields.Add("priceMultiplier", PriceMultiplier);
    fields.Add("perks", UpgradeDatas);
}

void ScalableUpgradeData::Describe(Fields& fields) {
    fields.Add("name", Name);
    fields.Add("icon", Icon);
    fields.Add("desc", Desc);
    fields.Add("intValue", IntValue);
    fields.Add("floatValue", FloatValue);
}

} // namespace kestrune
