// Linked into every program of the sanitize preset.

// The graphics driver keeps a few blocks in its globals for good. Once it is unloaded nothing points to them,
// and the leak check reports them at exit. Never unloading a library keeps them reachable, and so needs no
// suppression: whatever our own code leaks is still found.
extern "C" int dlclose(void* /*library*/) { // NOLINT(readability-identifier-naming)
    return 0;
}

// The leak check's scan of the threads' own storage crashes on a stale range that the loaded libraries leave
// in it, so that storage is not scanned: our code keeps nothing there.
extern "C" const char* __lsan_default_options() { // NOLINT(readability-identifier-naming)
    return "use_tls=0";
}

// The exceptions: the D-Bus client, which SDL starts with a visible window, loses a block of its own; and
// what only the threads' storage held for the loader, the sound server's client and SDL.
extern "C" const char* __lsan_default_suppressions() { // NOLINT
    return "leak:libdbus-1.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n"
           "leak:libpulse.so\n"
           "leak:libSDL2-2.0.so\n";
}
