#include "scenes/stage/windows/StageInfoPanel.h"

#include "core/data/CampaignData.h"
#include "engine/text/TextMesh.h"

namespace kestrune {

void StageInfoPanel::Describe(Fields& fields) {
    fields.Add("_stageNameMesh", _stageNameMesh);
}

void StageInfoPanel::Init(const StageData& data) {
    // A localised text resolves the key itself.
    if (_stageNameMesh)
        _stageNameMesh->SetText(data.Name);
}

} // namespace kestrune
