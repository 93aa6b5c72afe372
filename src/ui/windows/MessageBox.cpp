/*
 * Makes message boxes and brings them up one after another. The factories go through Create, which
 * makes the new box current or deactivates and queues it, and then through ShowCurrent, which
 * plays the pop-in. A click releases the current slot, runs the button's action, destroys the box
 * and asks ShowNextMessageBox for the next. The queue and the current slot are static, shared by
 * all boxes.
 */
#include "ui/windows/MessageBox.h"

#include "core/GameConstants.h"
#include "core/text/TextManager.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "platform/base/Log.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view BoxTemplate = "Prefab/UI/MessageBox";
constexpr std::string_view IconBoxTemplate = "Prefab/UI/MessageBoxWithIcon";
constexpr std::string_view ShowRoutine = "Coroutine_Show";
constexpr std::string_view ClickSound = "Dart_hit_1";

constexpr int MinWidth = 320;
constexpr int MinHeight = 120;
constexpr int TextMargins = 40;

// The pop-in swells from a little under half its size past its size, then settles.
constexpr float PopStartScale = 0.4f;
constexpr float PopGrowTime = 0.25f;
// The growth starts this far into its time. At 60 frames a second the first step is 1.05 *
// sin(0.067 / 0.25 * 1.57), about 0.43; from zero it would be about 0.11.
constexpr float PopGrowHeadStart = 0.05f;
constexpr float PopPeakScale = 1.05f;
constexpr float PopSettleTime = 0.05f;
constexpr float PopOvershoot = 0.05f;
// A quarter turn of the sine, as the pop-in has always used it.
constexpr float QuarterTurn = 1.57f;

// A box counts while it is neither gone nor going at the end of this frame.
bool IsLiveBox(const Ref<MessageBox>& box) {
    return box && !box->Owner().IsDoomed();
}

} // namespace

void MessageBox::Describe(Fields& fields) {
    fields.Add("_messageText", _messageText);
    fields.Add("_iconText", _iconText);
    fields.Add("_iconSprite", _iconSprite);
    fields.Add("_buttons", _buttons);
    fields.Add("_buttonText", _buttonText);
    fields.AddHandler<&MessageBox::OnClickCenterButton>("OnClickCenterButton", *this);
    fields.AddHandler<&MessageBox::OnClickLeftButton>("OnClickLeftButton", *this);
    fields.AddHandler<&MessageBox::OnClickRightButton>("OnClickRightButton", *this);
}

// A clicked box has already given up the current slot in OnClickButton, so the test fails for it
// and the queue does not move on twice. A waiting box is not current either.
void MessageBox::OnDestroy() {
    // A box that leaves with its parent, not through a button, lets the next one come up.
    if (_currentMessageBox.Get() == this) {
        _currentMessageBox = nullptr;
        ShowNextMessageBox();
    }
}

// The returned box may be an inactive one that waits its turn; the overloads below fill in its
// buttons all the same.
MessageBox* MessageBox::CreateMessageBox(std::string_view message, Object* parentTransform) {
    MessageBox& box = Create(BoxTemplate, message, parentTransform);
    ShowCurrent();
    return &box;
}

MessageBox* MessageBox::CreateMessageBox(std::string_view message, Object* parentTransform,
                                         std::string_view button1Message, Action button1Action) {
    MessageBox& box = *CreateMessageBox(message, parentTransform);
    box.SetButtons({true, false, false});
    box.SetCaption(Center, button1Message);
    box._buttonActions = {std::move(button1Action), nullptr, nullptr};
    return &box;
}

MessageBox* MessageBox::CreateMessageBox(std::string_view message, Object* parentTransform,
                                         std::string_view button1Message, Action button1Action,
                                         std::string_view button2Message, Action button2Action) {
    MessageBox& box = *CreateMessageBox(message, parentTransform);
    box.SetButtons({false, true, true});
    box.SetCaption(Left, button1Message);
    box.SetCaption(Right, button2Message);
    // Indexed as Center, Left, Right: the first action belongs to the left button, the second to
    // the right one.
    box._buttonActions = {nullptr, std::move(button1Action), std::move(button2Action)};
    return &box;
}

MessageBox* MessageBox::CreateMessageBoxWithIcon(std::string_view message, Object* parentTransform,
                                                 std::string_view iconDesc, std::string_view iconSpriteName,
                                                 Action button1Action) {
    // Calls Create directly, so that caption, icon and action are in place before the pop-in
    // starts. Which buttons show is left to the template.
    MessageBox& box = Create(IconBoxTemplate, message, parentTransform);
    box._buttonActions = {std::move(button1Action), nullptr, nullptr};
    box.SetCaption(Center, TextManager::GetLocalizedText("@UI_Continue"));
    if (box._iconText)
        box._iconText->SetText(iconDesc);
    if (box._iconSprite)
        box._iconSprite->SetPicture(iconSpriteName);
    ShowCurrent();
    return &box;
}

