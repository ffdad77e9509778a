// The help topics: the names that the data gives help pages, and their numbers, which index
// the profile's `is_gamehelp` list.
#pragma once

#include <string>

// 0 to 38; any other name gives 0.
int help_topic_index(const std::string& name);
