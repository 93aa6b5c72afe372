#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"

#include <compare>
#include <vector>

namespace kestrune {

// Collects the pairs of colliders that touch during a step and tells their objects afterwards, when handlers
// are free to change anything.
class ContactQueue {
public:
    explicit ContactQueue(const LayerMatrix& matrix) : _matrix(matrix) {}

    // `fraction` says when in the step they met. A pair may be added more than once.
    void Add(Collider& a, Collider& b, float fraction);
    // Sends the step's contacts, earliest first.
    void Send();

private:
    // A collider that starts a new life, or turns from solid to trigger or back, makes new pairs.
    struct Pair {
        uint64_t olderSerial;
        uint64_t newerSerial;
        bool isTrigger;

        auto operator<=>(const Pair&) const = default;
    };

    // Plain pointers will do: components are only deleted at the end of a frame.
    struct Contact {
        Collider* older;
        Collider* newer;
        Pair pair;
        float fraction;
        bool isNew = false;
    };

    void FindNewContacts();
    bool StillHolds(const Contact& contact) const;
    void Tell(const Contact& contact, Collider& listener, Collider& other) const;

    const LayerMatrix& _matrix;
    std::vector<Contact> _contacts;
    // The last step's pairs, sorted.
    std::vector<Pair> _touching;
};

} // namespace kestrune
