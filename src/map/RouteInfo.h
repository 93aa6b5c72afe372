#pragma once

namespace kestrune {

// A numbered route from an entrance to an exit.
class RouteInfo {
public:
    // The numbering starts again at 0.
    static void Clear() { _nextIndex = 0; }

private:
    static inline int _nextIndex = 0;
};

} // namespace kestrune
