/*
 * Passes the name of each reported call to a single replaceable hook.
 */
#include "standin_record.h"

boost::function<void(const char*)> standin_call_hook;

void call_record(const char* call) {
    // Calling an empty boost::function throws, so the hook is tested first.
    if (standin_call_hook) standin_call_hook(call);
}

void standin_record(const char* call) { call_record(call); }
