// The hook that hears the calls between screens.
#include "call_record.h"

boost::function<void(const char*)> call_hook;

void call_record(const char* call) {
    if (call_hook) call_hook(call);
}
