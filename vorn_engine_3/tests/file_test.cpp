/*
 * Tests file access against real files: path joining, streams and their memory copies, atomic
 * replacement, refusal of anything but regular files, the clean-up of temporary files at start,
 * and program file lookup. FileTest cases work in a scratch folder of their own and need no
 * running engine. The fixtures built on EngineFixture call InitCore, because those tests look at
 * the user folder, the program folder or the lines in game.log. Expected contents are mostly
 * written and read back with standard streams, so the code under test does not vouch for itself.
 */
#include "engine_fixture.h"
#include "test_streams.h"

#include "vorn_file.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using vorn_engine::FileSystem;

struct JoinCase {
    const char* root;
    const char* path;
    const char* joined;
};

TEST(FileSystemTest, JoiningRootAndPath) {
    // Backslashes count as slashes before a path is judged absolute, so "\\abs.lua" drops the root
    // and gives "/abs.lua". A root that already ends in a slash gets no second one, and an empty
    // root adds none, which would turn a relative path into an absolute one.
    const JoinCase cases[] = {
        {"/data", "a.lua", "/data/a.lua"},
        {"/data/", "a.lua", "/data/a.lua"},
        {"", "a.lua", "a.lua"},
        {"/data", "/abs/x.lua", "/abs/x.lua"},
        {"/data", "sub\\dir\\a.lua", "/data/sub/dir/a.lua"},
        {"/data", "\\abs.lua", "/abs.lua"},
        // Drive letters mean nothing here: such a path is relative like any other.
        {"/data", "D:\\x.lua", "/data/D:/x.lua"},
        {"/data", "C:", "/data/C:"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(FileSystem::JoinPath(c.root, c.path), c.joined) << c.root << " + " << c.path;
        // The static and the member form must agree on each case.
        EXPECT_EQ(FileSystem(c.root).Join(c.path), c.joined);
    }
}

// Gives each test an empty folder named after the process and the test, so test processes running
// side by side do not touch each other's files.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vorn_file_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died may have left a folder of the same name; remove_all does not mind if
        // there is none.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next line looks at it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // A missing file also reads as "", so an empty result alone does not prove that the file
    // exists.
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
        // A directory iterator promises no order, and ElementsAre compares in order.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(FileTest, MissingFileIsEmptyAndItsMemoryCopyNotOpen) {
    FileSystem files(dir_.string());
    const auto stream = files.OpenRead("missing.lua");
    // Failure shows in IsOpen, not in a null pointer; the later tests rely on this and use the
    // stream directly.
    ASSERT_TRUE(stream);
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_EQ(stream->GetSize(), 0);
    vorn_engine::MemoryStream memory(*stream);
    EXPECT_FALSE(memory.IsOpen());
    EXPECT_EQ(memory.GetSize(), 0);
    EXPECT_TRUE(memory.IsEof());
    char byte = 0;
    EXPECT_EQ(memory.Read(&byte, 1), 0);
    // A folder is no file: it must not read as a huge one.
    fs::create_directories(dir_ / "folder.lua");
    const auto folder = files.OpenRead("folder.lua");
    EXPECT_FALSE(folder->IsOpen());
    EXPECT_EQ(folder->GetSize(), 0);
    // An empty file opens, but its memory copy is not open either.
    Write("empty.lua", "");
    const auto empty = files.OpenRead("empty.lua");
    EXPECT_TRUE(empty->IsOpen());
    // The copy alone cannot tell an empty file from a missing one; ask the source stream for that.
    EXPECT_FALSE(vorn_engine::MemoryStream(*empty).IsOpen());
}

TEST_F(FileTest, AMemoryCopyOfAStreamThatFailsToReadIsNotOpen) {
    vorn_test::StringStream cut("0123", 10);
    vorn_engine::MemoryStream memory(cut);
    EXPECT_FALSE(memory.IsOpen());
    EXPECT_EQ(memory.GetSize(), 0);
    // The copy must not offer the part it did get: size and data are both reset, so no caller can
    // run half a script.
    EXPECT_EQ(memory.GetData(), nullptr);
    // A memory stream as the source answers its count, which is a whole read.
    vorn_test::StringStream whole("0123");
    vorn_engine::MemoryStream first(whole);
    // Without the cast, overload resolution would pick the copy constructor instead of the one
    // that reads from a stream.
    vorn_engine::MemoryStream second(static_cast<vorn_engine::InputStream&>(first));
    ASSERT_TRUE(second.IsOpen());
    EXPECT_EQ(std::string(second.GetData(), 4), "0123");
}

