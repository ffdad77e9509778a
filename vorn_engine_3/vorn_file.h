// Streams over files and memory, file systems rooted at one folder, and the safe writer
// for saved files. Paths are UTF-8; data paths may use '\' as their separator.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace vorn_engine {

class OutputStream {
public:
    // 1 when the whole block was written, else 0.
    virtual int Write(const void* data, int size) = 0;
    virtual ~OutputStream() = default;
    virtual bool IsOpen() const = 0;
};

class InputStream {
public:
    // Stream-specific: the file streams answer 1 or 0, the memory stream the bytes copied.
    virtual int Read(void* buffer, int size) = 0;
    virtual ~InputStream() = default;
    virtual bool IsEof() const = 0;
    virtual int GetSize() const { return 0; }
    virtual bool IsOpen() const = 0;
};

// A file opened for writing, truncated; text and binary mode are the same here.
class WriteStream : public OutputStream {
public:
    WriteStream(const std::string& path, bool text);
    ~WriteStream() override;
    WriteStream(const WriteStream&) = delete;
    WriteStream& operator=(const WriteStream&) = delete;

    int Write(const void* data, int size) override;
    bool IsOpen() const override { return file_ != nullptr; }
    void Close();

private:
    std::FILE* file_ = nullptr;
};

// A regular file opened for reading; anything else that the path names (a FIFO, a folder, a
// device, also through a symlink) is logged and not opened. Size 0 when it did not open.
class ReadStream : public InputStream {
public:
    explicit ReadStream(const std::string& path);
    ~ReadStream() override;
    ReadStream(const ReadStream&) = delete;
    ReadStream& operator=(const ReadStream&) = delete;

    // 1 when the whole block was read, else 0.
    int Read(void* buffer, int size) override;
    bool IsEof() const override;
    int GetSize() const override { return size_; }
    bool IsOpen() const override { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    int size_ = 0;
};

// The whole content of another stream, read at once; not open when the source was empty or
// could not be read whole.
class MemoryStream : public InputStream {
public:
    explicit MemoryStream(InputStream& source);

    // Copies what is left up to size and answers the count copied.
    int Read(void* buffer, int size) override;
    bool IsEof() const override { return cursor_ == size_; }
    int GetSize() const override { return static_cast<int>(size_); }
    bool IsOpen() const override { return data_ != nullptr; }
    const char* GetData() const { return data_.get(); }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t cursor_ = 0;
};

// Opens streams on paths relative to its root. The pointers always hold a stream;
// callers test IsOpen.
class FileSystem {
public:
    explicit FileSystem(std::string root) : root_(std::move(root)) {}
    virtual ~FileSystem() = default;

    virtual std::shared_ptr<InputStream> OpenRead(const std::string& path);
    // Binary, truncating.
    virtual std::shared_ptr<OutputStream> OpenWrite(const std::string& path);
    virtual std::shared_ptr<OutputStream> OpenNew(const std::string& path);
    // Answers true without touching the disk.
    virtual bool Probe(const std::string& path);

    std::string Join(const std::string& path) const { return JoinPath(root_, path); }
    const std::string& GetRoot() const { return root_; }

    // The root, '/' and the path ('\' turned into '/'); an absolute path or an empty root
    // gives the path alone.
    static std::string JoinPath(const std::string& root, const std::string& path);

private:
    std::string root_;
};

// A file of the program folder; absolute paths are opened as they are.
std::shared_ptr<InputStream> OpenProgramFile(const std::string& path);
// The bytes of the text with one Write.
void WriteStreamString(OutputStream& stream, const std::string& text);
// Replaces the file with the bytes, or leaves the old one untouched when anything fails
// (logged at Error and reported on stderr): a temporary file "<path>.XXXXXX" in the same
// folder is written, synced and renamed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
// Appends the text to a file of the per-user folder, which may be missing: a regular file only,
// never through a symlink and never waiting on a FIFO. False when nothing was written.
bool AppendToUserFile(const std::string& path, const std::string& text);
// Removes the temporary files "<name>.lua.XXXXXX" of the folder that a save killed before its
// rename left behind; for a start-up, before this process saves anything.
void RemoveStrayTempFiles(const std::string& folder);

}  // namespace vorn_engine
