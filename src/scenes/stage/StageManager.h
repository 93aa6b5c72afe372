#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrune {

class DifficultyManager;
class DownloadedMapWindow;
class ExperienceBar;
class Gembox;
class LeaderboardWindow;
class MessageBox;
class OptionsMenu;
class ProtipWindow;
class Sprite;
class StageButton;
class StageMapCamera;
class Template;
class TextMesh;
class Toggle;
class Tooltip;
class UIWindow;
class UpgradeWindow;
struct StageData;

// The scene "Stage", the hub of the campaign, from which every battle starts. Its start lays out one button
// per visible stage with a line to the stage it requires, replays the experience of the last battle, and then
// reveals the stages that became available since the last visit, one by one, with a camera flight to each.
// Its sources are by subject: the start and the frame, the reveal, the choices, and the experience.
class StageManager : public Component {
public:
    // The tutorial's first stage, which goes straight into battle while the tutorial waits for it.
    static constexpr std::string_view FirstStageID = "FirstBlood";
    // A chosen or revealed stage is centred at this zoom.
    static constexpr float FocusZoom = 1.5f;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // On the first arrival in a run, and after a cloud import, the map places every visible stage at once
    // and shows the experience without replaying it.
    static bool IsFirstRunPending() { return _isFirstRun; }
    static void SetFirstRun() { _isFirstRun = true; }
    // True until the end of the first start of the stage map in a run.
    static bool IsFirstRun() { return _isFirstStart; }

    // The stage buttons call it.
    void OnClickStageButton(const StageData& data);
    // Opens the quit box; the back key reaches it too.
    void OnClickQuitButton();
    // The camera asks for it every free frame.
    void SetStageIconTitleVisibility(bool visibility);
    // Fades to the credits; the ending message's close button leads there too.
    void OnClickCreditsButton();

    // The one-time notices of the start: the ending once the last stage has a record, the request to rate
    // the game, and the sequel's notice at the first start of a run of a player who has levelled up.
    void CheckAlphaBuildGameCompletion();
    void CheckKestrune2ReleaseNotice();
    // The game's community page and the store pages of this game and of its sequel, as the links of the
    // configuration name them.
    static void OpenFacebookURL();
    static void OpenReviewURL();
    static void OpenKestrune2URL();
    // Only a secure web address or a software centre's address is handed to the desktop; anything else is
    // refused with an error. Answers whether it was handed on.
    static bool OpenLinkAddress(std::string_view address);

    // The menu drawer's buttons.
    void OnClickUpgradeButton();
    void OnClickOptionButton();
    void OnClickHelpButton();
    void OnClickEncyclopediaButton();
    void OnClickAchievementsButton();
    void OnClickInfoButton();
    void OnClickCloudSaveButton();
    void OnClickLeaderboardButton();
    void OnClickFacebookButton();
    void OnClickMapEditorButton();
    void OnClickDownloadedMapButton();
    void OnToggleMuteButton(Toggle& toggle);

    // Each names its button in the title line while the pointer rests on it.
    void OnToggleHoverUpgradeButton();
    void OnToggleHoverGreenlightButton();
    void OnToggleHoverOptionsButton();
    void OnToggleHoverHelpButton();
    void OnToggleHoverEncyclopediaButton();
    void OnToggleHoverQuitButton();
    void OnToggleHoverDownloadedMapButton();
    void OnToggleHoverMapEditorButton();
    void OnToggleHoverAchievementsButton();
    void OnToggleHoverLeaderboardButton();
    void OnToggleHoverInfoButton();
    void OnToggleHoverCloudSaveButton();
    void OnToggleHoverCreditsButton();
    void OnToggleHoverFacebookButton();

    // The cloud-save window's controls.
    void OnClickCloudImport();
    void OnClickCloudExport();
    void OnClickRestoreBackup();
    // The confirmations' answers.
    static void CloudExport();
    void OnClickRestoreYesButton();

    void ShowTutorialTrapMasteryTip();
    void HideTutorialTrapMasteryTip();
    void ShowTutorialSelectStageTip();
    void HideTutorialSelectStageTip();

    // The experience of the last battle, then the reveal.
    void UpdateEXP();
    // The close action of every level-up box.
    void OnClickLevelUpMessage();
    // Bound to the level display; a new touch hides what it opened.
    void OnClickLevelIndicator();
    void HideLevelIndicatorInfo();

    // Whether the stage's button shows: on the start, and when revealing.
    static bool IsVisibleAtStart(const StageData& data);
    static bool IsRevealable(const StageData& data);

