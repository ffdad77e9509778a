#include "gameplay_log.h"

#include "vorn_core.h"
#include "vorn_file.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

namespace {

bool is_gamelog = false;

std::string three_digits(int value) {
    const char* pattern = value < 10 ? "00%1%" : value < 100 ? "0%1%" : "%1%";
    return (boost::format(pattern) % value).str();
}

}  // namespace

void gameplay_log_enable(bool on) { is_gamelog = on; }

std::string gameplay_two_digits(int value) {
    return (boost::format(value < 10 ? "0%1%" : "%1%") % value).str();
}

std::string gameplay_log_time_prefix(int time_ms) {
    return (boost::format("%1%:%2%| ") % three_digits(time_ms / 60000) %
            gameplay_two_digits(time_ms % 60000 / 1000))
        .str();
}

void log_gameplay(const std::string& text, bool with_time) {
    // An empty text would leave a bare prefix that the next line continues.
    if (!is_gamelog || text.empty()) return;
    const std::string& folder = vorn_engine::GetUserFolder();
    // Before the engine settles the user folder there is nowhere to write.
    if (folder.empty()) return;
    const std::string line = with_time ? gameplay_log_time_prefix(vorn_engine::GetTimerTimeMs()) + text : text;
    // Never truncated: the diary is the player's.
    vorn_engine::AppendToUserFile(folder + "/gameplay.log", line);
}
