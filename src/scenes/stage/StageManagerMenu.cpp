/*
 * Connects the menu drawer and the cloud-save window to their actions. DescribeMenu registers the
 * handlers by name; most buttons play a sound and open a window if the scene has one, while the
 * hover handlers share a single helper that writes the title line. Links are read from the
 * configuration and pass through one check before the desktop gets them. The cloud actions look at
 * the stored slots first and ask for confirmation before they overwrite a save or restore a
 * backup.
 */
#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "core/profile/UserProfile.h"
#include "core/services/CloudManager.h"
#include "core/services/LeaderboardManager.h"
#include "core/text/TextManager.h"
#include "core/utility/Utility.h"
#include "engine/controls/Toggle.h"
#include "engine/data/Resources.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/text/TextMesh.h"
#include "platform/base/Log.h"
#include "scenes/stage/StageManager.h"
#include "scenes/stage/windows/DownloadedMapWindow.h"
#include "scenes/stage/windows/LeaderboardWindow.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/ProtipWindow.h"
#include "ui/windows/mastery/UpgradeWindow.h"
#include "ui/windows/options/OptionsMenu.h"

#include <string>

namespace kestrune {
namespace {

using SaveSlotType = CloudManager::SaveSlotType;

constexpr std::string_view MenuSound = "metal_lock";
// What the buttons that lead nowhere on this system still sound like.
constexpr std::string_view DeadEndSound = "Dart_hit_1";
// Loaded once a backup has been restored.
constexpr std::string_view CloudImportScene = "CloudImport";
// The box that asks before the community page opens; and the one that compares two amounts of experience.
constexpr Vector2 CommunityBoxSize{370.0f, 130.0f};
// Shared by the overwrite and the restore box, whose questions each hold two amounts.
constexpr int CloudBoxWidth = 400;
constexpr int CloudBoxHeight = 160;

// The addresses that the game opens, kept apart from the code so that a release can point them elsewhere.
struct LinkSettings {
    std::string socialPage;
    std::string storePage;
    std::string sequelStorePage;
    // This game's page on the other store, for a build made for that store.
    std::string alternativeStorePage;

