/*
 * Finds the executable's folder through /proc, builds the per-user data folder one level at a
 * time, and unifies path separators.
 */
#include "folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::string();
    return exe.parent_path().string() + "/";
}

bool MakeUserFolder(const std::string& app_name, std::string* folder) {
    fs::path base;
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        return false;
    }
    std::error_code ec;
    fs::create_directories(base, ec);
    // This check, not ec, decides whether the base is usable.
    if (!fs::is_directory(base)) return false;
    fs::path path = base;
    for (const std::string& part : {std::string("Pellumbra"), std::string("Lethrin"), app_name}) {
        path /= part;
        fs::create_directory(path, ec);
        // An existing folder leaves ec clear and passes; a plain file of that name fails.
        if (ec || !fs::is_directory(path)) return false;
    }
    *folder = path.string();
    return true;
}

std::string NormalizePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace platform
