#include "core/GameConstants.h"
#include "engine/controls/HitBox.h"
#include "engine/controls/SpriteBounds.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/system/Screen.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/rings/RingPlacement.h"
#include "ui/hud/rings/TierUpgradeButton.h"
#include "ui/hud/rings/TrapMenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace kestrune {
namespace {

constexpr float TooltipGrowTime = 0.3f;

// The two tooltips of a pair keep this far either side of the ring's middle, and so clear of the sell button
// below it: the upper buttons' middles lie 0.485 out, and a panel reaches 0.19 past a middle towards the
// ring.
constexpr float HalfGap = 0.295f;
// Between a panel and what it stands beside.
constexpr float Spacing = 0.01f;
// A lone tooltip hangs beside its button, its top a little below the button's.
constexpr float LoneDrop = 0.02f;
// Between a panel and the screen's edge.
constexpr float ScreenMargin = 0.02f;
// How far above or below its button a panel may reach, for the display's panels at the screen's edges that
// narrow its room.
constexpr float PanelReach = 0.6f;
// What covering a rectangle costs, by what lies there: another tooltip or the other choice's button must stay
// clear; a tooltip's own button, the sell button, the label, the trap and the display's panels should, where
// there is room.
constexpr float KeptClearWeight = 100.0f;
constexpr float AvoidedWeight = 1.0f;

// What the interface shows of its world, whatever the window's shape: the base screen and what a wider or
// taller window adds to it.
Rect ShownScreen() {
    const float scale = Screen::PixelScale();
    if (scale <= 0.0f)
        return Rect::Around({}, {Screen::BaseWidth / PixelsPerUnit, Screen::BaseHeight / PixelsPerUnit});
    return Rect::Around({},
                        Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} /
                            (scale * PixelsPerUnit));
}

