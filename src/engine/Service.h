#pragma once

#include <stdexcept>

namespace kestrune {

// The base of the objects that the Engine owns exactly one of. Game code reaches them through their static
// functions, and those through Get; a new Engine therefore starts from a clean slate.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!_instance)
            throw std::logic_error("no engine is running");
        return static_cast<T&>(*_instance);
    }

    static bool Exists() { return _instance != nullptr; }

private:
    friend T;

    Service() {
        if (_instance)
            throw std::logic_error("only one engine can run at a time");
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

    static inline Service* _instance = nullptr;
};

} // namespace kestrune
