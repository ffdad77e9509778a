// Stand-ins for screens and services not built yet report each call here by name
// ("A3_Open", "reel_start", ...), so that the shell's use of them can be watched. The
// dispatch reports each screen step it runs, and the built screens the calls the shell makes
// of them, through the same hook. Nothing listens unless a hook is set.
#pragma once

#include <boost/function.hpp>

extern boost::function<void(const char*)> standin_call_hook;

void standin_record(const char* call);
// The same report, from code that is no stand-in.
void call_record(const char* call);
