// Which names a player may take: letters, digits and spaces, trimmed, within a byte cap, not
// the placeholder of an unnamed profile and not another player's exact name.
#pragma once

#include <string>

// A name longer than this many bytes of UTF-8 is refused.
constexpr size_t player_name_max_bytes = 60;

enum class player_name_verdict { accepted, empty, bad_characters, too_long, placeholder, duplicate };

// The text without leading and trailing spaces.
std::string player_name_trimmed(const std::string& text);
// The verdict on a trimmed name for slot `edited` (-1 none), which is not compared with itself.
player_name_verdict player_name_check(const std::string& name, int edited);
