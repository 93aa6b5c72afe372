#pragma once

#include <cstddef>
#include <vector>

namespace kestrune {

// A crowd's objects and components lie all over the heap, so each one that a loop over them reads would wait
// for memory: asking for those a few places ahead lets them arrive while the ones before are worked on.
inline constexpr size_t PrefetchDistance = 8;

// Asks for the first `lines` cache lines at `start`.
inline void PrefetchLines(const void* start, int lines) {
    constexpr ptrdiff_t CacheLine = 64;
    for (int line = 0; line < lines; ++line)
        __builtin_prefetch(static_cast<const char*>(start) + line * CacheLine);
}

// Asks for the first two cache lines of the item at `index`, if there is one: a component's own flags lie
// past the first.
template <class T>
void PrefetchItem(const std::vector<T*>& items, size_t index) {
    if (index < items.size())
        PrefetchLines(items[index], 2);
}

} // namespace kestrune
