#include "battle/tutorial/TutorialHighlight.h"

#include "battle/tutorial/TutorialManager.h"
#include "core/GameConstants.h"
#include "engine/controls/Controls.h"
#include "engine/controls/HitBox.h"
#include "engine/drawing/SizedSprite.h"
#include "engine/drawing/Texture.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "ui/transitions/LoadingDoor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

constexpr std::string_view HighlightTemplate = "Prefab/UI/TutorialHighlight";
constexpr std::string_view SkipSound = "metal_lock";
constexpr std::string_view SkipName = "Skip";
// The steps that a press anywhere ends, the later ones first, so that one press ends exactly one.
constexpr TutorialType ClickThroughSteps[] = {
    TutorialType::ConsumableDesc,  TutorialType::Life,           TutorialType::Gate, TutorialType::Portal,
    TutorialType::WelcomeMessage2, TutorialType::WelcomeMessage1};
// The line's picture runs up its length; it is turned from there to point along its way.
constexpr float LineSpriteTurn = 90.0f;
constexpr float LineWidthPixel = 2.0f;

static_assert(TutorialHighlight::ScreenWidth * PixelsPerUnit == TutorialHighlight::ScreenWidthPixel &&
              TutorialHighlight::ScreenHeight * PixelsPerUnit == TutorialHighlight::ScreenHeightPixel);
static_assert(TutorialHighlight::ScreenWidthPixel - Screen::BaseWidth ==
                  2 * TutorialHighlight::HighlightLeftMargin &&
              TutorialHighlight::ScreenHeightPixel - Screen::BaseHeight ==
                  2 * TutorialHighlight::HighlightBottomMargin);

// What the float sizes, scaled to pixels, may carry past a whole pixel.
constexpr double RoundingSlack = 1e-3;

// The whole pixels that cover `units`, made even so that both margins are whole pixels.
int EvenPixels(double units) {
    const int whole = static_cast<int>(std::ceil(units * double{PixelsPerUnit} - RoundingSlack));
    return whole % 2 != 0 ? whole + 1 : whole;
}

// The loading doors lie over the battle until they have slid open: a press on them reads no step unseen.
bool IsOnLoadingDoors(const Object* pressed) {
    for (const Object* object = pressed; object; object = object->Parent()) {
        if (object->Get<LoadingDoor>())
            return true;
    }
    return false;
}

void AddCut(std::vector<int>& cuts, int cut) {
    if (std::find(cuts.begin(), cuts.end(), cut) == cuts.end())
        cuts.push_back(cut);
}

int IndexOf(const std::vector<int>& cuts, int cut) {
    return static_cast<int>(std::lower_bound(cuts.begin(), cuts.end(), cut) - cuts.begin());
}

} // namespace

TutorialHighlight* TutorialHighlight::CreateTutorialHighlight(const std::vector<Rect>& highlightAreas,
                                                              Object* parentTransform, bool holePunching) {
    return CreateTutorialHighlight(highlightAreas, parentTransform, {}, {}, holePunching);
}

TutorialHighlight* TutorialHighlight::CreateTutorialHighlight(const std::vector<Rect>& highlightAreas,
                                                              Object* parentTransform,
                                                              Vector2 indicatorLineStartPoint,
                                                              Vector2 indicatorLineEndPoint,
                                                              bool holePunching) {
    Object& object = Template::Load(HighlightTemplate).Instantiate(parentTransform);
    auto* highlight = object.Get<TutorialHighlight>();
    for (const Rect& area : highlightAreas)
        highlight->AddHighlight(area);
    highlight->_holePunching = holePunching;
    highlight->_lineStartPoint = indicatorLineStartPoint;
    highlight->_lineEndPoint = indicatorLineEndPoint;
    return highlight;
}

void TutorialHighlight::Describe(Fields& fields) {
    fields.Add("_coverPrefab", _coverPrefab);
    fields.Add("_lineSpritePrefab", _lineSpritePrefab);
    fields.Add("_renderer", _renderer);
    fields.Add("_holePunching", _holePunching);
    fields.Add("_coverAlpha", _coverAlpha);
    fields.Add("_pulseTime", _pulseTime);
    fields.Add("_pulseGrowth", _pulseGrowth);
    fields.AddHandler<&TutorialHighlight::OnClickSkipButton>("OnClickSkipButton", *this);
}

void TutorialHighlight::AddHighlight(Rect area) {
    _areas.push_back(area);
}

