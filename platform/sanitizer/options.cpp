// Linked into each program of the sanitized build, whose runtime asks for these.

// The leak checker misreads the thread-local storage of libraries loaded late, such as Mesa, and
// then crashes now and again.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// SDL opens the desktop's message bus, whose library keeps a little memory for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
