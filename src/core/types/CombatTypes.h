#pragma once

// Who hits whom, and how. Files hold these values and names: append, never reorder or rename.
namespace kestrune {

// A unit's camp is Player or Enemy; Ally and Opponent name targets as the acting unit sees them.
enum class SideType { Player, Enemy, Ally, Opponent };

// Which units a search may pick.
enum class TargetType { All, GroundOnly, AirOnly, Count };

enum class AttackType { Physical, Magic, Explosive, Removal, SpikeTrap, Count };

// A single hit, or damage repeated over time.
enum class DamageType { Once, Tick, Count };

} // namespace kestrune
