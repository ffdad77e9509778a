/*
 * Holds the capture flag as one file-local bool, reached through a getter and setter.
 */
#include "vorn_gui_capture.h"

namespace vorn_engine {

namespace {

bool gui_input_captured = false;

}  // namespace

bool IsGuiInputCaptured() { return gui_input_captured; }
void SetGuiInputCaptured(bool captured) { gui_input_captured = captured; }

}  // namespace vorn_engine
