#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Platform::AtomicFile;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesTheWholeFile) {
    StorageTest::TempDataFolder folder;
    const auto path = folder.Path() / "localdata.sav";
    AtomicFile::Write(path, std::string(5000, 'a'));
    AtomicFile::Write(path, std::string("short"));
    EXPECT_EQ(Contents(path), "short");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// The disk fills up in the middle of a save (a file-size limit stops the write after 100
// bytes): the save fails, and the file it was replacing is still there, whole.
TEST(AtomicFile, AFailedSaveLeavesThePreviousFileWhole) {
    StorageTest::TempDataFolder folder;
    const auto path = folder.Path() / "localdata.sav";
    AtomicFile::Write(path, std::string("previous"));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            AtomicFile::Write(path, std::string(10000, 'n'));
        } catch (const std::system_error&) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the save should have failed";
    EXPECT_EQ(Contents(path), "previous");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "no temporary file may be left behind";
}

TEST(AtomicFile, ReportsAFolderThatDoesNotExist) {
    StorageTest::TempDataFolder folder;
    EXPECT_THROW(AtomicFile::Write(folder.Path() / "missing" / "file", std::string("x")), std::system_error);
}

} // namespace
