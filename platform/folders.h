// Where the program and its per-user data live.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, with a trailing '/'; empty when unknown.
std::string ProgramFolder();

// $XDG_DATA_HOME (default ~/.local/share) + "/Pellumbra/Lethrin/" + app_name, each folder
// created when missing. False when it cannot be made.
bool MakeUserFolder(const std::string& app_name, std::string* folder);

// Turns the '\' separators of data paths into '/'.
std::string NormalizePath(std::string path);

}  // namespace platform
