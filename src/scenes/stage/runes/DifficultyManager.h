#pragma once

#include "core/types/CampaignTypes.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "ui/Tweens.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Hoverable;
class MapPreview;
class Sprite;
class TextMesh;
class Toggle;
class Tooltip;
struct StageData;

// The rune panel of the stage map: a board that drops on chains over a dimming cover, shows a stage with its
// map, gems and records, and lets the player switch the runes on and off before starting the battle. The
// choice lives in the profile's current rune state; the panel only edits it. DifficultyManager.cpp holds the
// opening, the toggles and the texts, DifficultyManagerMotions.cpp the drop, the rise and the small effects.
class DifficultyManager : public Component {
public:
    static constexpr float PreviewMaxWidth = 136.0f;
    static constexpr float PreviewMaxHeight = 87.0f;

    void Describe(Fields& fields) override;
    void Wake() override;
    // A panel switched off in the middle of a motion would otherwise stay blocked, or rest out of place.
    void OnDisable() override;

    // Opens the panel for the stage that the stage map has just selected; on an open panel it only lays out
    // the tooltips again.
    void Show(const StageData& data);
    void Hide();
    void OnClickStart();
    // The toggle has flipped already.
    void OnToggleButton(Toggle& toggle);
    void OnToggleHover(Hoverable& hover);

    bool IsMoving() const { return _isMoving; }
    bool IsEndlessEnabled() const { return _isEndlessEnabled; }

    // The rune a toggle switches: the part of its object's name after the first underscore.
    static std::optional<DifficultyType> RuneOf(const Object& toggle);
    // The record text, with the leaderboard's line when a rank is known.
    static std::string ClearInfoText(const StageData& data);
    static std::string ClearInfoText(const StageData& data, int rank, int entryCount);
    // The record text with a line of the leaderboard's between the two records.
    static std::string RecordText(const StageData& data, std::string_view place);
    // The decoration of the rank line while the leaderboard is asked: "@" at one of five places.
    static std::string WaitingDecoration(int counter);
    // The map preview's scale for a level of that many cells: as large as the budget allows, in whole pixels
    // a cell.
    static float PreviewScale(int width, int height);

private:
    void UpdateClearInfo(const StageData& data);
    void UpdateClearInfo(const StageData& data, int rank, int entryCount);
    void UpdateEXPRatio();
    void ShowBlackCover();
    void HideBlackCover();
    void ShowTooltips(const StageData& data, bool isBoardRaised);
    void ShowRunes();
    void PaintEndlessToggle();
    void SetRune(DifficultyType rune, bool isOn);
    void ColorExpByRuneCount();

    Routine Coroutine_GetRank(const StageData* data);
    Routine Coroutine_ShowDifficultyRune(DifficultyType rune);
    Routine Coroutine_ShowButton(Ref<Object> button);
    Routine Coroutine_RuneEnableEffect(DifficultyType rune);
    Routine Coroutine_Show();
    Routine Coroutine_Hide();
    Routine Coroutine_Flash();
    Routine Coroutine_FadeTo(Ref<Sprite> sprite, float targetAlpha, float duration);
    Routine Coroutine_Shake(float duration, float size);
    // Puffs of smoke thrown away from a control, a flash over it and a thud.
    void Burst(const Object& target, int puffCount, float offsetBound, float minForce, float maxForce);
    // A motion starts from where the board rests, not from where a shake has pushed it.
    void EndShakes();

    Toggle* ButtonOf(DifficultyType rune) const;
    Object* BlockOf(DifficultyType rune) const;

    Ref<Object> _transform;
    Ref<TextMesh> _titleMesh;
    Ref<TextMesh> _expMesh;
    Ref<Sprite> _blackCover;
    Ref<Tooltip> _tooltip;
    Ref<Tooltip> _stageInfoTooltip;
    Ref<MapPreview> _mapPreview;
    Ref<Object> _blockSlot;
    std::vector<Ref<Sprite>> _gemIcons;
    Ref<TextMesh> _clearInfoMesh;
    Ref<Sprite> _flashSprite;
    std::vector<Ref<Toggle>> _difficultyButtons;
    std::vector<Ref<Object>> _difficultyBlocks;
    // Where the stage tooltip's top middle stands while the board rests, in the board's space.
    Vector2 _stageInfoPosition;
    bool _isEndlessEnabled = false;
    bool _isMoving = false;

    // The rune tooltip returns to its place in the template, so that a tall text never walks it away.
    Vector2 _tooltipPosition;
    Vector2 _hangingPosition;
    Tweens::Shakes _shakes;
};

} // namespace kestrune
