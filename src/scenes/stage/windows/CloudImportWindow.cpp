/*
 * Shows the player's experience beside that of the automatic and the manual cloud slot, and
 * imports the one chosen. Each opening reads both slots and keeps the results, which the two
 * buttons later use for their question. A yes in the message box comes back through a member
 * function pointer to the handler of that slot, which starts the import and leaves for the import
 * scene.
 */
#include "scenes/stage/windows/CloudImportWindow.h"

#include "core/profile/UserProfile.h"
#include "core/text/TextManager.h"
#include "core/utility/Utility.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"

namespace kestrune {
namespace {

constexpr std::string_view ClickSound = "metal_lock";
constexpr std::string_view ImportScene = "CloudImport";
// The question shows two amounts and needs the room.
constexpr int QuestionWidth = 400;
constexpr int QuestionHeight = 160;

// Counts as 0 while no profile is loaded, so the texts can still be filled in.
int CurrentEXP() {
    const UserGameProfile* const profile = UserProfile::GameProfile();
    return profile ? profile->EXP() : 0;
}

} // namespace

void CloudImportWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_currentTextMesh", _currentTextMesh);
    fields.Add("_autoTextMesh", _autoTextMesh);
    fields.Add("_manualTextMesh", _manualTextMesh);
    fields.AddHandler<&CloudImportWindow::OnClickAutoButton>("OnClickAutoButton", *this);
    fields.AddHandler<&CloudImportWindow::OnClickManualButton>("OnClickManualButton", *this);
    fields.AddHandler<&CloudImportWindow::OnClickCancel>("OnClickCancel", *this);
}

// Runs in full at every showing, not just the first, since both the profile and the slots may have
// changed in between.
void CloudImportWindow::OnInitialize(bool /*isFirstTime*/) {
    if (_currentTextMesh)
        _currentTextMesh->SetText(
            TextManager::Format("@UI_CloudSave_CurrentXP", Utility::IntToFormattedString(CurrentEXP())));
    _autoData = ReadSlot(Slot::SlotAuto, _autoTextMesh.Get(), "@UI_CloudSave_SlotData_Auto",
                         "@UI_CloudSave_SlotEmpty_Auto");
    _manualData = ReadSlot(Slot::SlotManual1, _manualTextMesh.Get(), "@UI_CloudSave_SlotData_Manual",
                           "@UI_CloudSave_SlotEmpty_Manual");
}

std::optional<CloudManager::CloudSaveData>
CloudImportWindow::ReadSlot(Slot slot, TextMesh* mesh, std::string_view dataKey, std::string_view emptyKey) {
    // Loaded whether or not there is a mesh to show it: the result also decides if the slot's
    // button has anything to offer.
    std::optional<CloudManager::CloudSaveData> data = CloudManager::LoadSaveData(slot);
    if (mesh) {
        mesh->SetText(data ? TextManager::Format(dataKey, Utility::IntToFormattedString(data->EXP))
                           : TextManager::GetLocalizedText(emptyKey));
    }
    return data;
}

void CloudImportWindow::OnClickAutoButton() {
    Sound::Play(ClickSound);
    AskToImport(_autoData, &CloudImportWindow::OnClickAutoYesButton);
}

void CloudImportWindow::OnClickManualButton() {
    Sound::Play(ClickSound);
    AskToImport(_manualData, &CloudImportWindow::OnClickManualYesButton);
}

void CloudImportWindow::OnClickCancel() {
    Sound::Play(ClickSound);
    HideWindow();
}

void CloudImportWindow::OnClickAutoYesButton() {
    Sound::Play(ClickSound);
    Import(Slot::SlotAuto);
}

void CloudImportWindow::OnClickManualYesButton() {
    Sound::Play(ClickSound);
    Import(Slot::SlotManual1);
}

// The handler to call on a yes is passed in, so both slots share one question. For an empty slot
// the click makes its sound and nothing more happens. The player's own experience is read again
// here, while the slot's amount is the one read at the opening.
void CloudImportWindow::AskToImport(const std::optional<CloudManager::CloudSaveData>& data,
                                    void (CloudImportWindow::*answer)()) {
    if (!data)
        return;
    const std::string question =
        TextManager::Format("@UI_CloudSave_ConfirmImport", Utility::IntToFormattedString(CurrentEXP()),
                            Utility::IntToFormattedString(data->EXP));
    // The window may be gone by the time of the answer; the box holds it by a reference that tells.
    Ref<CloudImportWindow> window = this;
    MessageBox* const box = MessageBox::CreateMessageBox(
        question, nullptr, "@UI_Yes",
        [window, answer] {
            if (window)
                (window.Get()->*answer)();
        },
        "@UI_No", nullptr);
    box->ResizeTo(QuestionWidth, QuestionHeight);
}

void CloudImportWindow::Import(Slot slot) {
    // Only what was read is kept aside; the profile itself changes in the scene that follows.
    if (!CloudManager::Import(slot))
        return;
    // Has to come before the scene change, while the profile still holds the progress about to be
    // replaced.
    CloudManager::BackupCurrentProgress();
    SceneTransition::Transition(ImportScene);
}

} // namespace kestrune
