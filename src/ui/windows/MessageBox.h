#pragma once

#include "engine/text/TextMesh.h"

#include <array>
#include <deque>
#include <functional>

namespace kestrune {

// A pop-up with a message and buttons. One is on screen at a time; the others wait their turn.
class MessageBox : public Component {
public:
    using Action = std::function<void()>;

    // A box with one button; without an action the button only closes it.
    static MessageBox* CreateMessageBox(std::string_view message, Object* parentTransform,
                                        std::string_view button1Message, Action button1Action);

    static void ShowNextMessageBox();
    // Destroys the waiting boxes without running their actions.
    static void Clear();

    // In pixels; a box does not get smaller than 320 x 120.
    void ResizeTo(int x, int y);

    const std::string& Message() const { return _messageText->Text(); }
    void OnClickCenterButton() { OnClickButton(Center); }

    void Describe(Fields& fields) override;

private:
    enum Button { Center, Left, Right, ButtonCount };

    static MessageBox& CreateMessageBox(std::string_view message, Object* parentTransform);
    void OnClickButton(Button button);

    static inline std::deque<Ref<MessageBox>> _messageBoxQueue;
    static inline Ref<MessageBox> _currentMessageBox;

    Ref<TextMesh> _messageText;
    std::array<Ref<Object>, ButtonCount> _buttons;
    std::array<Ref<TextMesh>, ButtonCount> _buttonText;
    std::array<Action, ButtonCount> _buttonActions;
};

} // namespace kestrune
