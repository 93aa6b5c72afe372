#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <vector>

namespace kestrune {

class TextMesh;

// The progress inside the player's level, as a bar of flowing liquid that fills smoothly while the stage map
// replays the experience of a battle.
class ExperienceBar : public Component {
public:
    // The liquid's layers flow right at these speeds, in units a second: base, flow and two of particles.
    static constexpr std::array LayerSpeeds{0.07f, 0.1f, 0.04f, 0.015f};
    // A whole bar fills in this many seconds.
    static constexpr float FullFillTime = 2.0f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    // The caller waits on the handle until the bar has reached the target.
    RoutineHandle FillTo(float targetRatio);
    void SetValue(float ratio);
    float FillRatio() const { return _currentFillRatio; }
    void SetLevelUpEXP(int exp) { _levelUpEXP = exp; }
    int LevelUpEXP() const { return _levelUpEXP; }
    void SetEXPText(int currentValue);
    // Shows or hides the numbers.
    void OnToggleHover(bool show);

    // Where the contents stand at a fill ratio, in the bar's local x.
    static float ContentsX(float ratio) { return ratio * FillSpan + EmptyX; }

private:
    static constexpr float EmptyX = -1.79f;
    static constexpr float FillSpan = 1.19f;
    static constexpr float ContentsY = 0.08f;
    static constexpr float ContentsZ = -0.01f;

    Routine Coroutine_Show();
    Routine Coroutine_Fill();

    Ref<Object> _transform;
    // The mask that cuts the contents off at the bar's right end.
    Ref<Object> _maskRight;
    Ref<Object> _barContentsParentTransform;
    std::array<Ref<Object>, LayerSpeeds.size()> _layers;
    std::vector<Ref<TextMesh>> _expTexts;
    float _barLength = 4.8f;

    float _currentFillRatio = 0.0f;
    float _fillTarget = 0.0f;
    int _levelUpEXP = 0;
};

} // namespace kestrune
