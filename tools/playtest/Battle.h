#pragma once

#include "platform/base/Json.h"
#include "playtest/Command.h"
#include "playtest/Player.h"

#include <string_view>

// What a script does and asks in a battle.
namespace kestrune::playtest::Battle {

// `battle STAGE [RUNE...]`: chooses the stage and exactly those runes, as the stage map would, and loads the
// battle at once. `@NAME` plays Level/level_NAME with Wave/wave_NAME, a stage that the tables do not hold.
void Open(Command& command, Player& player);
// `build ROW COL TRAP [DIRECTION] [TIER]`: buys the trap and puts it on the tile as the build ring would.
void Build(Command& command, Player& player);
// `spawn ROW COL UNIT`: a unit of that kind on the tile, on the first route, as a summons puts it there.
void Spawn(Command& command, Player& player);
// `buff ROW COL BUFF SECONDS`: gives every living unit within a tile of that tile's centre the buff, tinted
// as the game tints it.
void AddBuff(Command& command, Player& player);
// `tile ROW COL [SECONDS]`: taps where that tile is on the screen, or holds it that long; fails when the
// interface would take the tap.
void TapTile(Command& command, Player& player);
// `deck TRAP...`: the profile's deck holds exactly those traps.
void Deck(Command& command, Player& player);
// `mastery TRAP LEVEL`: the profile's mastery of that trap.
void Mastery(Command& command, Player& player);
// `level LEVEL`: the player has just the experience of that level, which unlocks its traps and consumables.
void Level(Command& command, Player& player);
// `consumable KIND [LEVEL]`: the battle's consumable, and with a level also its mastery.
void Consumable(Command& command, Player& player);
// `seen`: the profile has been through the tutorial and every explanation.
void Seen(Player& player);
// `arrive STAGE LEVEL`: the profile of a player who has just reached that stage on the campaign map: every
// stage on the way there cleared with two gems, those gems and the first-clear bonuses unspent, the hidden
// stage's mark where the stage asks for it, just the experience of that level (whose gems the profile adds),
// the tutorial and every explanation seen, and nothing else: no mastery bought, the deck as it was. What
// that unlocks follows from the tables.
void Arrive(Command& command, Player& player);
// `finish`: the profile of a player who has just won the campaign's last stage: every stage won once with
// three gems, those gems and the first-clear bonuses unspent, the experience of those wins, the hidden
// stages' marks, the tutorial and every explanation seen, no mastery bought.
void Finish(Player& player);
// `start`: what the start button does.
void Start(Player& player);

// The keys `gold`, `life`, `wave`, `enemies`, `outcome`, `exp` and `gems`.
Json Read(std::string_view key);

} // namespace kestrune::playtest::Battle
