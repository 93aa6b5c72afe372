#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

// A notification that components subscribe to in code. Subscribers are called in the order they subscribed;
// one that is gone is skipped, and an exception ends only the handler that threw.
template <class... Arguments>
class Signal {
public:
    void Subscribe(Component& subscriber, std::function<void(Arguments...)> handler) {
        _subscriptions.push_back({&subscriber, std::move(handler)});
    }

    // A virtual method is dispatched as usual.
    template <class Subscriber, class Base>
    void Subscribe(Subscriber& subscriber, void (Base::*method)(Arguments...)) {
        Subscribe(subscriber,
                  [&subscriber, method](Arguments... arguments) { (subscriber.*method)(arguments...); });
    }

    void Clear() { _subscriptions.clear(); }

    void Raise(Arguments... arguments) const {
        // By index and on a copy, since a handler may subscribe or clear.
        for (size_t i = 0, count = _subscriptions.size(); i < count && i < _subscriptions.size(); ++i) {
            const Subscription subscription = _subscriptions[i];
            if (subscription.subscriber)
                World::Guard(*subscription.subscriber, [&] { subscription.handler(arguments...); });
        }
    }

private:
    struct Subscription {
        Ref<Component> subscriber;
        std::function<void(Arguments...)> handler;
    };

    std::vector<Subscription> _subscriptions;
};

// A field that binds a control to a handler listed in some component's Describe. In a file it is
// "<object>:<handler>", such as "#Window:OnClickClose", with the object named as in any reference.
class HandlerRef {
public:
    // Does nothing when unbound or when the handler's component is gone.
    void Call(Component& sender) const;

private:
    friend struct Codec<HandlerRef>;

    Ref<Component> _target;
    std::string _name;
};

template <>
struct Codec<HandlerRef> {
    static void Read(const Json& json, HandlerRef& value, JsonReader& reader);
    static void Relink(HandlerRef& value, const Relinker& relinker);
};

} // namespace kestrune