Rect Inset(const Rect& rect, float margin) {
    return {rect.x + margin, rect.y + margin, rect.width - 2.0f * margin, rect.height - 2.0f * margin};
}

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// Moved the least that puts it on the screen; one larger than the screen keeps its top left corner there.
Rect OntoScreen(Rect rect, const Rect& screen) {
    rect.x = std::max(std::min(rect.x, screen.Max().x - rect.width), screen.x);
    rect.y = std::min(std::max(rect.y, screen.y), screen.Max().y - rect.height);
    return rect;
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

template <class List>
float Cost(const Rect& rect, const List& taken, const List& avoided) {
    float cost = 0.0f;
    for (const Rect& other : taken)
        cost += KeptClearWeight * Area(Intersection(rect, other));
    for (const Rect& other : avoided)
        cost += AvoidedWeight * Area(Intersection(rect, other));
    return cost;
}

// A panel of that size by its left edge or its right edge, and its bottom edge or its top edge.
Rect FromLeftBottom(float left, float bottom, Vector2 size) {
    return {left, bottom, size.x, size.y};
}
Rect FromRightBottom(float right, float bottom, Vector2 size) {
    return {right - size.x, bottom, size.x, size.y};
}
Rect FromLeftTop(float left, float top, Vector2 size) {
    return {left, top - size.y, size.x, size.y};
}
Rect FromRightTop(float right, float top, Vector2 size) {
    return {right - size.x, top - size.y, size.x, size.y};
}

Rect Scaled(const Rect& rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// In whole pixels, so that a gliding ring has its texts measured anew only when the room has changed by one.
float WholeRoom(float room) {
    return std::max(std::floor(room * PixelsPerUnit), 1.0f) / PixelsPerUnit;
}

// What a panel of the display covers on the screen: its hit box, or else its sprite.
Rect WorldArea(const Object& panel) {
    Rect local;
    const Object* frame = &panel;
    if (const auto* const box = panel.Get<HitBox>()) {
        local = box->Area();
        frame = &box->Frame();
    } else if (auto* const sprite = panel.Get<Sprite>()) {
        local = BoundsOf(*sprite);
    }
    const Transform& space = frame->WorldTransform();
    return Rect::FromCorners(space.Apply(local.Min()), space.Apply(local.Max()));
}

Rect TextArea(TextMesh& text) {
    return Moved(text.EstimateBounds(text.Text()), text.Owner().LocalPosition());
}

} // namespace

class TrapMenu::Rects {
public:
    void Add(const Rect& rect) {
        if (_count < _items.size())
            _items[_count++] = rect;
    }
    const Rect* begin() const { return _items.data(); }
    const Rect* end() const { return _items.data() + _count; }

private:
    std::array<Rect, 16> _items{};
    size_t _count = 0;
};

struct TrapMenu::Place {
    Rect rect;
    // The room across that the panel was sized for.
    float room = 0.0f;
};

void TrapMenu::InitTooltips(int buttonCount) {
    for (const Ref<Tooltip>& tooltip : _tooltips) {
        if (tooltip)
            tooltip->ForceHide();
    }
    _tooltipSlots.clear();
    MeasureRing();
    if (buttonCount == 3) {
        ShowTooltip(0, 1, -1, Tooltip::HAnchor::Right, Tooltip::VAnchor::Bottom);
        ShowTooltip(1, 2, 1, Tooltip::HAnchor::Left, Tooltip::VAnchor::Bottom);
    } else if (buttonCount == 2) {
        ShowTooltip(0, 1, 0, Tooltip::HAnchor::Right, Tooltip::VAnchor::Top);
    }
    ArrangeTooltips();
}

void TrapMenu::MeasureRing() {
    // The ring's node and the buttons pop in from nothing, so their rest sizes are worked out here.
    const Vector2 node = _ringTransform ? _ringTransform->LocalPosition() : Vector2{};
    _buttonAreas.clear();
    for (const Ref<TierUpgradeButton>& button : _tierUpgradeButtons) {
        Rect area;
        if (button && button->Owner().IsActiveSelf()) {
            if (const auto* const box = button->Owner().Get<HitBox>())
                area = box->Area();
            if (TextMesh* const price = button->PriceText(); price && price->Owner().IsActiveSelf())
                area = Union(area, TextArea(*price));
            area = Moved(Scaled(area, _buttonScale), node + button->Owner().LocalPosition());
        }
        _buttonAreas.push_back(area);
    }
    _labelArea = {};
    if (_sellText) {
        Rect area = TextArea(*_sellText);
        for (const Object* at = _sellText->Owner().Parent(); at && at != &Owner(); at = at->Parent())
            area = Moved(area, at->LocalPosition());
        _labelArea = area;
    }
}

void TrapMenu::ShowTooltip(size_t tooltipIndex, size_t buttonIndex, int side, Tooltip::HAnchor hAnchor,
                           Tooltip::VAnchor vAnchor) {
    Tooltip* const tooltip = tooltipIndex < _tooltips.size() ? _tooltips[tooltipIndex].Get() : nullptr;
    const TierUpgradeButton* const button =
        buttonIndex < _tierUpgradeButtons.size() ? _tierUpgradeButtons[buttonIndex].Get() : nullptr;
    if (!tooltip || !button)
        return;
    // Sized for the whole screen first; the arrangement then narrows it to the room where it goes.
    tooltip->SetWidthLimit(0.0f);
    const Vector2 point = Owner().LocalPosition() + button->Owner().LocalPosition();
    // Without a tier record, this is the rally button's.
    tooltip->Show(button->TierData(), button->Price(), button->Index(), button->Type(),
                  {point.x, point.y, 0.0f}, hAnchor, vAnchor);
    _tooltipSlots.push_back({.tooltip = tooltipIndex, .button = buttonIndex, .side = side});
}

void TrapMenu::ShowTooltips() {
    for (auto tooltip = _tooltips.rbegin(); tooltip != _tooltips.rend(); ++tooltip) {
        if (!*tooltip)
            continue;
        (*tooltip)->Owner().SetLocalScale({1.0f, 0.0f});
        StartRoutine(Coroutine_ScaleYTo(&(*tooltip)->Owner(), 1.0f, TooltipGrowTime));
    }
}

void TrapMenu::ArrangeTooltips() {
    const auto isShown = [&](const TooltipSlot& slot) {
        const Tooltip* const tooltip = _tooltips[slot.tooltip].Get();
        return tooltip && tooltip->IsVisible() && slot.button < _buttonAreas.size();
    };
    if (!IsVisible() || _tooltipSlots.empty() || !std::ranges::all_of(_tooltipSlots, isShown))
        return;
    const Rect screen = Inset(ShownScreen(), ScreenMargin);
    std::array<Place, PlaceCount> first;
    std::array<Place, PlaceCount> second;
    Rects taken;
    Rects avoided;
    KeepClear(_tooltipSlots[0], taken, avoided);
    const size_t firstCount = Places(_tooltipSlots[0], screen, std::nullopt, first);

    // A pair is laid out alike where both fit the same way: above their buttons, beside them or below them.
    if (_tooltipSlots.size() == 2) {
        for (size_t kind = 0; kind < SameKindPlaces; ++kind) {
            if (Cost(first[kind].rect, taken, avoided) > 0.0f)
                continue;
            Rects otherTaken;
            Rects otherAvoided;
            KeepClear(_tooltipSlots[1], otherTaken, otherAvoided);
            otherTaken.Add(first[kind].rect);
            Places(_tooltipSlots[1], screen, first[kind].rect, second);
            if (Cost(second[kind].rect, otherTaken, otherAvoided) == 0.0f) {
                Put(_tooltipSlots[0], first[kind]);
                Put(_tooltipSlots[1], second[kind]);
                return;
            }
        }
    }
    // Otherwise each takes the first place that covers nothing it should not, or the one that covers least.
    const auto best = [](const std::array<Place, PlaceCount>& places, size_t count, const Rects& keptClear,
                         const Rects& kept) {
        size_t chosen = 0;
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < count && least > 0.0f; ++i) {
            if (const float cost = Cost(places[i].rect, keptClear, kept); cost < least) {
                chosen = i;
                least = cost;
            }
        }
        return places[chosen];
    };
    const Rect placed = Put(_tooltipSlots[0], best(first, firstCount, taken, avoided));
    if (_tooltipSlots.size() < 2)
        return;
    Rects otherTaken;
    Rects otherAvoided;
    KeepClear(_tooltipSlots[1], otherTaken, otherAvoided);
    otherTaken.Add(placed);
    const size_t secondCount = Places(_tooltipSlots[1], screen, placed, second);
    Put(_tooltipSlots[1], best(second, secondCount, otherTaken, otherAvoided));
}

