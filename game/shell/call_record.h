// The calls made between screens and services, reported by name ("A3_Open", "reel_start",
// ...) so that tests can watch the shell's use of them: the dispatch reports each screen step
// it runs, the screens the calls the shell makes of them. Nothing listens unless a hook is set.
#pragma once

#include <boost/function.hpp>

extern boost::function<void(const char*)> call_hook;

// Hands the call's name to the hook, if one is set.
void call_record(const char* call);
