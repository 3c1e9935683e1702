#pragma once

#include "data/FbKlient.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Ends the Firebird client and, in the sanitizer build, looks for leaks at
// once. The client's own waiting thread ends only while the process exits;
// the leak check that runs at exit then stops a thread in the middle of
// ending, and the checker itself crashes now and then. Here every thread
// left is idle; the check at exit is skipped after this one. Not for the
// widget tests: inside a running QApplication the checker's stop of the
// main thread fails, and at exit it never did.
inline void zakonczTesty()
{
    FbKlient::zakoncz();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}