void TutorialHighlight::MeasurePicture() {
    // The screen as shown, in world units of the interface.
    const float scale = Screen::PixelScale() * PixelsPerUnit;
    const double shownWidth = scale > 0.0f ? Screen::Width() / double{scale} : 0.0;
    const double shownHeight = scale > 0.0f ? Screen::Height() / double{scale} : 0.0;
    _pictureWidth = EvenPixels(std::max(double{ScreenWidth}, shownWidth));
    _pictureHeight = EvenPixels(std::max(double{ScreenHeight}, shownHeight));
    _leftMargin = (_pictureWidth - Screen::BaseWidth) / 2;
    _bottomMargin = (_pictureHeight - Screen::BaseHeight) / 2;
}

Vector2 TutorialHighlight::LocalPosition(float pixelX, float pixelY) const {
    return {(pixelX - static_cast<float>(_pictureWidth) / 2.0f) / PixelsPerUnit,
            (pixelY - static_cast<float>(_pictureHeight) / 2.0f) / PixelsPerUnit};
}

void TutorialHighlight::Start() {
    MeasurePicture();
    // Holes are cut at whole pixels and clipped to the picture: an area anchored to an edge of a very wide
    // screen may reach past it.
    for (const Rect& area : _areas) {
        const int x0 = std::clamp(static_cast<int>(area.x) + _leftMargin, 0, _pictureWidth);
        const int x1 = std::clamp(static_cast<int>(area.x + area.width) + _leftMargin, 0, _pictureWidth);
        const int y0 = std::clamp(static_cast<int>(area.y) + _bottomMargin, 0, _pictureHeight);
        const int y1 = std::clamp(static_cast<int>(area.y + area.height) + _bottomMargin, 0, _pictureHeight);
        if (x1 <= x0 || y1 <= y0)
            continue;
        _highlights.push_back({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                               static_cast<float>(y1 - y0)});
    }
    _xCuts = {0, _pictureWidth};
    _yCuts = {0, _pictureHeight};
    for (const Rect& hole : _highlights) {
        AddCut(_xCuts, static_cast<int>(hole.x));
        AddCut(_xCuts, static_cast<int>(hole.x + hole.width));
        AddCut(_yCuts, static_cast<int>(hole.y));
        AddCut(_yCuts, static_cast<int>(hole.y + hole.height));
    }
    std::sort(_xCuts.begin(), _xCuts.end());
    std::sort(_yCuts.begin(), _yCuts.end());

    PaintPicture();
    MakeColliders();
    for (const Rect& hole : _highlights)
        MakeFrame(hole, false);
    MakeLine();
}

void TutorialHighlight::PaintPicture() {
    const auto shade = static_cast<uint8_t>(std::lround(std::clamp(_coverAlpha, 0.0f, 1.0f) * 255.0f));
    std::vector<Pixel> pixels(static_cast<size_t>(_pictureWidth) * static_cast<size_t>(_pictureHeight),
                              Pixel{0, 0, 0, shade});
    constexpr Pixel Clear{255, 255, 255, 0};
    for (const Rect& hole : _highlights) {
        const auto x0 = static_cast<int>(hole.x);
        const auto y0 = static_cast<int>(hole.y);
        const int x1 = x0 + static_cast<int>(hole.width);
        const int y1 = y0 + static_cast<int>(hole.height);
        for (int y = y0; y < y1; ++y)
            std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(y) * _pictureWidth + x0, x1 - x0, Clear);
    }
    _highlightTexture = std::make_shared<Texture>(_pictureWidth, _pictureHeight);
    _highlightTexture->Write(0, 0, _pictureWidth, _pictureHeight, pixels);
    if (_renderer)
        _renderer->SetTexture(_highlightTexture);
}

void TutorialHighlight::MakeColliders() {
    Object& owner = Owner();
    if (!_holePunching) {
        HitBox::AddTo(owner, {}, {static_cast<float>(_pictureWidth), static_cast<float>(_pictureHeight)});
        return;
    }
    // The cut lines part the picture into cells; every cell outside all holes blocks.
    const auto isOpen = [&](int column, int row) {
        return std::any_of(_highlights.begin(), _highlights.end(), [&](const Rect& hole) {
            const int left = IndexOf(_xCuts, static_cast<int>(hole.x));
            const int right = IndexOf(_xCuts, static_cast<int>(hole.x + hole.width));
            const int bottom = IndexOf(_yCuts, static_cast<int>(hole.y));
            const int top = IndexOf(_yCuts, static_cast<int>(hole.y + hole.height));
            return column >= left && column < right && row >= bottom && row < top;
        });
    };
    for (size_t column = 0; column + 1 < _xCuts.size(); ++column) {
        for (size_t row = 0; row + 1 < _yCuts.size(); ++row) {
            if (isOpen(static_cast<int>(column), static_cast<int>(row)))
                continue;
            const auto a = static_cast<float>(_xCuts[column]);
            const auto b = static_cast<float>(_xCuts[column + 1]);
            const auto c = static_cast<float>(_yCuts[row]);
            const auto d = static_cast<float>(_yCuts[row + 1]);
            const Vector2 center = LocalPosition((a + b) / 2.0f, (c + d) / 2.0f) * PixelsPerUnit;
            HitBox::AddTo(owner, center, {b - a, d - c});
        }
    }
}

