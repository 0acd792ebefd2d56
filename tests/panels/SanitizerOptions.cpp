// Under AddressSanitizer the view's widget tests run inside the system's X and keyboard
// libraries: asan.supp silences a false report from one of them. Unlike the frame's tests
// these keep the fast unwinder on allocation: the software GL compiles shaders at run
// time, and a full unwind from inside its code registering unwind tables deadlocks on the
// unwinder's own lock. Options given in ASAN_OPTIONS still win.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVIA_ASAN 1
#endif

#if defined(ORVIA_ASAN)
extern "C" const char* __asan_default_options() {
    return "suppressions=" ORVIA_WIDGET_ASAN_SUPPRESSIONS;
}
#endif