void TrapMenu::KeepClear(const TooltipSlot& slot, Rects& taken, Rects& avoided) const {
    const Vector2 ring = Owner().LocalPosition();
    for (size_t i = 0; i < _buttonAreas.size(); ++i) {
        // The other choice's button is kept clear; the sell button, which comes first, and a tooltip's own
        // button are avoided.
        const bool isOtherChoice = i != slot.button && i != 0;
        if (_buttonAreas[i].width > 0.0f)
            (isOtherChoice ? taken : avoided).Add(Moved(_buttonAreas[i], ring));
    }
    if (_labelArea.width > 0.0f)
        avoided.Add(Moved(_labelArea, ring));
    // The trap itself, whose range shows while the ring is open.
    avoided.Add(Rect::Around(ring, Vector2{GameConstants::TileWidth, GameConstants::TileHeight} *
                                       RingPlacement::Zoom()));
    for (const Ref<Object>& panel : _avoidedPanels) {
        if (panel && panel->IsActive())
            avoided.Add(WorldArea(*panel));
    }
}

size_t TrapMenu::Places(TooltipSlot& slot, const Rect& screen, const std::optional<Rect>& other,
                        std::array<Place, PlaceCount>& places) {
    const Vector2 ring = Owner().LocalPosition();
    const Rect button = Moved(_buttonAreas[slot.button], ring);
    size_t count = 0;
    const auto add = [&](float room, auto&& at) {
        places[count++] = {OntoScreen(at(SizeFor(slot, room)), screen), room};
    };
    // Between the screen's edges, or the panels of the display that stand at them where the panel would
    // reach up or down, such as the wave column or the corner with the lives.
    struct Edges {
        float left;
        float right;
    };
    const auto edges = [&](float low, float high) {
        Edges found{screen.x, screen.Max().x};
        for (const Ref<Object>& panel : _avoidedPanels) {
            if (!panel || !panel->IsActive())
                continue;
            const Rect area = WorldArea(*panel);
            if (area.y >= high || area.Max().y <= low)
                continue;
            if (area.x <= screen.x)
                found.left = std::max(found.left, area.Max().x + Spacing);
            if (area.Max().x >= screen.Max().x)
                found.right = std::min(found.right, area.x - Spacing);
        }
        return found;
    };
    const float top = button.Max().y;
    const Edges above = edges(top, top + PanelReach);
    const Edges beside = edges(top - PanelReach, top);
    const Edges below = edges(button.y - PanelReach, button.y);
    // Each panel of a pair keeps to its own half of the ring, clear of the sell button below its middle.
    const auto columnRoom = [&](int side, const Edges& at) {
        return side < 0 ? ring.x - HalfGap - at.left : at.right - (ring.x + HalfGap);
    };
    const auto inColumn = [&](int side, float bottom, Vector2 size) {
        return side < 0 ? FromRightBottom(ring.x - HalfGap, bottom, size)
                        : FromLeftBottom(ring.x + HalfGap, bottom, size);
    };
    const float leftRoom = button.x - Spacing - beside.left;
    const float rightRoom = beside.right - (button.Max().x + Spacing);
    if (slot.side != 0) {
        const int side = slot.side;
        // Above its button, beside it outwards, below it: the first kinds, which a pair takes alike.
        add(columnRoom(side, above), [&](Vector2 size) { return inColumn(side, top + Spacing, size); });
        if (side < 0)
            add(leftRoom, [&](Vector2 size) { return FromRightTop(button.x - Spacing, top, size); });
        else
            add(rightRoom, [&](Vector2 size) { return FromLeftTop(button.Max().x + Spacing, top, size); });
        add(columnRoom(side, below),
            [&](Vector2 size) { return inColumn(side, button.y - Spacing - size.y, size); });
        // Where its own half has no room: in the other, above the other choice and its tooltip.
        const float over = other ? std::max(top, other->Max().y) : top;
        add(columnRoom(-side, above), [&](Vector2 size) { return inColumn(-side, over + Spacing, size); });
    } else {
        // Beside its button, on the left and then on the right, then above it, then below either side of it.
        const float hangTop = top - LoneDrop;
        add(leftRoom, [&](Vector2 size) { return FromRightTop(button.x - Spacing, hangTop, size); });
        add(rightRoom, [&](Vector2 size) { return FromLeftTop(button.Max().x + Spacing, hangTop, size); });
        add(std::max(leftRoom, rightRoom), [&](Vector2 size) {
            return FromLeftBottom(button.Center().x - size.x / 2.0f, top + Spacing, size);
        });
        add(columnRoom(-1, below),
            [&](Vector2 size) { return inColumn(-1, button.y - Spacing - size.y, size); });
        add(columnRoom(1, below),
            [&](Vector2 size) { return inColumn(1, button.y - Spacing - size.y, size); });
    }
    return count;
}

