// Linked into every program of the sanitize preset.
//
// The graphics driver keeps a few blocks in its globals for good. Once it is unloaded nothing points to them,
// and the leak check reports them at exit. Never unloading a library keeps them reachable, and so needs no
// suppression: whatever our own code leaks is still found.
extern "C" int dlclose(void* /*library*/) { // NOLINT(readability-identifier-naming)
    return 0;
}

// The one exception: the D-Bus client, which SDL starts with a visible window, loses a block of its own.
extern "C" const char* __lsan_default_suppressions() { // NOLINT
    return "leak:libdbus-1.so\n";
}
