// Stand-in bodies of the display's widgets, until each is built in its own source.
#include "ui/hud/GameTextMessage.h"

#include "combat/traps/Trap.h"
#include "map/tiles/Tile.h"
#include "ui/hud/GameUIManager.h"

namespace kestrune {

// GameTextMessage
void GameTextMessage::Describe(Fields&) {}
void GameTextMessage::ShowMessage(std::string_view, Color) {}
Routine GameTextMessage::Coroutine_ShowMessage() {
    co_return;
}

} // namespace kestrune
