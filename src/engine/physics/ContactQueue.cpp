#include "engine/physics/ContactQueue.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>

namespace kestrune {
namespace {

// An object that was asked to go stays until the frame's end, but a spent projectile must hit nothing more.
bool IsStillThere(const Collider& collider, uint64_t serial) {
    return collider.IsLive() && collider.Serial() == serial && !collider.Owner().IsDoomed();
}

} // namespace

void ContactQueue::Add(Collider& a, Collider& b, float fraction) {
    Collider& older = a.Serial() < b.Serial() ? a : b;
    Collider& newer = a.Serial() < b.Serial() ? b : a;
    _contacts.push_back(
        {&older, &newer, {older.Serial(), newer.Serial(), a.IsTrigger() || b.IsTrigger()}, fraction});
}

void ContactQueue::Send() {
    FindNewContacts();
    std::erase_if(_contacts, [](const Contact& contact) { return contact.pair.isTrigger && !contact.isNew; });
    // Still in the order of the pairs, which are all different: sorting by the moment alone, keeping that
    // order where moments are equal, gives the order by moment and pair. Most contacts meet at the start or
    // touch through the step, so most moments are equal.
    std::ranges::stable_sort(_contacts, {}, &Contact::fraction);
    for (const Contact& contact : _contacts) {
        Tell(contact, *contact.older, *contact.newer);
        Tell(contact, *contact.newer, *contact.older);
    }
    _contacts.clear();
}

void ContactQueue::FindNewContacts() {
    std::ranges::sort(_contacts, {}, [](const Contact& c) { return std::tie(c.pair, c.fraction); });
    const auto repeats = std::ranges::unique(_contacts, {}, &Contact::pair);
    _contacts.erase(repeats.begin(), repeats.end());

    for (Contact& contact : _contacts)
        contact.isNew = !std::ranges::binary_search(_touching, contact.pair);
    _touching.clear();
    for (const Contact& contact : _contacts)
        _touching.push_back(contact.pair);
}

bool ContactQueue::StillHolds(const Contact& contact) const {
    return IsStillThere(*contact.older, contact.pair.olderSerial) &&
           IsStillThere(*contact.newer, contact.pair.newerSerial) &&
           _matrix.Touch(contact.older->Owner().Layer(), contact.newer->Owner().Layer());
}

void ContactQueue::Tell(const Contact& contact, Collider& listener, Collider& other) const {
    // Told or not, an object whose components all pass contacts over does nothing with them.
    if (!listener.Owner().HearsContacts())
        return;
    World::Send(listener.Owner(), [&](Component& component) {
        if (!StillHolds(contact))
            return;
        if (contact.pair.isTrigger)
            component.OnTriggerBegin(other);
        else if (contact.isNew)
            component.OnContactBegin(other);
        else
            component.OnContactStay(other);
    });
}

} // namespace kestrune
