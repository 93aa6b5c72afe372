#pragma once

#include "engine/scene/Object.h"

#include <string_view>

namespace kestrune {

// The stage map, from which every battle starts. For now it offers the first stage alone.
class StageManager : public Component {
public:
    void Describe(Fields& fields) override;

    // While it holds, the map shows every unlocked stage at once, without revealing them one by one.
    static bool IsFirstRun() { return _isFirstRun; }
    static void SetFirstRun() { _isFirstRun = true; }

    // Chooses the stage, remembers it as the last one played, saves, and goes into the battle.
    void OnClickStageButton(std::string_view stageID);
    void OnClickFirstStage() { OnClickStageButton(FirstStageID); }

private:
    static constexpr std::string_view FirstStageID = "FirstBlood";
    static inline bool _isFirstRun = true;
};

} // namespace kestrune
