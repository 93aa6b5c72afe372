/*
 * Connects the buttons of windows that hold no content of their own: closing stays with the
 * window, and the other presses are passed on to the stage map. Each Describe calls its parent's
 * first, so the derived windows keep the "HideWindow" handler. The stage map is looked up anew at
 * every press, and a press without one does nothing.
 */
#include "scenes/stage/windows/PlainWindows.h"

#include "engine/scene/World.h"
#include "scenes/stage/StageManager.h"

namespace kestrune {

void PlainWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.AddHandler<&PlainWindow::HideWindow>("HideWindow", *this);
}

StageManager* PlainWindow::StageMap() {
    // Looked up at the press only: the window and the stage map come from different files.
    const std::vector<StageManager*> managers = World::FindAll<StageManager>();
    // Should there be several, the first one found answers.
    return managers.empty() ? nullptr : managers.front();
}

void InfoWindow::Describe(Fields& fields) {
    PlainWindow::Describe(fields);
    fields.AddHandler<&InfoWindow::OnClickCreditsButton>("OnClickCreditsButton", *this);
}

void InfoWindow::OnClickCreditsButton() {
    if (StageManager* const stageMap = StageMap())
        stageMap->OnClickCreditsButton();
}

void CloudSaveWindow::Describe(Fields& fields) {
    // Without this call the window would lose its close handler.
    PlainWindow::Describe(fields);
    fields.AddHandler<&CloudSaveWindow::OnClickCloudExport>("OnClickCloudExport", *this);
    fields.AddHandler<&CloudSaveWindow::OnClickCloudImport>("OnClickCloudImport", *this);
    fields.AddHandler<&CloudSaveWindow::OnClickRestoreBackup>("OnClickRestoreBackup", *this);
}

void CloudSaveWindow::OnClickCloudExport() {
    if (StageManager* const stageMap = StageMap())
        stageMap->OnClickCloudExport();
}

void CloudSaveWindow::OnClickCloudImport() {
    if (StageManager* const stageMap = StageMap())
        stageMap->OnClickCloudImport();
}

void CloudSaveWindow::OnClickRestoreBackup() {
    if (StageManager* const stageMap = StageMap())
        stageMap->OnClickRestoreBackup();
}

} // namespace kestrune
