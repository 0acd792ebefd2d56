// Under AddressSanitizer the widget tests run inside the system's X, keyboard and D-Bus
// libraries: asan.supp silences a false report from one of them, and full stack unwinding
// lets the leak suppressions recognise those libraries by name. Options given in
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
    return "suppressions=" ORVIA_WIDGET_ASAN_SUPPRESSIONS ":fast_unwind_on_malloc=0";
}
#endif
