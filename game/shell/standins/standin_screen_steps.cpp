// Stand-ins for the steps of the level, menu and map screens that show nothing yet
// (the dispatch reports each step it runs). A screen's own file replaces its line here.
#include "screen_steps.h"


#define STANDIN_INPUT(n) \
    void A##n##_Input() {}
#define STANDIN_DRAWN(n)     \
    void A##n##_Frame() {}   \
    void A##n##_Render() {}
#define STANDIN_SCREEN(n) STANDIN_INPUT(n) STANDIN_DRAWN(n)

STANDIN_SCREEN(26)
STANDIN_SCREEN(27)
