#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "ui/hud/TrapMenu.h"

#include <string>
#include <string_view>

namespace kestrune {

// The battle's head-up display.
class GameUIManager : public Component {
public:
    // None outside a battle.
    static inline Ref<GameUIManager> Instance;

    // The lines of the message area.
    enum class MessageType { Info, Warning, KillStreak, Count };

    // A ring is open, for which the camera may move further to the sides.
    bool IsMoveRangeExtended() const { return _isMoveRangeExtended; }

    // The bottom build bar is shown.
    bool IsBottomPanelVisible() const { return _isBottomPanelVisible; }
    void SetBottomPanelVisible(bool isVisible) { _isBottomPanelVisible = isVisible; }

    // Shows the text in the line of its type.
    void ShowMessage(std::string_view message, Color /*color*/, MessageType type) {
        _lastMessage = message;
        _lastMessageType = type;
    }
    const std::string& LastMessage() const { return _lastMessage; }
    MessageType LastMessageType() const { return _lastMessageType; }

    // The ring around a chosen trap.
    Ref<TrapMenu> _trapMenu;

private:
    bool _isMoveRangeExtended = false;
    bool _isBottomPanelVisible = false;
    std::string _lastMessage;
    MessageType _lastMessageType = MessageType::Info;
};

} // namespace kestrune
