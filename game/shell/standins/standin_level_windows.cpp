/*
 * Reports the popup's build and render by name and draws nothing.
 */
#include "standin_level_windows.h"

#include "standin_record.h"

void trophy_popup_build() { standin_record("trophy_popup_build"); }
void trophy_popup_render() { standin_record("trophy_popup_render"); }
