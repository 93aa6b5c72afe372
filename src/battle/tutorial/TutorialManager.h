#pragma once

#include "core/profile/UserGameProfile.h"
#include "core/types/TrapTypes.h"
#include "engine/scene/Ref.h"

namespace kestrune {

class Object;
class TutorialHighlight;
class TutorialMessageBox;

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

// Guides the player through the first stage step by step, and explains later features the first time they
// appear. Only static state: it outlives every scene. Steps never advance by themselves; the parts of the
// game that see the player act hide the step they complete, and a hidden step shows its successor at once.
class TutorialManager {
    // Declared first, so that the read-only views below can name them.
    static inline bool _IsWatchingTutorial = false;
    static inline bool _allowBuild = false;
    static inline TrapType _allowedTrapType = TrapType::Count;
    static inline bool _allowConsumable = false;
    static inline bool _allowScroll = false;
    static inline bool _checkingSkip = false;

public:
    TutorialManager() = delete;

    // `Count` until it has been taken from the profile.
    static inline TutorialType CurrentTutorialIndex = TutorialType::Count;
    // The explanation whose window is open, `Count` for none.
    static inline StandaloneTutorialType CurrentStandaloneTutorial = StandaloneTutorialType::Count;

    // The current step, taken from the profile the first time.
    static TutorialType TutorialCursor();
    // Takes the step from the profile anew, after that has been replaced.
    static void RefreshTutorialCursor();
    // Back to before the first step, after the progress has been wiped.
    static void Reset();
    // A scene is left: a step that was still showing there is shown again later.
    static void OnSceneChange();

    // Shows the step under `parentTransform`, or at the top of the scene, if it is the next one.
    static void ShowTutorial(TutorialType step, Object* parentTransform = nullptr);
    // Ends the step if it is the current one, and shows its successor under the same parent; without one,
    // under the parent the ended step had. True when the step was current.
    static bool HideTutorial(TutorialType step, Object* parentTransform = nullptr);
    static void ShowTutorial(StandaloneTutorialType explanation, Object* parentTransform = nullptr);
    static bool HideTutorial(StandaloneTutorialType explanation, Object* parentTransform = nullptr);

    // Asks whether to skip the rest of the first stage's steps.
    static void CheckSkipTutorial();
    static void SkipTutorial();
    static void CancelSkipTutorial();

    // The input gates of the step being watched; they apply only while `IsWatchingTutorial` holds.
    static inline const bool& IsWatchingTutorial = _IsWatchingTutorial;
    static inline const bool& AllowBuild = _allowBuild;
    static inline const TrapType& AllowedTrapType = _allowedTrapType;
    static inline const bool& AllowConsumable = _allowConsumable;
    static inline const bool& AllowScroll = _allowScroll;
    static inline const bool& CheckingSkip = _checkingSkip;

    // The overlay and the message box of the current step; null when it has none.
    static TutorialHighlight* Highlight() { return _highlight.Get(); }
    static TutorialMessageBox* MessageBox() { return _messageBox.Get(); }
    // True while an overlay is on screen, which then takes the back key for itself.
    static bool HasHighlight();
    // Makes the current step's overlay anew, after the screen has changed its shape.
    static void RemakeHighlight();

    // The control that the current build step points at: the first stage's button on the stage map, the
    // ring's button of the step's trap in battle.
    static inline Ref<Object> FirstStageButton;

private:
    static void BuildStep(TutorialType step, Object* parent);
    static void MakeHighlight(TutorialType step, Object* parent);
    static void ShowWindowStep(TutorialType step, Object* parent);
    static void DestroyStepObjects();
    static void OnHide(Object* parent);
    static void TurnOffGates();

    static inline Ref<TutorialHighlight> _highlight;
    static inline Ref<TutorialMessageBox> _messageBox;
    // Where the current step was shown, for a successor shown by a caller that names no parent.
    static inline Ref<Object> _parent;
};

} // namespace kestrune
