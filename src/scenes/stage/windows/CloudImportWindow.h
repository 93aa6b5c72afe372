#pragma once

#include "core/services/CloudManager.h"
#include "ui/windows/UIWindow.h"

#include <optional>

namespace kestrune {

class TextMesh;

// Brings the progress of a cloud slot onto this device, after a question that shows both amounts of
// experience. Both slots are read anew at every showing; the progress it replaces is kept as the local
// backup, from which the cloud-save window can bring it back.
class CloudImportWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;

    void OnClickAutoButton();
    void OnClickManualButton();
    void OnClickCancel();
    // The confirmations' answers.
    void OnClickAutoYesButton();
    void OnClickManualYesButton();

    const std::optional<CloudManager::CloudSaveData>& AutoData() const { return _autoData; }
    const std::optional<CloudManager::CloudSaveData>& ManualData() const { return _manualData; }

protected:
    void OnInitialize(bool isFirstTime) override;

private:
    using Slot = CloudManager::SaveSlotType;

    // Reads the slot and tells what it holds.
    static std::optional<CloudManager::CloudSaveData>
    ReadSlot(Slot slot, TextMesh* mesh, std::string_view dataKey, std::string_view emptyKey);
    void AskToImport(const std::optional<CloudManager::CloudSaveData>& data,
                     void (CloudImportWindow::*answer)());
    static void Import(Slot slot);

    Ref<TextMesh> _currentTextMesh;
    Ref<TextMesh> _autoTextMesh;
    Ref<TextMesh> _manualTextMesh;
    std::optional<CloudManager::CloudSaveData> _autoData;
    std::optional<CloudManager::CloudSaveData> _manualData;
};

} // namespace kestrune