// Read counts differently by stream. With 14 bytes and requests of 10, memory answers in bytes:
// 10, 4, 0. A file answers in whole blocks of the requested size: 1, then 0, even though 4 bytes
// were left.
TEST_F(FileTest, ReadsAreWholeBlocksOnFilesAndPartialInMemory) {
    Write("data.bin", "0123456789abcd");
    FileSystem files(dir_.string());
    const auto file = files.OpenRead("data.bin");
    ASSERT_TRUE(file->IsOpen());
    EXPECT_EQ(file->GetSize(), 14);
    vorn_engine::MemoryStream memory(*file);
    ASSERT_TRUE(memory.IsOpen());
    EXPECT_EQ(std::string(memory.GetData(), 14), "0123456789abcd");

    char buffer[16] = {};
    EXPECT_EQ(memory.Read(buffer, 10), 10);
    EXPECT_FALSE(memory.IsEof());
    EXPECT_EQ(memory.Read(buffer, 10), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(memory.Read(buffer, 10), 0);
    EXPECT_TRUE(memory.IsEof());

    // A fresh stream starts at the first byte, wherever the memory copy left the other one.
    const auto again = files.OpenRead("data.bin");
    EXPECT_EQ(again->Read(buffer, 10), 1);
    EXPECT_EQ(again->Read(buffer, 10), 0);  // only 4 were left
    EXPECT_TRUE(again->IsEof());
}

TEST_F(FileTest, OpeningForWritingTruncatesAndWritesBytesAsTheyAre) {
    Write("old.lua", "a long previous content");
    FileSystem files(dir_.string());
    // The returned stream is dropped at once; opening alone is enough to empty the file.
    files.OpenWrite("old.lua");
    EXPECT_EQ(Read("old.lua"), "");
    {
        // The inner block closes the stream, so that buffered bytes reach the file before it is
        // read back.
        const auto out = files.OpenNew("new.lua");
        ASSERT_TRUE(out->IsOpen());
        vorn_engine::WriteStreamString(*out, "x = 1;\ny = 2;\n");
    }
    EXPECT_EQ(Read("new.lua"), "x = 1;\ny = 2;\n");
    // Missing folders are not created. The stream that comes back is closed, and writing to it
    // returns 0.
    EXPECT_FALSE(files.OpenWrite("no_such_folder/x.lua")->IsOpen());
    EXPECT_EQ(files.OpenWrite("no_such_folder/x.lua")->Write("x", 1), 0);
}

TEST_F(FileTest, ProbeTouchesNothing) {
    FileSystem files(dir_.string());
    // Probe says yes to a name that has no file yet, and must not leave one behind by asking.
    EXPECT_TRUE(files.Probe("ghost.lua"));
    EXPECT_FALSE(fs::exists(dir_ / "ghost.lua"));
}

TEST_F(FileTest, AtomicWriteReplacesTheFileAndKeepsItsPermissions) {
    Write("save.lua", "old");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022. Replacing by
    // rename brings in a new inode, so the old mode has to be carried over on purpose.
    fs::permissions(dir_ / "save.lua", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read);
    EXPECT_TRUE(vorn_engine::WriteFileAtomically((dir_ / "save.lua").string(), "new\ncontent\n"));
    EXPECT_EQ(Read("save.lua"), "new\ncontent\n");
    EXPECT_EQ(fs::status(dir_ / "save.lua").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Empty text is a valid save: it succeeds and creates the file.
    EXPECT_TRUE(vorn_engine::WriteFileAtomically((dir_ / "fresh.lua").string(), ""));
    // The exact list also shows that no temporary file stayed behind.
    EXPECT_THAT(Names(), ElementsAre("fresh.lua", "save.lua"));
}

class AtomicWriteFailureTest : public vorn_test::EngineFixture {};

TEST_F(AtomicWriteFailureTest, AFailedWriteLeavesTheOldFileAndIsLogged) {
    ASSERT_TRUE(vorn_engine::InitCore());
    // This has to come after InitCore: the fixture makes only the xdg folder, and an ofstream
    // creates no folders.
    const fs::path target = UserFolder() / "profile.lua";
    std::ofstream(target, std::ios::binary) << "previous";

    // A file-size limit fails the write the way a full disk would, even for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write fails
    // with EFBIG instead, which reads "File too large".
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so even an unprivileged process may raise it again. The text of
    // 256 KiB is four times the limit of 64 KiB.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ::testing::internal::CaptureStderr();
    const bool written = vorn_engine::WriteFileAtomically(target.string(), std::string(256 * 1024, 'x'));
    // Limit and signal handler belong to the whole process, so both are put back before the
    // checks, which would otherwise run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    // With the log off too, a player sees what was not saved and why.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "can't write file [" + target.string() + "]. error: File too large\n");

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadUserFile("profile.lua"), "previous");
    EXPECT_FALSE(vorn_engine::WriteFileAtomically((UserFolder() / "gone" / "x.lua").string(), "x"));
    // Temporary files are named after the target plus a dot and a suffix; neither failed write may
    // leave one.
    for (const auto& entry : fs::directory_iterator(UserFolder()))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr("profile.lua.")));

    const std::string log = ReadUserFile("game.log");
    // One line for the write that was too large and one for the missing folder.
    EXPECT_EQ(vorn_test::CountLines(log, "| Error     | can't write file ["), 2);
    EXPECT_EQ(vorn_test::CountLines(log, "can't write file [" + target.string() + "]. error: File too large."), 1);
    EXPECT_EQ(vorn_test::CountLines(log, "gone/x.lua]. error: No such file or directory."), 1);
}

