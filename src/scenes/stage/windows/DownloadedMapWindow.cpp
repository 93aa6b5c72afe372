#include "scenes/stage/windows/DownloadedMapWindow.h"

#include "scenes/stage/StageManager.h"

namespace kestrune {

void DownloadedMapWindow::Describe(Fields& fields) {
    fields.Add("_stageManager", _stageManager);
}

void DownloadedMapWindow::Show() {
    Owner().SetActive(true);
}

void DownloadedMapWindow::Hide() {
    Owner().SetActive(false);
}

void DownloadedMapWindow::OnClickButton(const StageData& data) {
    if (_stageManager)
        _stageManager->OnClickStageButton(data);
}

} // namespace kestrune
