#include "standin_level_services.h"

#include "level_state.h"
#include "level_stats.h"
#include "standin_record.h"

#include <boost/format.hpp>

standin_level_answers standin_answers;

namespace {

// The call and its arguments, as the record shows it.
template <typename... Args>
void record(const char* pattern, Args... args) {
    boost::format line(pattern);
    (void)std::initializer_list<int>{(line % args, 0)...};
    standin_record(line.str().c_str());
}

}  // namespace

bool heroes_any_charged() { return standin_answers.any_charged; }

bool heroes_charge_chip(int chip_skin, float x, float y) {
    record("heroes_charge_chip(%1%, %2%, %3%)", chip_skin, x, y);
    return standin_answers.hero_takes_chip;
}

bool heroes_chip_in_flight() { return standin_answers.chip_in_flight; }
void heroes_fire_armed() { standin_record("heroes_fire_armed"); }
void heroes_fire_target_notify(float x, float y) { record("heroes_fire_target_notify(%1%, %2%)", x, y); }

void trophy_check(int kind) { record("trophy_check(%1%)", kind); }

void standin_level_services_reset() {
    standin_answers = standin_level_answers();
    level_stats = level_stats_record();
    level_state_reset();
    turns_left = 0;
}
