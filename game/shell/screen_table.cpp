#include "screen_table.h"

#include <array>
#include <cstddef>

namespace {

std::array<screen_flags, screen_table_size> screen_table;

// A number outside the table reads as a closed screen and changes nothing, rather than
// reaching past the table.
screen_flags* slot(int n) {
    return n >= 0 && n < screen_table_size ? &screen_table[static_cast<std::size_t>(n)] : nullptr;
}

const screen_flags& flags_of(int n) {
    static const screen_flags closed;
    const screen_flags* flags = slot(n);
    return flags ? *flags : closed;
}

}  // namespace

void screen_table_clear() { screen_table.fill(screen_flags()); }

void screen_open(int n) {
    if (screen_flags* flags = slot(n)) *flags = screen_flags{true, true, true};
}

void screen_close(int n) {
    if (screen_flags* flags = slot(n)) *flags = screen_flags();
}

bool screen_is_active(int n) {
    const screen_flags& flags = flags_of(n);
    return flags.input || flags.frame || flags.render;
}

bool screen_has_input(int n) { return flags_of(n).input; }
bool screen_has_frame(int n) { return flags_of(n).frame; }
bool screen_has_render(int n) { return flags_of(n).render; }