    // Ties each key of the configuration to its member; a key renamed here must be renamed in the
    // configuration too.
    void Describe(Fields& fields) {
        fields.Add("socialPage", socialPage);
        fields.Add("storePage", storePage);
        fields.Add("sequelStorePage", sequelStorePage);
        fields.Add("alternativeStorePage", alternativeStorePage);
    }
};

// Read at each use: a link is followed rarely, and a test may lay another file over the assets.
LinkSettings ReadLinks() {
    return Resources::Read<LinkSettings>("Config/Links");
}

// Both schemes serve as the prefix to test and, by their length, to tell a bare scheme from a real
// address.
constexpr std::string_view SecureWebScheme = "https://";
// The software centre's own scheme, as the store pages of the desktop are opened.
constexpr std::string_view StoreScheme = "appstream://";

// A box with a single close button and no action. It is returned so that a caller can resize it,
// and callers test it for null first.
MessageBox* ShowNotice(std::string_view key) {
    return MessageBox::CreateMessageBox(TextManager::GetLocalizedText(key), nullptr, "@UI_Close", nullptr);
}

std::string Amount(int value) {
    return Utility::IntToFormattedString(value);
}

} // namespace

// The handlers are registered under plain strings, so renaming a method does not rename its entry;
// whatever refers to a handler by its string depends on that text staying the same.
void StageManager::DescribeMenu(Fields& fields) {
    fields.Add("_leaderboardWindow", _leaderboardWindow);
    fields.AddHandler<&StageManager::OnClickUpgradeButton>("OnClickUpgradeButton", *this);
    fields.AddHandler<&StageManager::OnClickOptionButton>("OnClickOptionButton", *this);
    fields.AddHandler<&StageManager::OnClickHelpButton>("OnClickHelpButton", *this);
    fields.AddHandler<&StageManager::OnClickEncyclopediaButton>("OnClickEncyclopediaButton", *this);
    fields.AddHandler<&StageManager::OnClickAchievementsButton>("OnClickAchievementsButton", *this);
    fields.AddHandler<&StageManager::OnClickInfoButton>("OnClickInfoButton", *this);
    fields.AddHandler<&StageManager::OnClickCloudSaveButton>("OnClickCloudSaveButton", *this);
    fields.AddHandler<&StageManager::OnClickLeaderboardButton>("OnClickLeaderboardButton", *this);
    fields.AddHandler<&StageManager::OnClickFacebookButton>("OnClickFacebookButton", *this);
    fields.AddHandler<&StageManager::OnClickMapEditorButton>("OnClickMapEditorButton", *this);
    fields.AddHandler<&StageManager::OnClickDownloadedMapButton>("OnClickDownloadedMapButton", *this);
    fields.AddHandler<&StageManager::OnToggleMuteButton>("OnToggleMuteButton", *this);
    // One handler per button serves both the arrival and the departure of the pointer; see
    // ToggleHoverText.
    fields.AddHandler<&StageManager::OnToggleHoverUpgradeButton>("OnToggleHoverUpgradeButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverGreenlightButton>("OnToggleHoverGreenlightButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverOptionsButton>("OnToggleHoverOptionsButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverHelpButton>("OnToggleHoverHelpButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverEncyclopediaButton>("OnToggleHoverEncyclopediaButton",
                                                                      *this);
    fields.AddHandler<&StageManager::OnToggleHoverQuitButton>("OnToggleHoverQuitButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverDownloadedMapButton>("OnToggleHoverDownloadedMapButton",
                                                                       *this);
    fields.AddHandler<&StageManager::OnToggleHoverMapEditorButton>("OnToggleHoverMapEditorButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverAchievementsButton>("OnToggleHoverAchievementsButton",
                                                                      *this);
    fields.AddHandler<&StageManager::OnToggleHoverLeaderboardButton>("OnToggleHoverLeaderboardButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverInfoButton>("OnToggleHoverInfoButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverCloudSaveButton>("OnToggleHoverCloudSaveButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverCreditsButton>("OnToggleHoverCreditsButton", *this);
    fields.AddHandler<&StageManager::OnToggleHoverFacebookButton>("OnToggleHoverFacebookButton", *this);
    // Only the window's own buttons are registered here. The answers to their questions,
    // CloudExport and OnClickRestoreYesButton, are handed to the message boxes directly.
    fields.AddHandler<&StageManager::OnClickCloudImport>("OnClickCloudImport", *this);
    fields.AddHandler<&StageManager::OnClickCloudExport>("OnClickCloudExport", *this);
    fields.AddHandler<&StageManager::OnClickRestoreBackup>("OnClickRestoreBackup", *this);
}

// The menu's buttons.

void StageManager::OnClickUpgradeButton() {
    Sound::Play(MenuSound);
    if (_upgradeWindow)
        _upgradeWindow->Show();
    // Explains mastery the first time only.
    TutorialManager::ShowTutorial(StandaloneTutorialType::TrapMastery);
    // The tip points at this button, so it has done its work once the button is pressed. The call
    // does no harm when the tip was never shown.
    HideTutorialTrapMasteryTip();
}

// The openers from here to the cloud-save one share a form: the sound always plays, and the window
// opens only if the scene has set it.
void StageManager::OnClickOptionButton() {
    Sound::Play(MenuSound);
    if (_optionsMenu)
        _optionsMenu->ShowWindow(true);
}

void StageManager::OnClickHelpButton() {
    Sound::Play(MenuSound);
    if (_helpMenu)
        _helpMenu->ShowWindow(true);
}

void StageManager::OnClickEncyclopediaButton() {
    Sound::Play(MenuSound);
    if (_encyclopedia)
        _encyclopedia->ShowWindow(true);
}

void StageManager::OnClickAchievementsButton() {
    Sound::Play(MenuSound);
    if (_achievementWindow)
        _achievementWindow->ShowWindow(true);
}

void StageManager::OnClickInfoButton() {
    Sound::Play(MenuSound);
    if (_infoWindow)
        _infoWindow->ShowWindow(true);
}

// Opens the window without asking whether the cloud can be reached; that is checked when the
// import button is pressed.
void StageManager::OnClickCloudSaveButton() {
    Sound::Play(MenuSound);
    if (_cloudSaveWindow)
        _cloudSaveWindow->ShowWindow(true);
}

// The board is requested from the service's manager. _leaderboardWindow is not touched here,
// though the back key closes it when it is visible.
void StageManager::OnClickLeaderboardButton() {
    Sound::Play(MenuSound);
    LeaderboardManager::ShowLeaderboard();
}

// Asks first and opens the page only on yes. OpenFacebookURL is static, so the box can call it
// even after this manager is gone.
void StageManager::OnClickFacebookButton() {
    Sound::Play(MenuSound);
    Sound::Play("awesome");
    MessageBox* const box =
        MessageBox::CreateMessageBox("@UI_Facebook", nullptr, "@UI_Yes", &OpenFacebookURL, "@UI_No", {});
    if (box) {
        // The box is resized only if its object carries a sliced sprite; otherwise it keeps the
        // size it was made with.
        if (auto* const background = box->Owner().Get<SlicedSprite>())
            background->SetSize(CommunityBoxSize);
    }
}

// The press is answered by a sound and nothing else.
void StageManager::OnClickMapEditorButton() {
    Sound::Play(DeadEndSound);
}

// Plays the same sound as the map editor's button, but does open the window where the scene has
// one.
void StageManager::OnClickDownloadedMapButton() {
    Sound::Play(DeadEndSound);
    if (_downloadedMapMenu)
        _downloadedMapMenu->Show();
}

// The sound is the options window's to change; the drawer hides this button on the desktop, where it would
// only repeat the window's two switches.
void StageManager::OnToggleMuteButton(Toggle& /*toggle*/) {}

// The hover texts.

void StageManager::ToggleHoverText(bool& isHovering, std::string_view text) {
    // The same call reports both enter and leave, so the flag tells them apart: the first call
    // turns it on and writes the text, the second turns it off and empties the line. Calls must
    // therefore come in pairs for each button. Leaving clears the line whatever stood in it, a
    // chosen stage's name included.
    isHovering = !isHovering;
    if (_titleText)
        _titleText->SetText(isHovering ? TextManager::GetText(text) : std::string());
}

// Each hover handler passes its own flag by reference, so the buttons' states do not mix; a new
// button needs a flag of its own.
void StageManager::OnToggleHoverUpgradeButton() {
    ToggleHoverText(_isHoveringOnUpgradeButton, "@UI_TrapMastery");
}

void StageManager::OnToggleHoverGreenlightButton() {
    // The one text here that is not written as an "@UI_" key.
    ToggleHoverText(_isHoveringOnGreenlightButton, "Twitter");
}

void StageManager::OnToggleHoverOptionsButton() {
    ToggleHoverText(_isHoveringOnOptionsButton, "@UI_Options");
}

void StageManager::OnToggleHoverHelpButton() {
    ToggleHoverText(_isHoveringOnHelpButton, "@UI_Help");
}

void StageManager::OnToggleHoverEncyclopediaButton() {
    ToggleHoverText(_isHoveringOnEncyclopediaButton, "@UI_Encyclopedia");
}

void StageManager::OnToggleHoverQuitButton() {
    ToggleHoverText(_isHoveringOnQuitButton, "@UI_Quit");
}

void StageManager::OnToggleHoverDownloadedMapButton() {
    ToggleHoverText(_isHoveringOnDownloadedMapButton, "@UI_DownloadedMap");
}

void StageManager::OnToggleHoverMapEditorButton() {
    ToggleHoverText(_isHoveringOnMapEditorButton, "@UI_MapEditor");
}

void StageManager::OnToggleHoverAchievementsButton() {
    ToggleHoverText(_isHoveringOnAchievementsButton, "@UI_Achievements");
}

void StageManager::OnToggleHoverLeaderboardButton() {
    ToggleHoverText(_isHoveringOnLeaderboardButton, "@UI_Leaderboard");
}

void StageManager::OnToggleHoverInfoButton() {
    ToggleHoverText(_isHoveringOnInfoButton, "@UI_Information");
}

void StageManager::OnToggleHoverCloudSaveButton() {
    ToggleHoverText(_isHoveringOnCloudSaveButton, "@UI_CloudSave");
}

void StageManager::OnToggleHoverCreditsButton() {
    ToggleHoverText(_isHoveringOnCreditsButton, "@UI_Credits");
}

void StageManager::OnToggleHoverFacebookButton() {
    // The hover text has its own key, apart from the "@UI_Facebook" question that the click shows.
    ToggleHoverText(_isHoveringOnFacebookButton, "@UI_Community");
}

// The links.

bool StageManager::OpenLinkAddress(std::string_view address) {
    const bool isSecureWeb = address.starts_with(SecureWebScheme) && address.size() > SecureWebScheme.size();
    const bool isStore = address.starts_with(StoreScheme) && address.size() > StoreScheme.size();
    if (isSecureWeb) {
        Application::OpenLink(address);
    } else if (isStore) {
        Application::OpenStorePage(address.substr(StoreScheme.size()));
    } else {
        // An empty address fails both tests and ends here too, so a link left out of the
        // configuration gives an error in the log and opens nothing.
        Log::Error("a link that is neither a secure web address nor a store's was not opened: " +
                   std::string(address));
        return false;
    }
    return true;
}

void StageManager::OpenFacebookURL() {
    // The settings are a temporary that lives until the end of this statement, long enough for the
    // string view made from it. Storing that view for later use would leave it dangling.
    OpenLinkAddress(ReadLinks().socialPage);
}

void StageManager::OpenReviewURL() {
    const LinkSettings links = ReadLinks();
    // The build decides which store the player is sent to; both addresses come from the same
    // configuration.
    OpenLinkAddress(GameConstants::BuildForOneStore ? links.alternativeStorePage : links.storePage);
}

void StageManager::OpenKestrune2URL() {
    OpenLinkAddress(ReadLinks().sequelStorePage);
}

// The cloud.

void StageManager::OnClickCloudImport() {
    // Checks in order: no cloud gives one notice, and a cloud with neither an automatic nor a
    // manual save gives another. Nothing is imported here; the choice is left to the window.
    Sound::Play(MenuSound);
    if (!CloudManager::IsCloudAvailable()) {
        ShowNotice("@UI_CloudSave_NotAvailable");
        return;
    }
    CloudManager::Init();
    // The slots are loaded only to learn whether they hold anything. Either one is enough, so a
    // player with just an automatic save still gets the window.
    const bool hasAuto = CloudManager::LoadSaveData(SaveSlotType::SlotAuto).has_value();
    const bool hasManual = CloudManager::LoadSaveData(SaveSlotType::SlotManual1).has_value();
    if ((hasAuto || hasManual) && _cloudImportWindow)
        _cloudImportWindow->ShowWindow(true);
    else
        ShowNotice("@UI_CloudSave_NoSaveDataExists");
}

// An empty manual slot is written at once, since nothing can be lost; a filled one is overwritten
// only after a yes.
void StageManager::OnClickCloudExport() {
    Sound::Play(MenuSound);
    CloudManager::Init();
    const std::optional<CloudManager::CloudSaveData> slot =
        CloudManager::LoadSaveData(SaveSlotType::SlotManual1);
    if (!slot) {
        CloudExport();
        return;
    }
    // The player's present experience comes first and the slot's second, and the translated text
    // has to name them in that order. With 900 here and 1500 in the slot, the question lets the
    // player see that the export would replace the larger amount.
    const std::string question = TextManager::Format(
        "@UI_CloudSave_Overwrite", Amount(UserProfile::GameProfile()->EXP()), Amount(slot->EXP));
    if (MessageBox* const box =
            MessageBox::CreateMessageBox(question, nullptr, "@UI_Yes", &CloudExport, "@UI_No", {}))
        box->ResizeTo(CloudBoxWidth, CloudBoxHeight);
}

// Writes to the same manual slot that OnClickCloudExport looked at; if one changes, the other must
// follow, or the question would describe a different save. It is static, so the box can call it
// without a live manager.
void StageManager::CloudExport() {
    CloudManager::Export(SaveSlotType::SlotManual1, true);
}

// Offers the backup with both amounts of experience, the present one first, or says that there is
// none. Either box gets the same size.
void StageManager::OnClickRestoreBackup() {
    Sound::Play(MenuSound);
    const std::optional<CloudManager::CloudSaveData> backup =
        CloudManager::LoadSaveData(SaveSlotType::SlotRestore);
    MessageBox* box = nullptr;
    if (backup) {
        const std::string question =
            TextManager::Format("@UI_CloudSave_ConfirmRestoration", Amount(UserProfile::GameProfile()->EXP()),
                                Amount(backup->EXP));
        // The yes action is a member call, unlike the export's, so it goes through a Ref that is
        // tested in case the scene has gone before the answer.
        Ref<StageManager> self = this;
        box = MessageBox::CreateMessageBox(question, nullptr, "@UI_Yes",
                                           [self] {
                                               if (self)
                                                   self->OnClickRestoreYesButton();
                                           },
                                           "@UI_No", {});
    } else {
        box = ShowNotice("@UI_CloudSave_NoBackupExists");
    }
    if (box)
        box->ResizeTo(CloudBoxWidth, CloudBoxHeight);
}

// A backup that cannot be read leaves everything as it is, with the cloud-save window still open.
void StageManager::OnClickRestoreYesButton() {
    // The import is given the slot, not the data loaded for the question. The scene changes only
    // when it reports success.
    if (CloudManager::Import(SaveSlotType::SlotRestore))
        SceneTransition::Transition(CloudImportScene);
}

} // namespace kestrune
