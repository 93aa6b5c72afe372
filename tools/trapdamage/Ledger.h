#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

#include <unordered_set>
#include <vector>

namespace kestrune {
class Unit;
}

namespace kestrune::trapdamage {

// What the enemies lost, read from the outside: it polls every enemy's hit points after each frame and leaves
// the game's rules alone. A fall in hit points counts; a rise (a healer, regeneration) does not. An enemy
// that dies or vanishes in a frame counts the hit points it still had before that frame, unless it vanished
// at the portal: those that get through keep what they lost.
class Ledger {
public:
    // The middles of the gate and of the portal.
    struct Ends {
        Vector2 gate;
        Vector2 exit;
    };

    // `now` is the battle clock.
    void Poll(const Ends& ends, float now);

    float Damage() const { return _damage; }
    // Walkers that came in at the gate and were taken off the map by anything but the portal; what appeared
    // on the way (a hexed walker's critter) is not counted, though its hit points are.
    int Kills() const { return _kills; }
    // Every enemy that reached the portal, each of which costs a life.
    int Arrivals() const { return _arrivals; }
    // Of the enemies that walked the whole corridor, from the gate to the portal: their number and their
    // seconds in it, added up. Those that appeared on the way (a hexed enemy's critter) are left out.
    int Crossings() const { return _crossings; }
    float CrossingTime() const { return _crossingTime; }

private:
    struct Watched {
        Ref<Unit> unit;
        Unit* address = nullptr;
        float hp = 0.0f;
        Vector2 position;
        float since = 0.0f;
        bool fromGate = false;
    };

    // Settles an enemy that is gone or dead; false while it still walks.
    bool Settle(const Watched& watched, const Ends& ends, float now);
    void WatchNewcomers(const Ends& ends, float now);

    std::vector<Watched> _watched;
    std::unordered_set<const Unit*> _addresses;
    float _damage = 0.0f;
    int _kills = 0;
    int _arrivals = 0;
    int _crossings = 0;
    float _crossingTime = 0.0f;
};

} // namespace kestrune::trapdamage
