#include "vorn_file.h"

#include "folders.h"
#include "user_files.h"
#include "vorn_context.h"
#include "vorn_log.h"

#include <boost/format.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

namespace vorn_engine {

WriteStream::WriteStream(const std::string& path, bool text)
    : file_(std::fopen(path.c_str(), text ? "w" : "wb")) {}

WriteStream::~WriteStream() { Close(); }

int WriteStream::Write(const void* data, int size) {
    if (!file_ || size < 0) return 0;
    return std::fwrite(data, 1, static_cast<size_t>(size), file_) == static_cast<size_t>(size) ? 1 : 0;
}

void WriteStream::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

ReadStream::ReadStream(const std::string& path) {
    // Only a regular file is read: opening a FIFO would wait for a writer for ever, and a
    // folder or a device is no file to read. The kind is checked before opening, and again
    // on what the non-blocking open found, in case the path changed in between.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return;
    if (S_ISREG(info.st_mode)) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) file_ = ::fdopen(fd, "rb");
        if (!file_) ::close(fd);
    }
    if (!file_) {
        VORN_LOGF(LOG_ERROR, boost::format("can't read file [%1%]. error: not a regular file") % path);
        return;
    }
    // Sizes are ints throughout.
    size_ = info.st_size > INT_MAX ? INT_MAX : static_cast<int>(info.st_size);
}

ReadStream::~ReadStream() {
    if (file_) std::fclose(file_);
}

int ReadStream::Read(void* buffer, int size) {
    if (!file_ || size < 0) return 0;
    return std::fread(buffer, 1, static_cast<size_t>(size), file_) == static_cast<size_t>(size) ? 1 : 0;
}

bool ReadStream::IsEof() const { return !file_ || std::feof(file_); }

MemoryStream::MemoryStream(InputStream& source) {
    const int size = source.GetSize();
    if (size <= 0) return;
    data_.reset(new (std::nothrow) char[static_cast<size_t>(size)]);
    if (!data_) return;
    // File streams answer 1 for a whole block, memory streams the count: anything else left
    // part of the buffer unread, and the copy is not open.
    const int read = source.Read(data_.get(), size);
    if (read != 1 && read != size) {
        data_.reset();
        return;
    }
    size_ = static_cast<size_t>(size);
}

int MemoryStream::Read(void* buffer, int size) {
    if (size <= 0) return 0;
    const size_t count = std::min(static_cast<size_t>(size), size_ - cursor_);
    if (count) std::memcpy(buffer, data_.get() + cursor_, count);
    cursor_ += count;
    return static_cast<int>(count);
}

std::string FileSystem::JoinPath(const std::string& root, const std::string& path) {
    const std::string normal = platform::NormalizePath(path);
    if (root.empty() || (!normal.empty() && normal[0] == '/')) return normal;
    return root.back() == '/' ? root + normal : root + '/' + normal;
}

std::shared_ptr<InputStream> FileSystem::OpenRead(const std::string& path) {
    return std::make_shared<ReadStream>(Join(path));
}

std::shared_ptr<OutputStream> FileSystem::OpenWrite(const std::string& path) {
    return std::make_shared<WriteStream>(Join(path), false);
}

std::shared_ptr<OutputStream> FileSystem::OpenNew(const std::string& path) { return OpenWrite(path); }

bool FileSystem::Probe(const std::string& path) {
    (void)Join(path);
    return true;
}

std::shared_ptr<InputStream> OpenProgramFile(const std::string& path) {
    return std::make_shared<ReadStream>(FileSystem::JoinPath(GetProgramFolder(), path));
}

void WriteStreamString(OutputStream& stream, const std::string& text) {
    stream.Write(text.data(), static_cast<int>(text.size()));
}

namespace {

// The old file's permissions, or what a new file would get under the umask.
mode_t ModeFor(const std::string& path) {
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// "<name>.lua.XXXXXX" as mkstemp makes it; ".lua.bad100" and on are set-aside copies, kept.
bool IsStrayTempName(const std::string& name) {
    const size_t tail = 6;
    const std::string mark = ".lua.";
    if (name.size() <= mark.size() + tail) return false;
    const size_t at = name.size() - tail;
    if (name.compare(at - mark.size(), mark.size(), mark) != 0) return false;
    const std::string suffix = name.substr(at);
    if (!std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isalnum(c); }))
        return false;
    return !(suffix.compare(0, 3, "bad") == 0 &&
             std::all_of(suffix.begin() + 3, suffix.end(), [](unsigned char c) { return std::isdigit(c); }));
}

// The folder part of a path, to sync it after the rename.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::fchmod(fd, ModeFor(path)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
            error = errno;
        // A failed close can be the first report of a failed write.
        if (::close(fd) != 0 && !error) error = errno;
        if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
        if (error) ::unlink(temp.c_str());
    }
    if (error) {
        const std::string report =
            (boost::format("can't write file [%1%]. error: %2%") % path % std::strerror(error)).str();
        VORN_LOG(LOG_ERROR, report);
        // Also where a player without the log sees it: progress that is not kept must not go
        // unnoticed.
        std::fprintf(stderr, "%s\n", report.c_str());
        return false;
    }
    // The rename is only durable once the folder itself is synced.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool AppendToUserFile(const std::string& path, const std::string& text) {
    return platform::AppendToUserFile(path, text, SIZE_MAX);
}

void RemoveStrayTempFiles(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path& path = it->path();
        std::error_code kind;
        if (!IsStrayTempName(path.filename().string()) || !it->is_regular_file(kind)) continue;
        if (std::filesystem::remove(path, kind))
            VORN_LOGF(LOG_WARNING, boost::format("removed stray temporary file [%1%]") % path.string());
    }
}

}  // namespace vorn_engine
