// Under AddressSanitizer the widget tests run inside the system's X, keyboard and D-Bus
// libraries: asan.supp silences a false report from one of them. Most keep the fast
// unwinder on allocation: the software GL compiles shaders at run time, and a full unwind
// from inside its code registering unwind tables deadlocks on the unwinder's own lock. The
// frame's tests render nothing and unwind fully instead, so that the leak suppressions
// recognise those libraries by name (ORVIA_WIDGET_ASAN_FULL_UNWIND). Options given in
// ASAN_OPTIONS still win.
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
#if defined(ORVIA_WIDGET_ASAN_FULL_UNWIND)
    return "suppressions=" ORVIA_WIDGET_ASAN_SUPPRESSIONS ":fast_unwind_on_malloc=0";
#else
    return "suppressions=" ORVIA_WIDGET_ASAN_SUPPRESSIONS;
#endif
}
#endif
