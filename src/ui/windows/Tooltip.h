#pragma once

#include "core/data/UpgradeData.h"
#include "core/types/TrapTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace kestrune {

class MapPreview;
class SlicedSprite;
class TextMesh;
struct ConsumableTrapData;
struct DifficultyData;
struct StageData;
struct TrapData;
struct TrapTierData;
struct WaveData;

enum class TooltipHorizontalAnchorType { Left, Center, Right };
enum class TooltipVerticalAnchorType { Top, Middle, Bottom };

// The panel that explains what the pointer rests on. Each Show fills the title, cost and description from the
// game data, sizes the panel to its text and keeps it on the screen; it answers a view index, so that a
// caller hides only what it showed itself, or -1 when its record is missing and nothing was shown.
class Tooltip : public Component {
public:
    using HAnchor = TooltipHorizontalAnchorType;
    using VAnchor = TooltipVerticalAnchorType;

    // The next view index; set back to 0 whenever a tooltip is made.
    static inline int ViewIndex = 0;

    void Describe(Fields& fields) override;
    void Wake() override;

    int Show(std::string_view title, std::string_view text, Vector3 globalPosition, HAnchor hAnchor,
             VAnchor vAnchor, bool autoWidth);
    int Show(TrapType type, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor);
    int Show(ConsumableTrapType type, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor);
    // `data` null is the rally button.
    int Show(const TrapTierData* data, int price, int tierIndex, TrapType type, Vector3 globalPosition,
             HAnchor hAnchor, VAnchor vAnchor);
    int Show(const WaveData& waveData, int waveIndex, bool isBlinking, Vector3 globalPosition,
             HAnchor hAnchor, VAnchor vAnchor);
    int Show(const StageData* data, MapPreview* mapPreview, Vector3 globalPosition, HAnchor hAnchor,
             VAnchor vAnchor);
    int Show(const DifficultyData* data, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor);
    int Show(const StageData* data, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor);
    int Show(const UpgradeGroupData& upgradeGroupData, int level, Vector3 globalPosition, HAnchor hAnchor,
             VAnchor vAnchor);
    int Show(const ConsumableUpgradeGroupData& upgradeGroupData, int level, Vector3 globalPosition,
             HAnchor hAnchor, VAnchor vAnchor);
    int Show(const ScalableUpgradeData& upgradeData, int level, Vector3 globalPosition, HAnchor hAnchor,
             VAnchor vAnchor);

    // Hides the tooltip only while it shows that view.
    bool Hide(int viewIndex);
    // Answers whether it was visible.
    bool ForceHide();
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    int CurrentViewIndex() const { return _currentViewIndex; }
    // In world units.
    Vector2 PanelSize() const;

    Vector3 CalcPosition(Vector3 globalPosition) const;
    // Sizes the panel to its texts, then places it beside the point and on the screen.
    void ArrangePosition(Vector3 basePosition, HAnchor hAnchor, VAnchor vAnchor);
    // Only the sizing, for a caller that places the panel itself.
    void FitToText();
    // The widest, in units, that a width sized to the text may make the panel, so that a caller can keep two
    // panels apart; 0 leaves the usual limit. Applies from the next sizing on; a title that is wider still
    // widens the panel.
    void SetWidthLimit(float units) { _widthLimit = units; }
    float WidthLimit() const { return _widthLimit; }

    // The mastery texts, also shown by the mastery window in a panel of its own. Empty when the kind has no
    // record.
    static std::string GetDesc(const UpgradeGroupData& group, int level);
    static std::string GetDesc(const ConsumableUpgradeGroupData& group, int level);
    static std::string GetDesc(const ScalableUpgradeData& data, int level);

private:
    // The first steps of every Show: a new view, the point, the texts. An empty cost hides the cost.
    int Begin(bool isNewView, Vector3 globalPosition, std::string_view title, std::string_view cost,
              std::string_view desc);
    int Finish(Vector3 point, HAnchor hAnchor, VAnchor vAnchor);
    void SetTitle(std::string_view title);

    Ref<SlicedSprite> _panel;
    Ref<TextMesh> _titleText;
    Ref<TextMesh> _costText;
    Ref<TextMesh> _descText;
    bool _autoWidth = false;
    float _widthLimit = 0.0f;
    int _currentViewIndex = -1;
    Vector3 _point;
};

// The texts that the tooltips show, also for tests; each looks its keys up in the current language.
namespace TooltipText {

std::string TrapDesc(const TrapData& data);
std::string ConsumableDesc(const ConsumableTrapData& data);
std::string TierDesc(const TrapTierData& data, int tierIndex, TrapType type);
std::string WaveTitle(const WaveData& waveData, int waveIndex);
std::string WaveList(const WaveData& waveData);
std::string StageDesc(const StageData& data);
// The stage's own description, then the cleared-rune line of its normal clear record.
std::string StageSummary(const StageData& data);

} // namespace TooltipText

} // namespace kestrune
