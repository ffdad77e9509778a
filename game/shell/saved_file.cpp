#include "saved_file.h"

#include "vorn_core.h"
#include "vorn_file.h"
#include "vorn_log.h"

#include <cstdio>
#include <filesystem>

namespace {

// Far more set-aside copies of one file than a player will ever collect.
const int set_aside_limit = 1000;

// Anything at the path, a dangling symlink included, so nothing is renamed over.
bool path_taken(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string saved_file_path(const std::string& name) {
    const std::shared_ptr<vorn_engine::FileSystem>& files = vorn_engine::GetUserFileSystem();
    return files ? files->Join(name) : std::string();
}

bool run_saved_file(vorn_engine::LuaState& lua, const std::string& name) {
    const std::shared_ptr<vorn_engine::FileSystem>& files = vorn_engine::GetUserFileSystem();
    return files && vorn_engine::RunSavedFile(lua, *files, name);
}

bool write_saved_file(const std::string& name, const std::string& text) {
    const std::string path = saved_file_path(name);
    // A failed write is logged there and leaves the previous file whole.
    return !path.empty() && vorn_engine::WriteFileAtomically(path, text);
}

bool set_aside_saved_file(const std::string& name) {
    const std::string path = saved_file_path(name);
    if (path.empty() || !path_taken(path)) return false;
    for (int n = 0; n < set_aside_limit; ++n) {
        const std::string target = path + (n == 0 ? std::string(".bad") : ".bad" + std::to_string(n));
        if (path_taken(target)) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) break;
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("saved file [%1%] can't be used, set aside as [%2%]") % path % target);
        return true;
    }
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("can't set aside saved file [%1%]") % path);
    return false;
}
