/*
 * Helpers that report one call by name, then show or hide the listed screens in the order given.
 */
#include "standin_screen_changes.h"

#include "screen_table.h"
#include "standin_named_screens.h"
#include "standin_record.h"

#include <initializer_list>


namespace {

void opens(const char* call, std::initializer_list<int> screens) {
    standin_record(call);
    for (int n : screens) standin_screen_show(n);
}

void closes(const char* call, std::initializer_list<int> screens) {
    standin_record(call);
    for (int n : screens) standin_screen_hide(n);
}

}  // namespace


