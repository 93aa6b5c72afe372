/*
 * Fills, sizes and places the panel that explains an element of the interface. A Show overload
 * looks up its record and hands the texts to Begin, which makes the object visible and stores the
 * point in the parent's space; Finish then measures, clamps and moves the panel. The order
 * matters, because the width comes from the texts and the clamping needs the finished size. The
 * view number kept between calls decides whose Hide still counts, and the automatic width set by
 * Begin is read only when the panel is sized.
 */
#include "ui/windows/Tooltip.h"

#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/text/TextManager.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/text/TextMesh.h"
#include "scenes/stage/MapPreview.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr float HalfScreenWidth = GameConstants::BaseScreenWidth / 2.0f;
constexpr float HalfScreenHeight = GameConstants::BaseScreenHeight / 2.0f;

// Wrap widths of the description, in texels of its font.
constexpr int MinWrapWidth = 115;
// Caps the description alone; a wider title may still push the wrap width past it.
constexpr int MaxAutoWrapWidth = 300;
// A little room so that rounding never cuts the last column or row of the text.
constexpr float SizeSlack = 0.05f;
// Left and right of the text together, in pixels; the texts stand half of it inside the edges.
constexpr int SideMargins = 12;
constexpr int TextInset = 7;

// The slack is in units, so it is added before the conversion to pixels; the cast then cuts off
// the fraction.
int WholePixels(float units) {
    return static_cast<int>((units + SizeSlack) * PixelsPerUnit);
}

// An even width keeps the panel's edges, which lie half of it either side of its middle, on whole pixels.
int EvenWidth(int pixels) {
    // A width of 127 becomes 128, while 128 stays.
    return pixels % 2 != 0 ? pixels + 1 : pixels;
}

// Text that lies between pixels is blurred.
float OnWholePixel(float units) {
    return std::round(units * PixelsPerUnit) / PixelsPerUnit;
}

// The base screen in the space of the tooltip's parent. The interface's world is the base screen, centred on
// the origin; a parent that moves, such as a ring around a trap, would otherwise carry the panel off it.
Rect ScreenInParentSpace(const Object& tooltip) {
    const Rect screen =
        Rect::FromCorners({-HalfScreenWidth, -HalfScreenHeight}, {HalfScreenWidth, HalfScreenHeight});
    // Without a parent, local and world space are the same, so the screen needs no conversion.
    const Object* parent = tooltip.Parent();
    if (!parent)
        return screen;
    const Transform& parentSpace = parent->WorldTransform();
    // A corner for which Unapply yields no value is used unconverted, so that there is still a
    // rectangle to clamp against.
    const auto toParent = [&](Vector2 corner) { return parentSpace.Unapply(corner).value_or(corner); };
    return Rect::FromCorners(toParent(screen.Min()), toParent(screen.Max()));
}

} // namespace

// The four references may be unset: the methods test them before use, and without a panel or a
// description nothing is sized or placed.
void Tooltip::Describe(Fields& fields) {
    fields.Add("_panel", _panel);
    fields.Add("_titleText", _titleText);
    fields.Add("_costText", _costText);
    fields.Add("_descText", _descText);
}

void Tooltip::Wake() {
    ViewIndex = 0;
    // A tooltip waits hidden for its first Show.
    Owner().SetActive(false);
}

// Does what the Show overloads share before the layout. It does not place the panel, so Finish has
// to follow.
int Tooltip::Begin(bool isNewView, Vector3 globalPosition, std::string_view title, std::string_view cost,
                   std::string_view desc) {
    // When the view is not new the number stays, and whoever holds it can still hide the tooltip
    // with its new content.
    if (isNewView)
        _currentViewIndex = ViewIndex++;
    _point = CalcPosition(globalPosition);
    Owner().SetActive(true);
    SetTitle(title);
    if (_costText) {
        // Hides only the cost's own object, so a cost left from an earlier Show does not remain
        // beside the new title.
        _costText->Owner().SetActive(!cost.empty());
        _costText->SetText(cost);
    }
    if (_descText)
        _descText->SetText(desc);
    // Set again on each call, so that a fixed width asked for by one Show does not carry over to
    // the next.
    _autoWidth = true;
    return _currentViewIndex;
}

