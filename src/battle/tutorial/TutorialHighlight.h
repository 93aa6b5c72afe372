#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace kestrune {

class Sprite;
class Template;
class Texture;

// The dark sheet of a tutorial step: it covers the whole screen but for holes over the controls the player
// should use, pulses frames around the holes, may draw a pointer line, and swallows every press outside the
// holes. A press anywhere advances the steps that only ask to be read; the back key and the skip button ask
// whether to skip the tutorial. Its motion runs on unscaled time, so that it lives on in a paused battle.
class TutorialHighlight : public Component {
public:
    // The least picture, in its pixels, which reach past the base screen by the margins on every side.
    static constexpr int ScreenWidthPixel = 600;
    static constexpr int ScreenHeightPixel = 390;
    static constexpr int HighlightLeftMargin = 60;
    static constexpr int HighlightBottomMargin = 60;
    // The same least picture in world units, 100 pixels a unit, centred on the overlay.
    static constexpr float ScreenWidth = 6.0f;
    static constexpr float ScreenHeight = 3.9f;
    static constexpr float ParticleSpawnInterval = 0.25f;

    // Areas are in base-screen pixels from the bottom left. A line ending at (0, 0) is no line.
    static TutorialHighlight* CreateTutorialHighlight(const std::vector<Rect>& highlightAreas,
                                                      Object* parentTransform, bool holePunching);
    static TutorialHighlight* CreateTutorialHighlight(const std::vector<Rect>& highlightAreas,
                                                      Object* parentTransform,
                                                      Vector2 indicatorLineStartPoint,
                                                      Vector2 indicatorLineEndPoint, bool holePunching);

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    // The sheet is made anew for the new shape, in the next update.
    void OnScreenResize() override { _isStale = true; }

    // Takes effect only before the overlay starts.
    void AddHighlight(Rect area);
    void OnClickSkipButton();

    // What the overlay was made with, in its own pixels.
    int PictureWidth() const { return _pictureWidth; }
    int PictureHeight() const { return _pictureHeight; }
    const std::vector<Rect>& Highlights() const { return _highlights; }
    const std::vector<int>& XCuts() const { return _xCuts; }
    const std::vector<int>& YCuts() const { return _yCuts; }
    const Texture* HighlightTexture() const { return _highlightTexture.get(); }
    Object* Line() const { return _line.Get(); }

private:
    // The picture reaches at least the margins past the base screen, and past the whole screen where that is
    // wider or taller, so that no side stays open.
    void MeasurePicture();
    Vector2 LocalPosition(float pixelX, float pixelY) const;
    void PaintPicture();
    void MakeColliders();
    void MakeFrame(const Rect& hole, bool pulses);
    void MakeLine();
    Routine Coroutine_ExpandingFadeOut(Ref<Object> frame);

    float ParticleSpawnTimer = ParticleSpawnInterval;
    const Template* _coverPrefab = nullptr;
    const Template* _lineSpritePrefab = nullptr;
    Ref<Sprite> _renderer;
    bool _holePunching = true;
    Vector2 _lineStartPoint;
    Vector2 _lineEndPoint;
    float _coverAlpha = 0.3f;
    float _pulseTime = 1.0f;
    float _pulseGrowth = 0.5f;

    std::shared_ptr<Texture> _highlightTexture;
    // Areas as given, in base-screen pixels, until the start moves them into the picture.
    std::vector<Rect> _areas;
    std::vector<Rect> _highlights;
    std::vector<int> _xCuts;
    std::vector<int> _yCuts;
    int _pictureWidth = ScreenWidthPixel;
    int _pictureHeight = ScreenHeightPixel;
    int _leftMargin = HighlightLeftMargin;
    int _bottomMargin = HighlightBottomMargin;
    Ref<Object> _line;
    bool _isStale = false;
};

} // namespace kestrune
