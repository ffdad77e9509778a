/*
 * Trims a typed name and sorts it into one verdict, the first failing test deciding. It only reads
 * the profile list and changes nothing.
 */
#include "player_name_rules.h"

#include "profile_list.h"

#include "vorn_fnt.h"

#include <locale.h>
#include <wctype.h>

namespace {

// Names are Unicode text, so their classes come from a UTF-8 locale of their own.
locale_t name_locale() {
    // Created once, on first use, and kept for the whole run. Without the UTF-8 locale the plain C
    // one serves.
    static const locale_t locale = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", locale_t(0));
    }();
    return locale;
}

bool name_character(wchar_t c) {
    const wint_t w = static_cast<wint_t>(c);
    return c == L' ' || iswalpha_l(w, name_locale()) || iswdigit_l(w, name_locale());
}

}  // namespace

std::string player_name_trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    // For two spaces, "ab" and a space, first is 2 and the last letter is at 3, so the length is 3
    // - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

player_name_verdict player_name_check(const std::string& name, int edited) {
    for (int i = 0; i < profile_slot_count; ++i)
        if (i != edited && profile_slots.is_live[static_cast<size_t>(i)] &&
            profile_slots.name[static_cast<size_t>(i)] == name)
            return player_name_verdict::duplicate;
    if (name.empty()) return player_name_verdict::empty;
    // Counts bytes, not letters: 30 two-byte letters make 60 and pass, 31 make 62 and do not.
    if (name.size() > player_name_max_bytes) return player_name_verdict::too_long;
    // Text that is not UTF-8 does not survive the round trip.
    const std::wstring wide = vorn_engine::Utf8ToWide(name);
    if (vorn_engine::WideToUtf8(wide) != name) return player_name_verdict::bad_characters;
    for (wchar_t c : wide)
        if (!name_character(c)) return player_name_verdict::bad_characters;
    if (name == placeholder_profile_name) return player_name_verdict::placeholder;
    return player_name_verdict::accepted;
}
