/*
 * Answers at once and keeps a record: Sleep notes the request and moves the clock on by it,
 * without waiting.
 */
#include "system_headless.h"

namespace platform {

void HeadlessSystem::ShowError(const std::string& text, const std::string& caption) {
    boxes_.push_back(Box{text, caption});
}

bool HeadlessSystem::GetUsableDesktop(int* width, int* height) {
    *width = desktop_w_;
    *height = desktop_h_;
    return true;
}

void HeadlessSystem::Sleep(uint32_t ms) {
    sleeps_.push_back(ms);
    clock_ms_ += ms;
}

}  // namespace platform
