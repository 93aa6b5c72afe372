#include "ui/windows/Tooltip.h"

#include "engine/drawing/SlicedSprite.h"
#include "engine/text/TextMesh.h"

namespace kestrune {

void Tooltip::Describe(Fields& fields) {
    fields.Add("_panel", _panel);
    fields.Add("_titleText", _titleText);
    fields.Add("_costText", _costText);
    fields.Add("_descText", _descText);
}

void Tooltip::Wake() {
    ViewIndex = 0;
}

int Tooltip::Show(std::string_view, std::string_view, Vector3, HAnchor, VAnchor, bool) {
    return -1;
}
int Tooltip::Show(TrapType, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(ConsumableTrapType, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const TrapTierData*, int, int, TrapType, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const WaveData&, int, bool, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const StageData*, MapPreview*, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const DifficultyData*, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const StageData*, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const UpgradeGroupData&, int, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const ConsumableUpgradeGroupData&, int, Vector3, HAnchor, VAnchor) {
    return -1;
}
int Tooltip::Show(const ScalableUpgradeData&, int, Vector3, HAnchor, VAnchor) {
    return -1;
}

bool Tooltip::Hide(int viewIndex) {
    if (viewIndex != _currentViewIndex || !IsVisible())
        return false;
    Owner().SetActive(false);
    return true;
}

bool Tooltip::ForceHide() {
    const bool wasVisible = IsVisible();
    Owner().SetActive(false);
    return wasVisible;
}

Vector2 Tooltip::PanelSize() const {
    return {};
}

Vector3 Tooltip::CalcPosition(Vector3 globalPosition) const {
    return globalPosition;
}

void Tooltip::ArrangePosition(Vector3, HAnchor, VAnchor) {}

std::string Tooltip::GetDesc(const UpgradeGroupData&, int) {
    return {};
}
std::string Tooltip::GetDesc(const ConsumableUpgradeGroupData&, int) {
    return {};
}
std::string Tooltip::GetDesc(const ScalableUpgradeData&, int) {
    return {};
}

} // namespace kestrune
