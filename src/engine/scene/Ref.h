#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace kestrune {

// The base of objects and components. Each holds a slot in a table that never shrinks; the slot's number
// changes when its holder goes, which is how a Ref finds out.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    Referable();

private:
    template <class T>
    friend class Ref;

    uint32_t* _slot;
};

[[noreturn]] void ThrowNullRef();

// The only way to keep an object or a component past the current call. It reads as null once its target is
// gone, and using it then throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) {
            _slot = static_cast<const Referable*>(target)->_slot;
            _generation = *_slot;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    // Null when there is no target or it is gone.
    T* Get() const { return _slot && *_slot == _generation ? _target : nullptr; }

    T& operator*() const {
        T* const target = Get();
        if (!target)
            ThrowNullRef();
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    const uint32_t* _slot = nullptr;
    uint32_t _generation = 0;
};

} // namespace kestrune