void Tooltip::SetTitle(std::string_view title) {
    if (_titleText)
        _titleText->SetText(title);
}

int Tooltip::Finish(Vector3 point, HAnchor hAnchor, VAnchor vAnchor) {
    ArrangePosition(point, hAnchor, vAnchor);
    return _currentViewIndex;
}

int Tooltip::Show(std::string_view title, std::string_view text, Vector3 globalPosition, HAnchor hAnchor,
                  VAnchor vAnchor, bool autoWidth) {
    Begin(true, globalPosition, title, {}, text);
    // Has to stand between the two calls: Begin has just set the flag to true, and Finish reads it
    // while sizing. With false the text wraps at MinWrapWidth.
    _autoWidth = autoWidth;
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(TrapType type, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor) {
    const TrapData* data = DataManager::GetTrapData(type);
    // Leaves before Begin, so a tooltip that is already up keeps its texts and its view number.
    if (!data)
        return -1;
    const int price = DataManager::GetTrapPrice(type);
    // A negative price gives an empty cost, which hides the cost text; a price of 0 is still
    // shown, as $0.
    const std::string cost = price < 0 ? std::string() : Format("${0}", price);
    Begin(true, globalPosition, data->Name, cost, TooltipText::TrapDesc(*data));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(ConsumableTrapType type, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor) {
    const ConsumableTrapData* data = DataManager::GetConsumableTrapData(type);
    if (!data)
        return -1;
    Begin(true, globalPosition, data->Name, {}, TooltipText::ConsumableDesc(*data));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const TrapTierData* data, int /*price*/, int tierIndex, TrapType type,
                  Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor) {
    // Here null is a valid request with fixed texts, not a missing record, so this overload does
    // not answer -1.
    if (data)
        Begin(true, globalPosition, data->Name, {}, TooltipText::TierDesc(*data, tierIndex, type));
    else
        Begin(true, globalPosition, "@UI_SetSpawnTileButton_Title", {}, "@UI_SetSpawnTileButton_Desc");
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const WaveData& waveData, int waveIndex, bool /*isBlinking*/, Vector3 globalPosition,
                  HAnchor hAnchor, VAnchor vAnchor) {
    Begin(true, globalPosition, TooltipText::WaveTitle(waveData, waveIndex), {},
          TooltipText::WaveList(waveData));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const StageData* data, MapPreview* mapPreview, Vector3 globalPosition, HAnchor hAnchor,
                  VAnchor vAnchor) {
    // The number is taken here, which is why Begin is told below that the view is not new;
    // otherwise one Show would use up two numbers.
    _currentViewIndex = ViewIndex++;
    if (!data)
        return -1;
    if (mapPreview) {
        // A custom map is found by its folder and level, a built-in one by its level alone.
        if (data->IsCustomMap())
            mapPreview->DrawPreview(data->RootFolder, data->Level);
        else
            mapPreview->DrawPreview(data->Level);
        // As a child the preview moves with the tooltip; the test avoids attaching it again on
        // later calls.
        if (mapPreview->Owner().Parent() != &Owner())
            mapPreview->Owner().SetParent(&Owner());
        mapPreview->Owner().SetActive(true);
    }
    // The title stays as it was.
    const std::string title = _titleText ? _titleText->Text() : std::string();
    // Begin writes a title in any case, so it is given a copy of the text that is already there.
    Begin(false, globalPosition, title, {}, TooltipText::StageDesc(*data));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const DifficultyData* data, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor) {
    // A missing rune leaves the stage's tooltip and its number untouched.
    if (!data)
        return -1;
    // A rune's tooltip joins the view that is shown, the stage's.
    Begin(false, globalPosition, data->Name, TextManager::Format("@UI_XPMultiplier", data->EXPMultiplier),
          TextManager::GetText(data->Desc));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const StageData* data, Vector3 globalPosition, HAnchor hAnchor, VAnchor vAnchor) {
    if (!data)
        return -1;
    // Unlike the overload with a map preview, this one replaces the title and takes its number
    // through Begin.
    Begin(true, globalPosition, data->Name, {}, TooltipText::StageSummary(*data));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const UpgradeGroupData& upgradeGroupData, int level, Vector3 globalPosition,
                  HAnchor hAnchor, VAnchor vAnchor) {
    // Checked here although GetDesc checks it too: GetDesc would only answer an empty text, and
    // the panel would open with nothing in it.
    const TrapData* trap = DataManager::GetTrapData(upgradeGroupData.Type);
    if (!trap)
        return -1;
    Begin(true, globalPosition, trap->Name, {}, GetDesc(upgradeGroupData, level));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const ConsumableUpgradeGroupData& upgradeGroupData, int level, Vector3 globalPosition,
                  HAnchor hAnchor, VAnchor vAnchor) {
    const ConsumableTrapData* consumable = DataManager::GetConsumableTrapData(upgradeGroupData.Type);
    if (!consumable)
        return -1;
    Begin(true, globalPosition, consumable->Name, {}, GetDesc(upgradeGroupData, level));
    return Finish(_point, hAnchor, vAnchor);
}

int Tooltip::Show(const ScalableUpgradeData& upgradeData, int level, Vector3 globalPosition, HAnchor hAnchor,
                  VAnchor vAnchor) {
    Begin(true, globalPosition, upgradeData.Name, {}, GetDesc(upgradeData, level));
    return Finish(_point, hAnchor, vAnchor);
}

bool Tooltip::Hide(int viewIndex) {
    // If one caller was given 3 and another has since been given 4, a late Hide(3) fails here and
    // the newer tooltip stays up.
    if (viewIndex != _currentViewIndex || !IsVisible())
        return false;
    Owner().SetActive(false);
    return true;
}

bool Tooltip::ForceHide() {
    // Read before the object is switched off, since afterwards the answer would be false in every
    // case.
    const bool wasVisible = IsVisible();
    Owner().SetActive(false);
    return wasVisible;
}

Vector2 Tooltip::PanelSize() const {
    // The sprite keeps its size in pixels, hence the division; without a panel the size is zero.
    return _panel ? _panel->Size() / PixelsPerUnit : Vector2{};
}

Vector3 Tooltip::CalcPosition(Vector3 globalPosition) const {
    Vector2 local = globalPosition.XY();
    if (const Object* parent = Owner().Parent())
        local = parent->WorldTransform().Unapply(local).value_or(local);
    // The depth is the tooltip's own, not that of the point, so it stays in its layer wherever it
    // is shown.
    return {local.x, local.y, Owner().LocalZ()};
}

// Chooses a wrap width in texels, measures the description wrapped at it and derives the panel's
// size in pixels from that. Then it moves the texts to the new edges.
void Tooltip::FitToText() {
    if (!_panel || !_descText)
        return;
    // Without a font, one texel counts as one pixel.
    const float texel = _descText->GetFont() ? _descText->GetFont()->TexelWidth() : 1.0f / PixelsPerUnit;

    int wrapWidth = MinWrapWidth;
    if (_autoWidth) {
        const float titleWidth = _titleText ? _titleText->EstimateSize(_titleText->Text()).x : 0.0f;
        int widest = MaxAutoWrapWidth;
        if (_widthLimit > 0.0f) {
            // The panel's width from a wrap width, below, turned round; one pixel more for the even width.
            const float textRoom =
                (_widthLimit * PixelsPerUnit - static_cast<float>(SideMargins + 1)) / PixelsPerUnit -
                SizeSlack;
            // Rounded down so as to stay within the limit. The clamp still grants MinWrapWidth, so
            // a very small limit can be exceeded.
            widest =
                std::clamp(static_cast<int>(std::floor(textRoom / texel)), MinWrapWidth, MaxAutoWrapWidth);
        }
        // Wrapped at the widest first, because the measurement below depends on the wrap width;
        // the longest line that results tells how far the panel can shrink.
        _descText->SetWrapWidth(widest);
        const float descWidth = _descText->EstimateSize(_descText->Text()).x;
        // Rounded up so that the longest line still fits. A description of 180 texels under a
        // title of 150 gives 180; a title of 320 gives 320, beyond the cap of 300.
        wrapWidth = std::max({MinWrapWidth, static_cast<int>(std::ceil(titleWidth / texel)),
                              static_cast<int>(std::ceil(descWidth / texel))});
    }
    // The final width has to be set before the bounds are taken, or the height would belong to the
    // trial wrapping.
    _descText->SetWrapWidth(wrapWidth);
    const Rect descBounds = _descText->EstimateBounds(_descText->Text());

    // In pixels, from the wrap width and from the text's depth below the panel's top edge.
    const int width = EvenWidth(WholePixels(texel * static_cast<float>(wrapWidth)) + SideMargins);
    const float descY = _descText->Owner().LocalPosition().y;
    // The bounds reach downwards from the text's origin, so the negated minimum is the text's
    // depth; the origin's distance from the panel's top is added.
    const int height = WholePixels(-descBounds.Min().y + std::abs(descY));
    _panel->SetSize({static_cast<float>(width), static_cast<float>(height)});

    // The width is even, so that half of it is a whole number of pixels.
    const float halfWidthPixels = static_cast<float>(width) / 2.0f;
    // The panel's middle is at x = 0, so a width of 128 puts the left edge at -64 and the texts at
    // -57 pixels.
    const float textX = (static_cast<float>(TextInset) - halfWidthPixels) / PixelsPerUnit;
    for (TextMesh* text : {_titleText.Get(), _descText.Get()}) {
        if (text)
            text->Owner().SetLocalPosition({textX, text->Owner().LocalPosition().y});
    }
    if (_costText) {
        // Mirrors the title: at a width of 128 the cost's origin lies at +57 pixels. Its height is
        // left alone.
        Object& cost = _costText->Owner();
        cost.SetLocalPosition(
            {(halfWidthPixels - static_cast<float>(TextInset)) / PixelsPerUnit, cost.LocalPosition().y});
    }
}

// Expects the point in the parent's space, as CalcPosition returns it. The tooltip's origin is the
// middle of the panel's top edge, so x is handled by half widths and y by the full height.
void Tooltip::ArrangePosition(Vector3 basePosition, HAnchor hAnchor, VAnchor vAnchor) {
    if (!_panel || !_descText)
        return;
    // Must come first, since the panel's size is read right after it.
    FitToText();
    const Vector2 size = _panel->Size();
    const float halfWidth = size.x / 2.0f / PixelsPerUnit;
    const float fullHeight = size.y / PixelsPerUnit;
    const Rect screen = ScreenInParentSpace(Owner());
    const float left = screen.Min().x;
    const float right = screen.Max().x;
    const float bottom = screen.Min().y;
    const float ceiling = screen.Max().y;
    float x = basePosition.x;
    // The anchor names the edge that touches the point: Left puts the left edge there and the
    // panel extends to the right. Center leaves x as it is.
    if (hAnchor == HAnchor::Left)
        x += halfWidth;
    else if (hAnchor == HAnchor::Right)
        x -= halfWidth;
    // With the screen's left at -5 and a half width of 1, an x of -4.5 would reach -5.5 and
    // becomes -4. A panel wider than the screen is aligned to the left.
    if (x - halfWidth < left)
        x = left + halfWidth;
    else if (x + halfWidth > right)
        x = right - halfWidth;

    float top = basePosition.y;
    switch (vAnchor) {
    case VAnchor::Top:
        // The panel hangs down from the point. With the bottom at -3, a height of 2 and a point at
        // -2 it would reach -4, so its top is raised to -1.
        top = basePosition.y - fullHeight < bottom ? bottom + fullHeight : std::min(basePosition.y, ceiling);
        break;
    case VAnchor::Bottom:
        // The panel stands on the point, so its top lies a full height above it.
        top = basePosition.y + fullHeight;
        if (top > ceiling)
            top = ceiling;
        else if (top - fullHeight < bottom)
            top = bottom + fullHeight;
        break;
    case VAnchor::Middle:
        // Not kept on the screen.
        top = basePosition.y + fullHeight / 2.0f;
        break;
    }
    // Rounded last, because the clamping can itself yield a position between pixels.
    Owner().SetLocalPosition({OnWholePixel(x), OnWholePixel(top)}, basePosition.z);
}

} // namespace kestrune
