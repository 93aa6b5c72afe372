#pragma once

namespace kestrune {

// The steps of the tutorial in their order. The profile stores these values.
enum class TutorialType {
    None,
    PickFirstBlood,
    WelcomeMessage1,
    WelcomeMessage2,
    Portal,
    Gate,
    Life,
    OpenLoadOut_Trap,
    BlackScreen1,
    SelectTraps,
    CloseLoadOut_Trap,
    BuildTrap1,
    BuildTrap1_Cover,
    BuildTrap1_1,
    BuildTrap2,
    BuildTrap2_Cover,
    BuildTrap2_1,
    Start,
    Boulder,
    ConsumableDesc,
    SpawnerDesc,
    Count
};

// Guides the player through the first stage, step by step.
class TutorialManager {
public:
    TutorialManager() = delete;

    // `Count` until it has been taken from the profile.
    static inline TutorialType CurrentTutorialIndex = TutorialType::Count;

    // Takes the step from the profile anew, after that has been replaced.
    static void RefreshTutorialCursor();
};

} // namespace kestrune