Vector2 TrapMenu::SizeFor(TooltipSlot& slot, float room) {
    room = WholeRoom(room);
    for (const TooltipSlot::Fit& fit : slot.fits) {
        if (fit.room == room)
            return fit.size;
    }
    Tooltip& tooltip = *_tooltips[slot.tooltip];
    tooltip.SetWidthLimit(room);
    tooltip.FitToText();
    TooltipSlot::Fit& fit = slot.fits[slot.nextFit++ % slot.fits.size()];
    fit = {.room = room, .size = tooltip.PanelSize()};
    return fit.size;
}

Rect TrapMenu::Put(TooltipSlot& slot, const Place& place) {
    Tooltip& tooltip = *_tooltips[slot.tooltip];
    // The texts are laid out for the room of the place it takes.
    if (const float room = WholeRoom(place.room); tooltip.WidthLimit() != room) {
        tooltip.SetWidthLimit(room);
        tooltip.FitToText();
    }
    // The panel's origin is the middle of its top edge, and text between pixels would blur; the width is
    // even, so that the edges lie on whole pixels too.
    const Vector2 ring = Owner().LocalPosition();
    const Vector2 origin{std::round(place.rect.Center().x * PixelsPerUnit) / PixelsPerUnit,
                         std::round(place.rect.Max().y * PixelsPerUnit) / PixelsPerUnit};
    tooltip.Owner().SetLocalPosition(origin - ring, tooltip.Owner().LocalZ());
    return FromLeftTop(origin.x - place.rect.width / 2.0f, origin.y, place.rect.Size());
}

} // namespace kestrune