// Adds a started engine and a FIFO outside the user folder, for a link inside it to point at.
class FileKindTest : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates root_, where the FIFO goes.
        EngineFixture::SetUp();
        ASSERT_TRUE(vorn_engine::InitCore());
        ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0600), 0);
    }
};

// Opening any of these for reading would wait for a writer for ever; they are refused unopened.
TEST_F(FileKindTest, OnlyRegularFilesAreOpenedAndTheRestAreLoggedWithoutBlocking) {
    ASSERT_EQ(mkfifo((UserFolder() / "fifo.lua").c_str(), 0600), 0);
    // The link's own name looks harmless, so the check has to judge what the link leads to.
    fs::create_symlink(root_ / "pipe", UserFolder() / "link.lua");
    std::ofstream(root_ / "real.lua") << "S = 1";
    fs::create_symlink(root_ / "real.lua", UserFolder() / "to_real.lua");
    FileSystem& files = *vorn_engine::GetUserFileSystem();
    for (const char* name : {"fifo.lua", "link.lua"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.OpenRead(name)->IsOpen());
        vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
        EXPECT_FALSE(vorn_engine::RunSavedFile(lua, files, name));
    }
    // A symlink to a regular file is read like the file.
    vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
    EXPECT_TRUE(vorn_engine::RunSavedFile(lua, files, "to_real.lua"));
    EXPECT_EQ(lua.GetGlobal("S").ToInt(), 1);

    const std::string log = ReadUserFile("game.log");
    // Two lines for each name: one from OpenRead, one from RunSavedFile.
    for (const char* name : {"fifo.lua", "link.lua"})
        EXPECT_EQ(vorn_test::CountLines(log, "| Error     | can't read file [" + (UserFolder() / name).string() +
                                                 "]. error: not a regular file."),
                  2)
            << name;
}

