/*
 * Keeps what the player takes into battle; the Trinity rune decides both which deck is in use and
 * how many traps it may hold.
 */
#include "core/profile/UserStageProfile.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "engine/data/Fields.h"

namespace kestrune {
namespace {

constexpr int TrinityDeckSize = 3;
constexpr int FullDeckSize = 9;

} // namespace

void UserStageProfile::Describe(Fields& fields) {
    fields.Add("NormalDeck", NormalDeck);
    fields.Add("TrinityDeck", TrinityDeck);
    fields.Add("ConsumableDeck", ConsumableDeck);
}

int UserStageProfile::DeckSize() const {
    if (_difficultyState[DifficultyType::Trinity])
        return TrinityDeckSize;
    // Release versions use the size that UserProfile::UpdateLevel took from the player's level;
    // other builds get all nine slots.
    return GameConstants::IsReleaseVersion ? _deckSize : FullDeckSize;
}

void UserStageProfile::AddTrap(TrapType type) {
    if (std::ssize(Deck()) < DeckSize())
        Deck().push_back(type);
}

void UserStageProfile::LoadDifficulty(std::string_view uniqueID) {
    // A stage without remembered runes starts with all of them off.
    const DifficultyState* saved = _savedDifficultyState.Find(uniqueID);
    _difficultyState = saved ? *saved : DifficultyState();
}

void UserStageProfile::SaveDifficulty() {
    if (UserProfile::SelectedStageData)
        _savedDifficultyState[UserProfile::SelectedStageData->UniqueID] = _difficultyState;
}

float UserStageProfile::CalcExpRatio() const {
    float ratio = 1.0f;
    for (const DifficultyType rune : EnumValues<DifficultyType>()) {
        // The factors multiply: 1.5 and 1.2 give 1.8. A rune without data changes nothing.
        if (const DifficultyData* data = DataManager::GetDifficultyData(rune); data && _difficultyState[rune])
            ratio *= data->EXPMultiplier;
    }
    return ratio;
}

} // namespace kestrune