MessageBox& MessageBox::Create(std::string_view templateName, std::string_view message,
                               Object* parentTransform) {
    const Ref box = Template::Load(templateName).Instantiate(parentTransform).Get<MessageBox>();
    box->_messageText->SetText(message);
    // Looks at the current box, not at the queue. With A just answered and B waiting, a box C made
    // by A's action becomes current at once and B comes after it.
    if (IsLiveBox(_currentMessageBox)) {
        box->Owner().SetActive(false);
        _messageBoxQueue.push_back(box);
    } else {
        _currentMessageBox = box;
    }
    return *box;
}

void MessageBox::ShowCurrent() {
    // A box that joins the queue makes the one on screen pop in again, to draw the eye to it.
    if (IsLiveBox(_currentMessageBox))
        _currentMessageBox->Show();
}

void MessageBox::SetButtons(std::array<bool, ButtonCount> shown) {
    for (size_t i = 0; i < ButtonCount; ++i) {
        if (_buttons[i])
            _buttons[i]->SetActive(shown[i]);
    }
}

void MessageBox::SetCaption(Button button, std::string_view caption) {
    if (_buttonText[button])
        _buttonText[button]->SetText(caption);
}

void MessageBox::Show() {
    StartRoutine(ShowRoutine, Coroutine_Show());
}

void MessageBox::OnClickCenterButton() {
    OnClickButton(Center);
}

void MessageBox::OnClickLeftButton() {
    OnClickButton(Left);
}

void MessageBox::OnClickRightButton() {
    OnClickButton(Right);
}

Routine MessageBox::Coroutine_Show() {
    Object& owner = Owner();
    owner.SetLocalScale(PopStartScale);
    // Unscaled time keeps the pop-in running while game time is stopped. The clamp makes the timer
    // end on PopGrowTime itself, so the last step reaches the peak of 1.05.
    for (float timer = PopGrowHeadStart; timer < PopGrowTime;) {
        timer = Clamp(timer + Time::UnscaledDelta(), 0.0f, PopGrowTime);
        owner.SetLocalScale(PopPeakScale * std::sin(timer / PopGrowTime * QuarterTurn));
        co_await NextFrame();
    }
    for (float timer = 0.0f; timer < PopSettleTime;) {
        timer = Clamp(timer + Time::UnscaledDelta(), 0.0f, PopSettleTime);
        // The sine runs from 0 to -1, so the scale goes from 1.05, where the growth ended, down to
        // 1.
        owner.SetLocalScale(1.0f + PopOvershoot * (1.0f + std::sin(timer / PopSettleTime * -QuarterTurn)));
        co_await NextFrame();
    }
    // QuarterTurn is a little short of half pi; this removes the tiny remainder of the last step.
    owner.SetLocalScale(1.0f);
}

void MessageBox::ShowNextMessageBox() {
    if (IsLiveBox(_currentMessageBox))
        return;
    while (!_messageBoxQueue.empty()) {
        const Ref<MessageBox> next = _messageBoxQueue.front();
        _messageBoxQueue.pop_front();
        // A box can go while it waits, for instance with its parent; it is dropped and the next
        // one tried.
        if (!IsLiveBox(next))
            continue;
        next->Owner().SetActive(true);
        _currentMessageBox = next;
        next->Show();
        return;
    }
}

void MessageBox::Clear() {
    // The queue is emptied before the first box goes, so nothing that a destruction sets off can
    // change the container under the loop. The box on screen stays.
    for (const Ref<MessageBox>& box : std::exchange(_messageBoxQueue, {})) {
        if (box)
            box->Owner().Destroy();
    }
}

void MessageBox::ResizeTo(int x, int y) {
    // One side below the minimum turns down the whole call: 400 x 100 changes nothing.
    if (x < MinWidth || y < MinHeight) {
        Log::Debug("MessageBox: ResizeTo: parameter is too small");
        return;
    }
    if (auto* background = Owner().Get<SlicedSprite>())
        background->SetSize({static_cast<float>(x), static_cast<float>(y)});
    _messageText->SetWrapWidth(x - TextMargins);
    // Down by half the added height, so that the buttons keep to the bottom edge.
    const Vector2 shift{0.0f, static_cast<float>(MinHeight - y) * 0.5f / PixelsPerUnit};
    // For a height of 200 the shift is (120 - 200) * 0.5 = -40 pixels, turned into units. It is
    // added to the present positions but measured from a height of 120, so it fits a box that
    // still has that height.
    for (const Ref<Object>& button : _buttons) {
        if (button)
            button->SetLocalPosition(button->LocalPosition() + shift);
    }
}

void MessageBox::OnClickButton(Button button) {
    // A box answers once, however many presses reach it before it goes.
    if (Owner().IsDoomed())
        return;
    GameConstants::PlaySFX(ClickSound);
    if (_currentMessageBox.Get() == this)
        _currentMessageBox = nullptr;
    // The box is released first, so that a box that the action makes comes up at once.
    if (const Action action = _buttonActions[button])
        action();
    Owner().Destroy();
    // Returns at once if the action brought up a box of its own; otherwise the oldest live box in
    // the queue comes up.
    ShowNextMessageBox();
}

} // namespace kestrune
