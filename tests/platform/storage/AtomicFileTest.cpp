#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// What a kill between the write and the rename leaves, spread over the data folder: only the
// temporary files older than the age go, wherever they are; nothing outside the folder is touched.
TEST(AtomicFile, LeftoversOlderThanTheAgeAreRemovedWhereverTheyLie) {
    StorageTest::TempDataFolder folder;
    StorageTest::TempDataFolder outside;
    const auto& data = folder.Path();
    std::filesystem::create_directories(data / "decks");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    const auto make = [&](const std::filesystem::path& path, bool isOld) {
        std::ofstream(path) << "x";
        if (isOld) std::filesystem::last_write_time(path, old);
    };
    make(data / "decks" / "3.tmp-Ab3x9Q", true);
    make(data / "localdata.sav.tmp-000000", true);
    make(data / "decks" / "4.tmp-youngQ", false);       // a write still going
    make(data / "decks" / "5.tmp-short", true);         // not one of ours
    make(data / "notes.tmp-ABCDEF.txt", true);
    make(data / "decks" / "6", true);
    make(outside.Path() / "x.tmp-AAAAAA", true);
    std::filesystem::create_directory_symlink(outside.Path(), data / "link");

    EXPECT_EQ(AtomicFile::RemoveLeftovers(data, std::chrono::seconds(60)), 2u);
    EXPECT_FALSE(std::filesystem::exists(data / "decks" / "3.tmp-Ab3x9Q"));
    EXPECT_FALSE(std::filesystem::exists(data / "localdata.sav.tmp-000000"));
    for (const auto& kept : {data / "decks" / "4.tmp-youngQ", data / "decks" / "5.tmp-short", data / "notes.tmp-ABCDEF.txt",
                             data / "decks" / "6", outside.Path() / "x.tmp-AAAAAA"}) {
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    }
}

TEST(AtomicFile, ReportsAFolderThatDoesNotExist) {
    StorageTest::TempDataFolder folder;
    EXPECT_THROW(AtomicFile::Write(folder.Path() / "missing" / "file", std::string("x")), std::system_error);
}

} // namespace
