#include "standin_level_services.h"

#include "level_state.h"
#include "level_stats.h"
#include "standin_record.h"

#include <boost/format.hpp>

namespace {

// The call and its arguments, as the record shows it.
template <typename... Args>
void record(const char* pattern, Args... args) {
    boost::format line(pattern);
    (void)std::initializer_list<int>{(line % args, 0)...};
    standin_record(line.str().c_str());
}

}  // namespace

void trophy_check(int kind) { record("trophy_check(%1%)", kind); }

void standin_level_services_reset() {
    level_stats = level_stats_record();
    level_state_reset();
    turns_left = 0;
}
