#pragma once

#include "engine/text/TextMesh.h"

#include <array>
#include <deque>
#include <functional>

namespace kestrune {

class Sprite;

// A question or notice with a centre button, or a left and a right one. One box is on screen at a time; boxes
// made meanwhile wait in order of creation and come up as the player answers them.
class MessageBox : public Component {
public:
    using Action = std::function<void()>;

    // The buttons as the template has them, without actions.
    static MessageBox* CreateMessageBox(std::string_view message, Object* parentTransform);
    // The centre button alone; without an action it only closes the box.
    static MessageBox* CreateMessageBox(std::string_view message, Object* parentTransform,
                                        std::string_view button1Message, Action button1Action);
    // The left and the right button.
    static MessageBox* CreateMessageBox(std::string_view message, Object* parentTransform,
                                        std::string_view button1Message, Action button1Action,
                                        std::string_view button2Message, Action button2Action);
    static MessageBox* CreateMessageBoxWithIcon(std::string_view message, Object* parentTransform,
                                                std::string_view iconDesc, std::string_view iconSpriteName,
                                                Action button1Action);

    static void ShowNextMessageBox();
    // Destroys the waiting boxes without running their actions.
    static void Clear();
    // Null also for a box that goes at the end of this frame.
    static MessageBox* Current() {
        return _currentMessageBox && !_currentMessageBox->Owner().IsDoomed() ? _currentMessageBox.Get()
                                                                             : nullptr;
    }

    // In pixels; a box does not get smaller than 320 x 120.
    void ResizeTo(int x, int y);
    void Show();

    const std::string& Message() const { return _messageText->Text(); }
    void OnClickCenterButton();
    void OnClickLeftButton();
    void OnClickRightButton();

    void Describe(Fields& fields) override;
    void OnDestroy() override;

private:
    enum Button { Center, Left, Right, ButtonCount };

    // Makes the box and queues it, or makes it the current one.
    static MessageBox& Create(std::string_view templateName, std::string_view message,
                              Object* parentTransform);
    static void ShowCurrent();
    void SetButtons(std::array<bool, ButtonCount> shown);
    void SetCaption(Button button, std::string_view caption);
    void OnClickButton(Button button);
    Routine Coroutine_Show();

    static inline std::deque<Ref<MessageBox>> _messageBoxQueue;
    static inline Ref<MessageBox> _currentMessageBox;

    Ref<TextMesh> _messageText;
    Ref<TextMesh> _iconText;
    Ref<Sprite> _iconSprite;
    std::array<Ref<Object>, ButtonCount> _buttons;
    std::array<Ref<TextMesh>, ButtonCount> _buttonText;
    std::array<Action, ButtonCount> _buttonActions;
};

} // namespace kestrune
