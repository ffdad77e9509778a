// The bytes and inode of every entry of a folder but the engine log, to show that nothing in it
// was written, replaced, added or removed. The log grows with every run, as it should.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace vorn_test {

using FolderSnapshot = std::map<std::string, std::pair<std::string, ino_t>>;

inline FolderSnapshot SnapshotFolder(const std::filesystem::path& folder) {
    FolderSnapshot files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() == "game.log") continue;
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        std::string bytes;
        // Only files have bytes to compare; a folder or a FIFO is known by its inode.
        if (S_ISREG(info.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        files[entry.path().filename()] = {bytes, info.st_ino};
    }
    return files;
}

}  // namespace vorn_test