TEST_F(FileKindTest, ARefusedSavedFileIsLoggedWithItsReasonAndAMissingOneIsNot) {
    // The table is never closed, so the Lua parser meets the end of the file and reports a syntax
    // error.
    std::ofstream(UserFolder() / "broken.lua") << "S = {";
    FileSystem& files = *vorn_engine::GetUserFileSystem();
    vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
    EXPECT_FALSE(vorn_engine::RunSavedFile(lua, files, "broken.lua"));
    EXPECT_FALSE(vorn_engine::RunSavedFile(lua, files, "missing.lua"));
    const std::string log = ReadUserFile("game.log");
    EXPECT_EQ(vorn_test::CountLines(log, "| Error     | can't read saved file [" +
                                             (UserFolder() / "broken.lua").string() + "]. error: "),
              1);
    EXPECT_EQ(vorn_test::CountLines(log, "unexpected symbol near '<eof>'"), 1);
    // A save that does not exist yet is a normal state: the call returns false but logs nothing.
    EXPECT_EQ(vorn_test::CountLines(log, "missing.lua"), 0);
}

class StrayTempTest : public vorn_test::EngineFixture {};

// A save killed between writing its temporary file and renaming it leaves the temporary file;
// the next start removes it and nothing else.
TEST_F(StrayTempTest, TheNextStartRemovesTemporaryFilesOfKilledSavesOnly) {
    // "Folder" has six letters and so fits the suffix pattern, but a directory must stay. All
    // these entries are made before InitCore, since the clean-up runs during the start.
    fs::create_directories(UserFolder() / "shots.lua.Folder");
    // A stray name is ".lua." plus exactly six letters or digits. Here the suffix is too short,
    // too long or holds a hyphen, or the file is no .lua file. "bad100" does have six characters,
    // but "bad" followed by digits marks a file to keep.
    const std::vector<std::string> kept = {"profile_0.lua", "profile_0.lua.bad", "profile_0.lua.bad7",
                                           "profile_0.lua.bad100", "notes.txt.Ab3dE9", "profile_1.lua.Ab3d",
                                           "profile_1.lua.Ab3dE9x", "profile_1.lua.Ab-dE9"};
    for (const std::string& name : kept) std::ofstream(UserFolder() / name) << name;
    // "badXYZ" goes because no number follows "bad", and six digits alone are a valid suffix too.
    const std::vector<std::string> stray = {"profile_0.lua.k3J9xQ", "config.lua.000000", "options.lua.badXYZ"};
    for (const std::string& name : stray) std::ofstream(UserFolder() / name) << std::string(4096, 'x');

    ASSERT_TRUE(vorn_engine::InitCore());
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(UserFolder() / name)) << name;
    EXPECT_TRUE(fs::is_directory(UserFolder() / "shots.lua.Folder"));
    const std::string log = ReadUserFile("game.log");
    for (const std::string& name : stray) {
        EXPECT_FALSE(fs::exists(UserFolder() / name)) << name;
        EXPECT_EQ(vorn_test::CountLines(log, "| Warning   | removed stray temporary file [" +
                                                 (UserFolder() / name).string() + "]."),
                  1)
            << name;
    }
}

class ProgramFileTest : public vorn_test::EngineFixture {};

TEST_F(ProgramFileTest, RelativePathsAreTakenFromTheProgramFolder) {
    ASSERT_TRUE(vorn_engine::InitCore());
    fs::create_directories(root_ / "program" / "art");
    WriteProgramFile("art/pic.png", "PNG!");
    // The backslash is turned into a slash here as well, and the four bytes of "PNG!" show that
    // the right file was found.
    EXPECT_EQ(vorn_engine::OpenProgramFile("art\\pic.png")->GetSize(), 4);
    EXPECT_EQ(vorn_engine::OpenProgramFile((root_ / "program" / "art" / "pic.png").string())->GetSize(), 4);
    EXPECT_FALSE(vorn_engine::OpenProgramFile("art/none.png")->IsOpen());
    // The user file system is rooted at the user folder.
    ASSERT_TRUE(vorn_engine::GetUserFileSystem());
    // The roots are compared as strings, so a trailing slash would fail this.
    EXPECT_EQ(vorn_engine::GetUserFileSystem()->GetRoot(), UserFolder().string());
}

}  // namespace
