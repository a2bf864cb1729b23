// Leaks the leak checker should not blame on us: D-Bus, which SDL's video start connects to (for the
// screen saver) and which keeps a few buffers for the life of the process on purpose. Only read when
// the suite is built with the sanitizers; an ordinary build never calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
