#pragma once

#include "engine/scene/Object.h"

#include <set>

namespace kestrune {

class GameUIManager;
class SlicedSprite;
class Sprite;
class TextMesh;
struct WaveData;

// One stone of the wave column. It blinks while its wave can be called early and breaks when the wave starts;
// a tap shows the wave's tooltip and previews its routes.
class WaveBar : public Component {
public:
    static constexpr float BarHeight = 0.4f;

    void Describe(Fields& fields) override;

    void Init(int index, const WaveData& data, Object* parent);
    void InitEndlessMode(int index, const WaveData& data, Object* parent);
    void OnClick();
    void SetBlink(bool flag);
    void SetHighlightWithStartingPoint(int startingPointID);
    void SetHighlightWithFinishPoint(int finishPointID);
    void SetOffset(float value);

    int WaveIndex() const { return _waveIndex; }
    bool IsBlinking() const { return _isBlinking; }
    const std::set<int>& RelatedGates() const { return _relatedGates; }
    const std::set<int>& RelatedPortals() const { return _relatedPortals; }
    const WaveData* Data() const { return _waveData; }
    Ref<kestrune::GameUIManager> GameUIManager;
    // The wave's length on the column, set by the head-up display.
    float _time = 0.0f;

private:
    void SetUp(int index, const WaveData& data, Object* parent, bool isEndlessMode);
    // The entrances and portals of the routes that the wave's groups use; the boss's route is not one.
    void CollectRoutes(const WaveData& data);
    // The wave has begun: the stone goes, with smoke, a flash and a crash.
    void Break();
    void CloseOwnTooltip();
    void Highlight();
    Routine Coroutine_Blink();
    Routine Coroutine_Highlight();

    Ref<Object> _infinitySign;
    Ref<Sprite> _sprite;
    Ref<SlicedSprite> _highlightSprite;
    Ref<TextMesh> _waveNumberText;
    std::vector<Ref<Sprite>> _faceSprites;
    float yPosition = 0.0f;
    int _waveIndex = 0;
    const WaveData* _waveData = nullptr;
    int _tooltipViewIndex = -1;
    bool _isBlinking = false;
    std::set<int> _relatedGates;
    std::set<int> _relatedPortals;
    bool _isEndlessMode = false;
    bool _isHighlighting = false;
};

} // namespace kestrune
