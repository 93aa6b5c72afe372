#pragma once

#include "core/profile/UserGameProfile.h"
#include "core/types/TrapTypes.h"
#include "engine/scene/Ref.h"

namespace kestrune {

class Object;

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

    // Shows a step's window under `parent`, or at the top of the scene. The windows themselves are not made
    // yet: a step only becomes the one that is shown.
    static void ShowTutorial(TutorialType type, Object* parent = nullptr) {
        (void)parent;
        ShownTutorial = type;
    }
    // The player has done what the step asks.
    static void HideTutorial(TutorialType type) {
        if (ShownTutorial == type)
            ShownTutorial = TutorialType::None;
    }
    static inline TutorialType ShownTutorial = TutorialType::None;

    static void ShowTutorial(StandaloneTutorialType type, Object* parent = nullptr) {
        (void)parent;
        ShownStandaloneTutorial = type;
    }
    static void HideTutorial(StandaloneTutorialType type) {
        if (ShownStandaloneTutorial == type)
            ShownStandaloneTutorial = StandaloneTutorialType::Count;
    }
    static inline StandaloneTutorialType ShownStandaloneTutorial = StandaloneTutorialType::Count;

    // The input gates of the step being watched; while none is, everything is allowed.
    static inline bool IsWatchingTutorial = false;
    static inline bool AllowBuild = true;
    static inline TrapType AllowedTrapType = TrapType::Count;
    static inline bool AllowConsumable = true;
    static inline bool AllowScroll = true;
    // The ring button that a step points at.
    static inline Ref<Object> FirstStageButton;
};

} // namespace kestrune
