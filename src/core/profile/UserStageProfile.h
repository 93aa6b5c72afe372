#pragma once

#include "core/types/CampaignTypes.h"
#include "core/types/MapTypes.h"
#include "core/types/TrapTypes.h"
#include "engine/data/OrderedMap.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Fields;

// Which runes are on.
class DifficultyState {
public:
    bool& operator[](DifficultyType rune) { return _isOn.at(static_cast<size_t>(rune)); }
    bool operator[](DifficultyType rune) const { return _isOn.at(static_cast<size_t>(rune)); }

private:
    std::array<bool, static_cast<size_t>(DifficultyType::Count)> _isOn{};
};

// One trap of a remembered layout.
struct TrapInstallInfo {
    TrapType Type = TrapType::Count;
    int Row = 0;
    int Col = 0;
    int RallyPointRow = 0;
    int RallyPointCol = 0;
    kestrune::Direction Direction = kestrune::Direction::Down;
    int Tier = 0;
};

// What the player takes into battle. Only the decks are stored; runes and layout last for the run.
class UserStageProfile {
public:
    int DeckSize() const;
    void SetDeckSize(int slotCount) { _deckSize = slotCount; }

    // The one in use under the chosen runes. `Count` marks an empty slot, as does a slot beyond its end.
    std::vector<TrapType>& Deck() {
        return _difficultyState[DifficultyType::Trinity] ? TrinityDeck : NormalDeck;
    }
    // Nothing when the deck is full.
    void AddTrap(TrapType type);
    void ClearTrap() { Deck().clear(); }

    // Takes up the runes that were last chosen for the stage, and remembers them for the selected stage.
    void LoadDifficulty(std::string_view uniqueID);
    void SaveDifficulty();
    // The factor that the chosen runes put on experience.
    float CalcExpRatio() const;

    void Describe(Fields& fields);
    // Reading has turned a stranger in a deck into `Count` already.
    void Sanitize() {}

    std::vector<TrapType> NormalDeck;
    std::vector<TrapType> TrinityDeck;
    ConsumableTrapType ConsumableDeck = ConsumableTrapType::Count;

    DifficultyState _difficultyState;
    // What the player had built when the last battle began.
    std::optional<std::vector<TrapInstallInfo>> TrapInstallInfos;

private:
    int _deckSize = 5;
    OrderedMap<std::string, DifficultyState> _savedDifficultyState;
};

} // namespace kestrune