void TutorialHighlight::MakeFrame(const Rect& hole, bool pulses) {
    if (!_coverPrefab)
        return;
    Object& frame = _coverPrefab->Instantiate(&Owner());
    frame.SetLocalPosition(LocalPosition(hole.x + hole.width / 2.0f, hole.y + hole.height / 2.0f));
    if (auto* const sprite = frame.Get<SizedSprite>())
        sprite->SetSize({hole.width, hole.height});
    if (pulses)
        StartRoutine("Coroutine_ExpandingFadeOut", Coroutine_ExpandingFadeOut(&frame));
}

void TutorialHighlight::MakeLine() {
    if (!_lineSpritePrefab || (_lineEndPoint.x == 0.0f && _lineEndPoint.y == 0.0f))
        return;
    const auto margin = Vector2{static_cast<float>(_leftMargin), static_cast<float>(_bottomMargin)};
    const Vector2 start = LocalPosition(_lineStartPoint.x + margin.x, _lineStartPoint.y + margin.y);
    const Vector2 end = LocalPosition(_lineEndPoint.x + margin.x, _lineEndPoint.y + margin.y);
    const Vector2 way = end - start;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    Object& line = _lineSpritePrefab->Instantiate(&Owner());
    line.SetLocalPosition((start + end) * 0.5f);
    line.SetLocalRotation(std::atan2(way.y, way.x) * 180.0f / std::numbers::pi_v<float> + LineSpriteTurn);
    if (auto* const sprite = line.Get<SizedSprite>())
        sprite->SetSize({LineWidthPixel, length * PixelsPerUnit});
    // The head, if the picture has one, sits on the end; the line's own y runs from the end to the start.
    if (Object* const head = line.Find("Head"))
        head->SetLocalPosition({0.0f, -length / 2.0f});
    _line = &line;
}

void TutorialHighlight::Update() {
    if (_isStale) {
        // Its holes and edges belong to the old shape of the screen.
        _isStale = false;
        TutorialManager::RemakeHighlight();
        return;
    }
    ParticleSpawnTimer += Time::UnscaledDelta();
    if (ParticleSpawnTimer > ParticleSpawnInterval) {
        ParticleSpawnTimer = 0.0f;
        for (const Rect& hole : _highlights)
            MakeFrame(hole, true);
    }
    if (!TutorialManager::IsWatchingTutorial || TutorialManager::CheckingSkip)
        return;
    if (Input::IsButtonDown()) {
        const Object* const pressed = Controls::ObjectAt(Input::PointerPosition(), GameConstants::UILayer);
        const bool isSkip = pressed && pressed->Name().find(SkipName) != std::string::npos;
        if (!isSkip && !IsOnLoadingDoors(pressed)) {
            Object* const parent = Owner().Parent();
            for (const TutorialType step : ClickThroughSteps)
                TutorialManager::HideTutorial(step, parent);
        }
    }
    if (Input::IsKeyDown(KeyCode::Escape))
        TutorialManager::CheckSkipTutorial();
}

void TutorialHighlight::OnClickSkipButton() {
    GameConstants::PlaySFX(SkipSound);
    TutorialManager::CheckSkipTutorial();
}

Routine TutorialHighlight::Coroutine_ExpandingFadeOut(Ref<Object> frame) {
    auto* const sprite = frame ? frame->Get<SizedSprite>() : nullptr;
    for (float t = 0.0f;; t += Time::UnscaledDelta()) {
        if (!frame)
            co_return;
        const float s = std::sin(std::min(t / _pulseTime, 1.0f) * std::numbers::pi_v<float> / 2.0f);
        if (sprite)
            sprite->SetAlpha(1.0f - s);
        frame->SetLocalScale(1.0f + _pulseGrowth * s);
        if (t >= _pulseTime)
            break;
        co_await NextFrame();
    }
    co_await NextFrame();
    if (frame)
        frame->Destroy();
}

} // namespace kestrune
