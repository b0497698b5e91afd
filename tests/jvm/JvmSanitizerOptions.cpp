// The JVM catches its own segmentation faults (null checks, safepoint polls) and keeps memory
// for the life of the process: under AddressSanitizer the test programs leave those signals to
// the JVM and skip the leak check. Without the sanitizer the function is never asked for.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:"
           "detect_leaks=0";
}
