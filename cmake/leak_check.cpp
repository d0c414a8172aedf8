// Linked into whatever uses the platform layer when it is built with the sanitizers.

/// The graphics driver keeps a few blocks in its globals for good. Unloaded, it would leave them unreachable, and they
/// would be reported with a stack that names no library. So nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL's look for a desktop bus loses a block where there is none. Nothing of ours allocates through that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
