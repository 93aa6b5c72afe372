/*
 * Turns each frame's pointer state into calls on controls. Update finds the one object under the
 * pointer, hovers it, passes it the wheel, then presses, drags or releases. What a press took hold
 * of is kept in _pressed, _heldBar and _heldArea, so later frames go to those and not to whatever
 * then lies under the pointer.
 */
#include "engine/controls/Controls.h"

#include "engine/controls/Clickable.h"
#include "engine/controls/HitBox.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/ScrollArea.h"
#include "engine/controls/Scrollbar.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"

namespace kestrune {
namespace {

uint32_t MaskOf(const std::string& layer) {
    return 1U << Layers::NumberOf(layer, JsonReader("Config/Layers.json"));
}

// Lets null through, so that a failed lookup or an emptied Ref can be passed straight in.
template <class T>
T* IfLive(T* control) {
    return control && control->IsLive() ? control : nullptr;
}

} // namespace

Controls::Controls() : _interfaceLayers(MaskOf("Interface") | MaskOf("Overlay")) {}

Object* Controls::ObjectAt(Vector2 screenPoint, uint32_t layers) {
    const Camera* camera = Camera::Interface();
    if (!camera)
        return nullptr;
    const Vector2 point = camera->ScreenToWorld(screenPoint);
    const HitBox* nearest = nullptr;
    // Containment is tested last because it undoes a transform and asks the masks; a box already
    // beaten on depth skips it.
    for (const HitBox* box : Get()._hitBoxes) {
        if (box->Owner().IsOnLayers(layers) && (!nearest || box->IsInFrontOf(*nearest)) &&
            box->Contains(point))
            nearest = box;
    }
    return nearest ? &nearest->Owner() : nullptr;
}

void Controls::Update() {
    const Camera* camera = Camera::Interface();
    const Vector2 point = camera ? camera->ScreenToWorld(Input::PointerPosition()) : Vector2{};
    Object* const target = Input::IsPointerPresent() ? ObjectAt(Input::PointerPosition()) : nullptr;

    // While an area is dragged nothing is hovered, although its content slides under the pointer.
    Hover(_heldArea && _heldArea->IsDragging() ? nullptr : target);
    if (target && Input::Wheel() != 0.0f) {
        if (ScrollArea* area = IfLive(target->GetInParents<ScrollArea>()))
            area->TurnWheel(Input::Wheel());
    }

    // If the button goes down and is no longer held in the same frame, Press and Release both run,
    // so a very short tap still clicks.
    if (target && Input::IsButtonDown())
        Press(*target, point);
    else if (camera && (Input::IsButtonHeld() || Input::IsButtonUp()))
        Drag(point);
    // Without an up edge the press was taken away, as by a loss of focus, and clicks nothing.
    if (!Input::IsButtonHeld())
        Release(Input::IsButtonUp() ? target : nullptr);
}

void Controls::Hover(Object* target) {
    Hoverable* const hovered = target ? IfLive(target->Get<Hoverable>()) : nullptr;
    if (_hovered == hovered)
        return;
    if (_hovered)
        _hovered->SetOver(false);
    _hovered = hovered;
    if (hovered)
        hovered->SetOver(true);
}

void Controls::Press(Object& target, Vector2 point) {
    _heldBar = IfLive(target.GetInParents<Scrollbar>());
    // A bar takes precedence over an area around it, so one press never moves both.
    _heldArea = _heldBar ? nullptr : IfLive(target.GetInParents<ScrollArea>());
    if (_heldBar)
        _heldBar->Grab(target, point);
    if (_heldArea)
        _heldArea->Grab(point);
    World::Send(target, [this](Component& component) {
        if (Clickable* clickable = component.As<Clickable>()) {
            _pressed.emplace_back(clickable);
            clickable->Press();
        }
    });
}

void Controls::Drag(Vector2 point) {
    if (Scrollbar* bar = IfLive(_heldBar.Get()))
        bar->Drag(point);
    if (ScrollArea* area = IfLive(_heldArea.Get())) {
        area->Drag(point);
        // From here the gesture is a scroll: the pressed Clickables get their up without a click,
        // and later frames find the list empty.
        if (area->IsDragging())
            ReleaseClickables(nullptr);
    }
}

void Controls::Release(const Object* clicked) {
    ReleaseClickables(clicked);
    // Emptied before LetGo runs any handlers, and not tested for being live, since a control
    // hidden during the hold must be let go too.
    if (const Ref<Scrollbar> bar = std::exchange(_heldBar, nullptr))
        bar->LetGo();
    if (const Ref<ScrollArea> area = std::exchange(_heldArea, nullptr))
        area->LetGo();
}

void Controls::ReleaseClickables(const Object* clicked) {
    for (const Ref<Clickable>& clickable : _pressed) {
        if (clickable)
            clickable->Release(clickable->IsLive() && &clickable->Owner() == clicked);
    }
    _pressed.clear();
}

} // namespace kestrune
