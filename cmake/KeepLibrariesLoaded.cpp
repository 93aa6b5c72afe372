// Linked into every program of the sanitize preset.

#include <cstdlib>

// The graphics driver keeps a few blocks in its globals for good. Once it is unloaded nothing points to them,
// and the leak check reports them at exit. Never unloading a library keeps them reachable, and so needs no
// suppression: whatever our own code leaks is still found.
extern "C" int dlclose(void* /*library*/) { // NOLINT(readability-identifier-naming)
    return 0;
}

// The sound library reaches the desktop's sound server through a client whose threads leave a stale range in
// the dynamic thread storage, and the leak check crashes on it as it scans every thread at exit. The sound
// library's other ways to a device stay; a setting made by whoever runs the program wins.
namespace {
[[gnu::constructor]] void AvoidSoundServerClient() {
    setenv("ALSOFT_DRIVERS", "-pulse", 0); // NOLINT(concurrency-mt-unsafe): before any thread exists
}
} // namespace

// The one exception: the D-Bus client, which SDL starts with a visible window, loses a block of its own.
extern "C" const char* __lsan_default_suppressions() { // NOLINT
    return "leak:libdbus-1.so\n";
}
