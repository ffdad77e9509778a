// Stand-ins for screens and services not built yet report each call here by name
// ("A2_Input", "A50_Open", ...), so that the shell's use of them can be watched. Nothing
// listens unless a hook is set.
#pragma once

#include <boost/function.hpp>

extern boost::function<void(const char*)> standin_call_hook;

void standin_record(const char* call);
