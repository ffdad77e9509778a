/*
 * Formats the banner that opens a run and passes it, or the fixed closing line, to log_gameplay.
 * The banner depends only on the time and version given, so the caller chooses the clock. Its flag
 * is false because the banner spells out its own date, while the closing line asks for the time
 * prefix.
 */
#include "gameplay_log_session.h"

#include "gameplay_log.h"
#include "gameplay_log_lines.h"

#include <boost/format.hpp>

#include <array>

namespace {

const std::array<const char*, 12> month_names = {"January", "February", "March",     "April",
                                                 "May",     "June",     "July",      "August",
                                                 "September", "October", "November", "December"};
const std::array<const char*, 7> weekday_names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Empty for a field outside its range, so a malformed time cannot read past the table.
template <size_t N>
const char* name_at(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[index] : "";
}

}  // namespace

std::string gameplay_start_line(const std::tm& local_time, const std::string& version) {
    // tm_year counts from 1900 and tm_mon and tm_wday from 0, so 117, 10 and 6 print as 2017,
    // November and Saturday. tm_mday already starts at 1.
    return (boost::format("\n==================== START GAME ( %1% %2% %3% %4% %5%:%6%:%7% ) ver: %8% "
                          "====================\n") %
            (local_time.tm_year + 1900) % name_at(month_names, local_time.tm_mon) % local_time.tm_mday %
            name_at(weekday_names, local_time.tm_wday) % gameplay_two_digits(local_time.tm_hour) %
            gameplay_two_digits(local_time.tm_min) % gameplay_two_digits(local_time.tm_sec) % version)
        .str();
}

void log_gameplay_start_game(const std::tm& local_time, const std::string& version) {
    log_gameplay(gameplay_start_line(local_time, version), false);
}

void log_gameplay_exit_game() { log_gameplay(gamelog_exit_game, true); }
