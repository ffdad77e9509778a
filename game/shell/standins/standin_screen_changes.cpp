#include "standin_screen_changes.h"

#include "screen_table.h"
#include "standin_level.h"
#include "standin_named_screens.h"
#include "standin_record.h"

#include <initializer_list>

int trophy_room_origin = 0;
int gallery_return_battle = 0;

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

void A4_Close() { closes("A4_Close", {4}); }
void A9_Close() { closes("A9_Close", {9}); }
void A14_Close() { closes("A14_Close", {14}); }
void A31_Close() { closes("A31_Close", {31}); }
void A36_Close() { closes("A36_Close", {36}); }
void A48_Close() { closes("A48_Close", {48}); }

// The map with the land layer under it.
void A3_Open(int, int) { opens("A3_Open", {3, 33}); }
void A3_Close() { closes("A3_Close", {3, 33}); }
// The castle level map with the castle under it.
void A18_Open(int) { opens("A18_Open", {18, 26}); }
void A18_Close() { closes("A18_Close", {18, 26}); }
void A19_Open(int, int) { opens("A19_Open", {19}); }
void A19_Close() { closes("A19_Close", {19}); }
void A23_Open(const std::string&) { opens("A23_Open", {23}); }
void A23_Close() { closes("A23_Close", {23}); }
void A25_Open() { opens("A25_Open", {25}); }
void A25_Close() { closes("A25_Close", {25}); }

void A32_Open(const std::string&) { opens("A32_Open", {32}); }
void A32_Close() { closes("A32_Close", {32}); }
