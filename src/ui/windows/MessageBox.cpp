#include "ui/windows/MessageBox.h"

#include "engine/drawing/SlicedSprite.h"
#include "engine/scene/Template.h"
#include "platform/base/Log.h"

namespace kestrune {
namespace {

constexpr int MinWidth = 320;
constexpr int MinHeight = 120;
constexpr int TextMargins = 40;

} // namespace

void MessageBox::Describe(Fields& fields) {
    fields.Add("_messageText", _messageText);
    fields.Add("_buttons", _buttons);
    fields.Add("_buttonText", _buttonText);
    fields.AddHandler<&MessageBox::OnClickCenterButton>("OnClickCenterButton", *this);
}

MessageBox* MessageBox::CreateMessageBox(std::string_view message, Object* parentTransform) {
    return &Create("Prefab/UI/MessageBox", message, parentTransform);
}

MessageBox& MessageBox::Create(std::string_view templateName, std::string_view message,
                               Object* parentTransform) {
    const Ref box = Template::Load(templateName).Instantiate(parentTransform).Get<MessageBox>();
    box->_messageText->SetText(message);
    if (_currentMessageBox) {
        box->Owner().SetActive(false);
        _messageBoxQueue.push_back(box);
    } else {
        _currentMessageBox = box;
    }
    return *box;
}

MessageBox* MessageBox::CreateMessageBox(std::string_view message, Object* parentTransform,
                                         std::string_view button1Message, Action button1Action) {
    MessageBox& box = *CreateMessageBox(message, parentTransform);
    box._buttonText[Center]->SetText(button1Message);
    box._buttonActions[Center] = std::move(button1Action);
    return &box;
}

MessageBox* MessageBox::CreateMessageBox(std::string_view message, Object* parentTransform,
                                         std::string_view button1Message, Action button1Action,
                                         std::string_view /*button2Message*/, Action /*button2Action*/) {
    return CreateMessageBox(message, parentTransform, button1Message, std::move(button1Action));
}

MessageBox* MessageBox::CreateMessageBoxWithIcon(std::string_view message, Object* parentTransform,
                                                 std::string_view /*iconDesc*/,
                                                 std::string_view /*iconSpriteName*/, Action button1Action) {
    return CreateMessageBox(message, parentTransform, "@UI_Continue", std::move(button1Action));
}

void MessageBox::Show() {}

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
    co_return;
}

void MessageBox::ShowNextMessageBox() {
    while (!_currentMessageBox && !_messageBoxQueue.empty()) {
        _currentMessageBox = _messageBoxQueue.front();
        _messageBoxQueue.pop_front();
    }
    if (_currentMessageBox)
        _currentMessageBox->Owner().SetActive(true);
}

void MessageBox::Clear() {
    for (const Ref<MessageBox>& box : std::exchange(_messageBoxQueue, {})) {
        if (box)
            box->Owner().Destroy();
    }
}

void MessageBox::ResizeTo(int x, int y) {
    if (x < MinWidth || y < MinHeight) {
        Log::Debug("MessageBox: ResizeTo: parameter is too small");
        return;
    }
    Owner().Get<SlicedSprite>()->SetSize({static_cast<float>(x), static_cast<float>(y)});
    _messageText->SetWrapWidth(x - TextMargins);
    const Vector2 shift{0.0f, static_cast<float>(MinHeight - y) * 0.5f / PixelsPerUnit};
    for (const Ref<Object>& button : _buttons) {
        if (button)
            button->SetLocalPosition(button->LocalPosition() + shift);
    }
}

void MessageBox::OnClickButton(Button button) {
    _currentMessageBox = nullptr;
    if (_buttonActions[button])
        _buttonActions[button]();
    Owner().Destroy();
    ShowNextMessageBox();
}

} // namespace kestrune