    const std::vector<Ref<StageButton>>& StageButtons() const { return _stageButtons; }
    bool IsWaitingForLevelupBox() const { return _waitingForLevelupBox; }
    int LevelTooltipIndex() const { return _levelTooltipIndex; }
    // While the experience replays nothing on the map can be pressed.
    bool IsMapBlocked() const { return _transparentScreen && _transparentScreen->IsActiveSelf(); }
    MessageBox* QuitMessageBox() const;

private:
    // Both tests but the first stage's rule.
    static bool PassesRequirements(const StageData& data);
    void PlaceStages();
    void UpdateCloudAutoSlot();
    void SetLeaderboardView();
    void AwardCampaignCompletion(bool isAllCleared, bool isAllClearedWithSixRunes);
    StageButton& MakeButton(const StageData& data);
    Object& MakeLine(const StageData& data, const StageData& prerequisite);
    void FocusOn(const StageData& data);
    void OnBackKey();
    void OpenRunePanel(const StageData& data);
    void ShowLevel(int level);
    void DescribeMenu(Fields& fields);
    void ToggleHoverText(bool& isHovering, std::string_view text);

    Routine Coroutine_ShowUnlockedStages();
    Routine Coroutine_ShowUnlockedStage(const StageData* data, const StageData* prerequisite);
    Routine Coroutine_ShowUnlockedStageLine(const StageData* data, const StageData* prerequisite);
    Routine Coroutine_ShowUnlockedStageIcon(const StageData* data);
    Routine Coroutine_FluctuateScale(Ref<Object> target);
    Routine Coroutine_FollowStageButton(Ref<Object> follower, std::string targetName, float xOffset,
                                        float yOffset);
    Routine Coroutine_UpdateEXP();

    const Template* _stageButtonPrefab = nullptr;
    const Template* _stageLinePrefab = nullptr;
    Ref<Object> _mapTransform;
    Ref<Object> _stageTransform;
    Ref<DifficultyManager> _difficultyManager;
    Ref<UpgradeWindow> _upgradeWindow;
    Ref<OptionsMenu> _optionsMenu;
    Ref<ProtipWindow> _helpMenu;
    Ref<UIWindow> _encyclopedia;
    Ref<UIWindow> _achievementWindow;
    Ref<UIWindow> _cloudImportWindow;
    Ref<DownloadedMapWindow> _downloadedMapMenu;
    Ref<UIWindow> _infoWindow;
    Ref<UIWindow> _cloudSaveWindow;
    Ref<ExperienceBar> _EXPBar;
    Ref<Gembox> _gembox;
    Ref<TextMesh> _levelText;
    Ref<TextMesh> _titleText;
    Ref<Tooltip> _tooltip;
    Ref<Object> _transparentScreen;
    Ref<Object> _quitButton;
    Ref<Object> _downloadedMapButton;
    // The PC store's button, where a scene has one.
    Ref<Object> _steamButton;
    Ref<StageMapCamera> _mapCamera;
    Ref<Object> _lastStageCursor;
    Ref<Object> _tutorialTrapMasteryTip;
    Ref<Object> _tutorialSelectStageTip;
    std::vector<Ref<Sprite>> _leaderboardButtonSprites;
    Ref<LeaderboardWindow> _leaderboardWindow;

    std::vector<Ref<StageButton>> _stageButtons;
    const StageData* _lastStageData = nullptr;
    const StageData* _stageData = nullptr;
    bool _runningCoroutineUnlockedStageIcon = false;
    bool _runningCoroutineUnlockedStageLine = false;
    Ref<MessageBox> _quitMessageBox;
    bool _isStageIconTitleVisible = false;
    bool _waitingForLevelupBox = false;
    int _levelTooltipIndex = -1;

    bool _isHoveringOnUpgradeButton = false;
    bool _isHoveringOnGreenlightButton = false;
    bool _isHoveringOnOptionsButton = false;
    bool _isHoveringOnHelpButton = false;
    bool _isHoveringOnEncyclopediaButton = false;
    bool _isHoveringOnQuitButton = false;
    bool _isHoveringOnDownloadedMapButton = false;
    bool _isHoveringOnMapEditorButton = false;
    bool _isHoveringOnAchievementsButton = false;
    bool _isHoveringOnLeaderboardButton = false;
    bool _isHoveringOnInfoButton = false;
    bool _isHoveringOnCloudSaveButton = false;
    bool _isHoveringOnCreditsButton = false;
    bool _isHoveringOnFacebookButton = false;

    static inline bool _isFirstRun = true;
    static inline bool _isFirstStart = true;
};

} // namespace kestrune
