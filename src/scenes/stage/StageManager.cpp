#include "scenes/stage/StageManager.h"

#include "battle/tutorial/TutorialManager.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/AchievementManager.h"
#include "core/services/CloudManager.h"
#include "core/settings/OptionManager.h"
#include "engine/drawing/TiledSprite.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/online/GameServices.h"
#include "engine/scene/Template.h"
#include "engine/sound/Sound.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"
#include "scenes/stage/ExperienceBar.h"
#include "scenes/stage/Gembox.h"
#include "scenes/stage/StageButton.h"
#include "scenes/stage/StageMapCamera.h"
#include "scenes/stage/runes/DifficultyManager.h"
#include "scenes/stage/windows/DownloadedMapWindow.h"
#include "scenes/stage/windows/LeaderboardWindow.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/ProtipWindow.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/mastery/UpgradeWindow.h"
#include "ui/windows/options/OptionsMenu.h"

#include <cmath>

namespace kestrune {
namespace {

// The leaderboard button shows the picture of the game service that keeps the boards, here the game's own.
constexpr std::string_view LeaderboardButtonSprite = "menu_icon_leaderboard";
// The fewest runes of a best clear that counts towards clearing every stage with six runes.
constexpr int FewestRunesOfASixRuneClear = 6;

bool HasGems(const StageClearInfo* record) {
    return record && record->Gem > 0;
}

} // namespace

void StageManager::Describe(Fields& fields) {
    fields.Add("_stageButtonPrefab", _stageButtonPrefab);
    fields.Add("_stageLinePrefab", _stageLinePrefab);
    fields.Add("_mapTransform", _mapTransform);
    fields.Add("_stageTransform", _stageTransform);
    fields.Add("_difficultyManager", _difficultyManager);
    fields.Add("_upgradeWindow", _upgradeWindow);
    fields.Add("_optionsMenu", _optionsMenu);
    fields.Add("_helpMenu", _helpMenu);
    fields.Add("_encyclopedia", _encyclopedia);
    fields.Add("_achievementWindow", _achievementWindow);
    fields.Add("_cloudImportWindow", _cloudImportWindow);
    fields.Add("_downloadedMapMenu", _downloadedMapMenu);
    fields.Add("_infoWindow", _infoWindow);
    fields.Add("_cloudSaveWindow", _cloudSaveWindow);
    fields.Add("_EXPBar", _EXPBar);
    fields.Add("_gembox", _gembox);
    fields.Add("_levelText", _levelText);
    fields.Add("_titleText", _titleText);
    fields.Add("_tooltip", _tooltip);
    fields.Add("_transparentScreen", _transparentScreen);
    fields.Add("_quitButton", _quitButton);
    fields.Add("_downloadedMapButton", _downloadedMapButton);
    fields.Add("_steamButton", _steamButton);
    fields.Add("_mapCamera", _mapCamera);
    fields.Add("_lastStageCursor", _lastStageCursor);
    fields.Add("_tutorialTrapMasteryTip", _tutorialTrapMasteryTip);
    fields.Add("_tutorialSelectStageTip", _tutorialSelectStageTip);
    fields.Add("_leaderboardButtonSprites", _leaderboardButtonSprites);
    fields.AddHandler<&StageManager::OnClickQuitButton>("OnClickQuitButton", *this);
    fields.AddHandler<&StageManager::OnClickLevelIndicator>("OnClickLevelIndicator", *this);
    fields.AddHandler<&StageManager::OnClickCreditsButton>("OnClickCreditsButton", *this);
    DescribeMenu(fields);
}

void StageManager::Start() {
    OptionManager::Init();
    DataManager::Init();
    UserProfile::Init();
    UserProfile::StageProfile()->TrapInstallInfos.reset();

    _lastStageData = UserProfile::SelectedStageData;
    const std::string& lastPlayed = UserProfile::GameProfile()->LastPlayedStageID;
    if (!_lastStageData && !lastPlayed.empty())
        _lastStageData = DataManager::GetStageData(lastPlayed);
    UserProfile::SelectedStageData = nullptr;
    UserProfile::EditingMapName.clear();
    UserProfile::ForceMasteryLevel = 0;

    // The title mutes the effects of its demonstration; only the player's own setting keeps them muted.
    if (Sound::AreEffectsMuted() && Preferences::GetInt(OptionManager::MuteSFXKey, 0) == 0) {
        Sound::StopEffects();
        Sound::SetEffectsMuted(false);
    }
    Sound::SetIgnoreSceneLoad(false);
    Sound::SetEffectPitch(1.0f);
    Sound::SetMusicVolume(OptionManager::VolumeBGM());

    if (_gembox)
        _gembox->RefreshGemCount();
    SetLeaderboardView();
    PlaceStages();
    UpdateEXP();
    TutorialManager::ShowTutorial(TutorialType::PickFirstBlood);
    CheckAlphaBuildGameCompletion();

    // The back key is the way to the quit box; no gallery of downloaded maps and no store are reached from
    // the map on this system.
    for (const Ref<Object>& button : {_quitButton, _downloadedMapButton, _steamButton}) {
        if (button)
            button->SetActive(false);
    }
    for (const Ref<Sprite>& sprite : _leaderboardButtonSprites) {
        if (sprite)
            sprite->SetPicture(LeaderboardButtonSprite);
    }
    UpdateCloudAutoSlot();
    CheckKestrune2ReleaseNotice();
}

// The game service shows its leaderboards in the map's own window, for as long as this map exists.
void StageManager::SetLeaderboardView() {
    Ref<LeaderboardWindow> window = _leaderboardWindow;
    GameServices::Get().SetLeaderboardView([window](GameServices::LeaderboardRequest request) {
        if (window)
            window->Open(std::move(request));
        else if (request.onClose)
            request.onClose();
    });
}

void StageManager::UpdateCloudAutoSlot() {
    if (!CloudManager::IsCloudAvailable())
        return;
    // A cloud that fails now is tried again at the next arrival; the map must open regardless.
    try {
        CloudManager::UpdateAutoSlot();
    } catch (const std::exception& error) {
        Log::Debug(std::string("the automatic cloud slot was not written: ") + error.what());
    }
}

void StageManager::PlaceStages() {
    _stageButtons.clear();
    bool isAllCleared = true;
    bool isAllClearedWithSixRunes = true;
    const UserGameProfile& profile = *UserProfile::GameProfile();
    for (const StageData& data : DataManager::GetStageDatas()) {
        if (!data.Released)
            continue;
        const StageClearInfo* const record = profile.GetStageClearInfo(data.UniqueID);
        if (!HasGems(record))
            isAllCleared = false;
        if (!record || record->ClearRuneCount < FewestRunesOfASixRuneClear)
            isAllClearedWithSixRunes = false;
        if (!IsVisibleAtStart(data) || (!_isFirstRun && !data.AlreadyDisplayed))
            continue;

        if (const StageData* const prerequisite =
                data.Prerequisite.empty() ? nullptr : DataManager::GetStageData(data.Prerequisite))
            MakeLine(data, *prerequisite);
        MakeButton(data);
        if (&data == _lastStageData && _lastStageCursor) {
            _lastStageCursor->SetActive(true);
            _lastStageCursor->SetLocalPosition({data.IconPosition[0], data.IconPosition[1]});
        }
    }
    AwardCampaignCompletion(isAllCleared, isAllClearedWithSixRunes);
}

void StageManager::AwardCampaignCompletion(bool isAllCleared, bool isAllClearedWithSixRunes) {
    if (isAllCleared)
        AchievementManager::SetAchievement(AchievementType::AllClear);
    if (isAllClearedWithSixRunes)
        AchievementManager::SetAchievement(AchievementType::AllClear6Runes);
}

bool StageManager::PassesRequirements(const StageData& data) {
    if (!data.Released)
        return false;
    const UserGameProfile& profile = *UserProfile::GameProfile();
    // A stage once cleared stays open, even when its prerequisite has lost its gems.
    if (!data.Prerequisite.empty() && !HasGems(profile.GetStageClearInfo(data.UniqueID)) &&
        !HasGems(profile.GetStageClearInfo(data.Prerequisite)))
        return false;
    return data.SpecialRequirement.empty() ||
           HasGems(profile.GetCustomStageClearInfo(data.SpecialRequirement));
}

bool StageManager::IsVisibleAtStart(const StageData& data) {
    if (!PassesRequirements(data))
        return false;
    if (data.UniqueID == FirstStageID) {
        return TutorialManager::TutorialCursor() != TutorialType::None;
    }
    return true;
}

bool StageManager::IsRevealable(const StageData& data) {
    if (!PassesRequirements(data))
        return false;
    if (!data.Prerequisite.empty())
        return true;
    // A stage without a prerequisite shows through the reveal only as the tutorial's first step; any other
    // one is placed by a start that places everything.
    if (data.UniqueID != FirstStageID)
        return false;
    return TutorialManager::TutorialCursor() == TutorialType::PickFirstBlood;
}

StageButton& StageManager::MakeButton(const StageData& data) {
    Object& object = _stageButtonPrefab->Instantiate(_stageTransform.Get());
    // The camera takes a press on an object of this name for a press on the map, and playthroughs find it.
    object.SetName("StageButton_" + data.UniqueID);
    StageButton& button = *object.Get<StageButton>();
    button.Init(data, this);
    // Marked as soon as the button exists, so that a scene left in the middle of a reveal never leaves the
    // stage neither placed nor revealed.
    data.AlreadyDisplayed = true;
    // Where the tutorial's highlight points, also for a button that the reveal makes.
    if (data.UniqueID == FirstStageID)
        TutorialManager::FirstStageButton = &object;
    _stageButtons.emplace_back(&button);
    return button;
}

Object& StageManager::MakeLine(const StageData& data, const StageData& prerequisite) {
    constexpr float IconFoot = 0.08f;
    constexpr int LineOverlap = 4;
    const float x1 = data.IconPosition[0];
    const float y1 = data.IconPosition[1];
    const float dx = prerequisite.IconPosition[0] - x1;
    const float dy = prerequisite.IconPosition[1] - y1;
    Object& line = _stageLinePrefab->Instantiate(_mapTransform.Get());
    line.SetName("StageLine_" + data.UniqueID);
    line.SetLocalScale(1.0f);
    line.SetLocalPosition({x1 + dx / 2.0f, y1 - IconFoot + dy / 2.0f}, 0.0f);
    line.SetLocalRotation(std::atan2(dy, dx) * RadiansToDegrees - 90.0f);
    if (auto* const sprite = line.Get<TiledSprite>()) {
        const int length = static_cast<int>(std::sqrt(dx * dx + dy * dy) * PixelsPerUnit) + LineOverlap;
        sprite->SetSize({sprite->Size().x, static_cast<float>(length)});
    }
    return line;
}

void StageManager::Update() {
    if (Input::IsKeyDown(KeyCode::Escape))
        OnBackKey();
    // Every touch in its "began" phase closes the level's tooltip, and so does a mouse press, without which
    // nothing would ever close it under a mouse.
    bool isNewPress = Input::IsButtonDown();
    for (const Touch& touch : Input::Touches())
        isNewPress = isNewPress || touch.phase == TouchPhase::Began;
    if (isNewPress)
        HideLevelIndicatorInfo();
}

void StageManager::SetStageIconTitleVisibility(bool visibility) {
    if (visibility == _isStageIconTitleVisible)
        return;
    _isStageIconTitleVisible = visibility;
    for (const Ref<StageButton>& button : _stageButtons) {
        if (!button)
            continue;
        if (visibility)
            button->ShowTitle();
        else
            button->HideTitle();
    }
}

void StageManager::FocusOn(const StageData& data) {
    if (!_mapCamera)
        return;
    _mapCamera->ZoomCameraTo(FocusZoom);
    _mapCamera->PanCameraTo({-FocusZoom * data.IconPosition[0], -FocusZoom * data.IconPosition[1]});
}

} // namespace kestrune
