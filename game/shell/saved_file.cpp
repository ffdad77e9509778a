#include "saved_file.h"

#include "save_notice.h"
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

bool saved_file_taken(const std::string& name) {
    const std::string path = saved_file_path(name);
    return !path.empty() && path_taken(path);
}

bool run_saved_file(vorn_engine::LuaState& lua, const std::string& name) {
    const std::shared_ptr<vorn_engine::FileSystem>& files = vorn_engine::GetUserFileSystem();
    return files && vorn_engine::RunSavedFile(lua, *files, name);
}

bool write_saved_file(const std::string& name, const std::string& text) {
    const std::string path = saved_file_path(name);
    if (path.empty()) return false;
    // A failed write is logged there and leaves the previous file whole; the player sees a
    // notice and plays on.
    if (vorn_engine::WriteFileAtomically(path, text)) return true;
    save_notice_raise();
    return false;
}

namespace {

std::string set_aside_name(const std::string& path, int n) {
    return path + (n == 0 ? std::string(".bad") : ".bad" + std::to_string(n));
}

// The first free set-aside name of the path; when all are taken, the oldest copy gives way,
// so that the file in use is never the one lost. Empty when even that failed.
std::string free_set_aside_name(const std::string& path) {
    std::string oldest;
    std::filesystem::file_time_type oldest_time = std::filesystem::file_time_type::max();
    for (int n = 0; n < set_aside_limit; ++n) {
        const std::string target = set_aside_name(path, n);
        if (!path_taken(target)) return target;
        std::error_code error;
        const auto time = std::filesystem::last_write_time(target, error);
        if (!error && time < oldest_time) {
            oldest_time = time;
            oldest = target;
        }
    }
    if (oldest.empty() || std::remove(oldest.c_str()) != 0) return std::string();
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("oldest set-aside copy [%1%] removed to make room") % oldest);
    return oldest;
}

}  // namespace

bool set_aside_saved_file(const std::string& name) {
    const std::string path = saved_file_path(name);
    if (path.empty() || !path_taken(path)) return false;
    const std::string target = free_set_aside_name(path);
    if (!target.empty() && std::rename(path.c_str(), target.c_str()) == 0) {
        VORN_LOGF(vorn_engine::LOG_WARNING,
                  boost::format("saved file [%1%] can't be used, set aside as [%2%]") % path % target);
        return true;
    }
    VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("can't set aside saved file [%1%]") % path);
    return false;
}

bool keep_copy_of_saved_file(const std::string& name) {
    const std::string path = saved_file_path(name);
    if (path.empty()) return false;
    vorn_engine::ReadStream source(path);
    const vorn_engine::MemoryStream bytes(source);
    // An empty file is copied as empty; one that could not be read whole is not copied.
    const bool read = source.IsOpen() && (bytes.IsOpen() || source.GetSize() == 0);
    const std::string target = read ? free_set_aside_name(path) : std::string();
    if (target.empty() ||
        !vorn_engine::WriteFileAtomically(target, bytes.IsOpen() ? std::string(bytes.GetData(), static_cast<size_t>(bytes.GetSize())) : std::string())) {
        VORN_LOGF(vorn_engine::LOG_ERROR, boost::format("can't keep a copy of saved file [%1%]") % path);
        return false;
    }
    VORN_LOGF(vorn_engine::LOG_WARNING, boost::format("saved file [%1%] repaired, kept as it was in [%2%]") % path % target);
    return true;
}
