// Stand-ins for the steps of the level, menu, map and mini-game screens: each reports its call.
// A screen's own file replaces its line here.
#include "screen_steps.h"

#include "standin_record.h"

#define STANDIN_INPUT(n) \
    void A##n##_Input() { standin_record("A" #n "_Input"); }
#define STANDIN_DRAWN(n)                                       \
    void A##n##_Frame() { standin_record("A" #n "_Frame"); }   \
    void A##n##_Render() { standin_record("A" #n "_Render"); }
#define STANDIN_SCREEN(n) STANDIN_INPUT(n) STANDIN_DRAWN(n)

STANDIN_SCREEN(1)
STANDIN_SCREEN(3)
STANDIN_SCREEN(4)
STANDIN_SCREEN(5)
STANDIN_SCREEN(6)
STANDIN_SCREEN(8)
STANDIN_SCREEN(9)
STANDIN_SCREEN(10)
STANDIN_SCREEN(11)
STANDIN_SCREEN(12)
STANDIN_SCREEN(14)
STANDIN_SCREEN(16)
STANDIN_SCREEN(17)
STANDIN_SCREEN(18)
STANDIN_SCREEN(19)
STANDIN_SCREEN(20)
STANDIN_SCREEN(23)
STANDIN_SCREEN(25)
STANDIN_SCREEN(26)
STANDIN_SCREEN(27)
STANDIN_SCREEN(30)
STANDIN_SCREEN(31)
STANDIN_SCREEN(32)
STANDIN_DRAWN(33)
STANDIN_SCREEN(34)
STANDIN_SCREEN(35)
STANDIN_SCREEN(36)
STANDIN_SCREEN(44)
STANDIN_SCREEN(47)
STANDIN_SCREEN(48)
STANDIN_SCREEN(49)
STANDIN_SCREEN(50)
