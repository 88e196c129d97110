// The graphics driver keeps some memory in its globals. If it were unloaded before the leak check, that memory would
// be reported as our leak, with no name to suppress it by.

#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
