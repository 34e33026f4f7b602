/*
 * Exercises FileStore on real files in a temporary folder: flushing, damaged contents, an
 * unreachable link, failed writes and a process killed in the middle of its work. The tests mostly
 * write through one store and read back through a fresh one, so that they judge the file and not
 * the memory of the store that wrote it. Complaints on standard error are captured and counted,
 * since a store must report trouble once and carry on.
 */
#include "host/file_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <random>

#include "host/files.h"
#include "tests/support/matchers.h"
#include "tests/support/temporary_folder.h"

namespace tovel {
namespace {

using testing::HasSubstr;

class StoreFile : public testing::Test {
protected:
    // Keeps DEFAULT one above CURRENT. The test that kills a process relies on this to tell a
    // whole flush from a mixture of two.
    static void complete(Store& store, int level) {
        store.set_int("DEFAULT", level + 1);
        store.set_int("CURRENT", level);
        store.flush();
    }

    // Opens a store of its own, so values that were set but not flushed elsewhere do not show. -1
    // stands for no stored level.
    int stored_level() const { return FileStore(path).get_int("CURRENT", -1); }

    // Runs `work` and gives the one line that it must write to standard error.
    static std::string complaint_of(const std::function<void()>& work) {
        testing::internal::CaptureStderr();
        work();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        return said;
    }

    TemporaryFolder folder;
    // Built from `folder`, which therefore has to be declared first. The folders below it do not
    // exist yet, so the store has to make them.
    const std::filesystem::path path = folder.path / "new/folder/progress";
};

TEST_F(StoreFile, KeepsWhatIsFlushedAndNothingElse) {
    FileStore store(path);
    complete(store, 3);
    store.set_int("CURRENT", 9);
    EXPECT_EQ(stored_level(), 3);
}

TEST_F(StoreFile, EveryDamagedFileIsSetAsideUnderANameOfItsOwn) {
    const std::string whole = "CURRENT 12\nDEFAULT 13\nisRunMoreThanOnce 1\nend\n";
    replace_file(path, whole);
    ASSERT_EQ(stored_level(), 12);

    // A number too large for an int, one that is not whole, and text that goes on after the end
    // mark.
    std::vector<std::string> damaged{"CURRENT 99999999999999999999\nend\n", "CURRENT 1.5\nend\n",
                                     whole + whole};
    std::mt19937 random(1);
    // The whole text has 46 characters, so this adds its 46 shorter beginnings, from nothing at
    // all up to a missing last newline, and 46 blocks of 1 to 4501 random bytes. The fixed seed
    // makes them the same in each run.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
        std::ranges::generate(damaged.emplace_back(length * 100 + 1, ' '),
                              [&] { return static_cast<char>(random()); });
    }
    for (const std::string& contents : damaged) {
        replace_file(path, contents);
        const auto start_afresh = [&] {
            FileStore store(path);
            EXPECT_EQ(store.get_int("CURRENT", -1), -1);
            complete(store, 1);
        };
        EXPECT_THAT(complaint_of(start_afresh), HasSubstr("damaged"));
        EXPECT_EQ(stored_level(), 1);
    }
    // The names are numbered from 1 in the order of the damage, and an earlier file must not be
    // overwritten by a later one.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(read_file(path.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(StoreFile, ALinkToAFileThatIsOutOfReachIsSetAsideToo) {
    create_directories(path.parent_path());
    create_symlink(folder.path / "unmounted/progress", path);
    EXPECT_THAT(complaint_of([&] { FileStore(path).flush(); }), HasSubstr("cannot use"));
    // is_symlink does not follow the link, so this shows that the link itself was moved.
    EXPECT_TRUE(std::filesystem::is_symlink(path.string() + ".damaged-1"));
}

TEST_F(StoreFile, WhenItCannotBeWrittenTheOldFileStaysAndProgressHolds) {
    FileStore store(path);
    complete(store, 3);
    // Permissions would not stop a test that runs as root.
    const std::filesystem::path draft = path.string() + ".new";
    // Each write to /dev/full fails as if the disk were full. The link stands where the store
    // writes its draft before it replaces the old file.
    create_symlink("/dev/full", draft);
    const auto play_on = [&] {
        // Two flushes fail here, but complaint_of accepts a single line.
        complete(store, 4);
        complete(store, 5);
    };
    EXPECT_THAT(complaint_of(play_on), HasSubstr("cannot write " + path.string()));
    EXPECT_EQ(store.get_int("CURRENT", -1), 5);
    EXPECT_EQ(stored_level(), 3);

    remove(draft);
    // Nothing has been set since the failure, so level 5 can come only from what the store kept in
    // memory.
    store.flush();
    EXPECT_EQ(stored_level(), 5);
}

TEST_F(StoreFile, AProcessKilledWhileItFlushesLosesNothingThatWasFlushed) {
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t player = fork();
        if (player == 0) {
            FileStore store(path);
            // Each round goes on from the level that the last one left in the file. The loop has
            // no end, so the child never returns into the test framework.
            for (int level = store.get_int("CURRENT", 0) + 1;; ++level) {
                complete(store, level);
                // The level is reported after its flush has returned, so whatever the parent reads
                // must already be in the file.
                if (write(reports[1], &level, sizeof level) < 0) {
                    _exit(1);
                }
            }
        }
        // Without this the parent would hold the pipe open itself, and the loop that empties it
        // would wait for ever after the child's death.
        close(reports[1]);
        int flushed = 0;
        ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        // Moves the kill from 0 to 1980 microseconds after the first report, to hit different
        // moments of a flush.
        usleep(round * 20);
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        const FileStore store(path);
        // The file may be ahead of the last report if the kill fell between the flush and the
        // write to the pipe.
        EXPECT_GE(store.get_int("CURRENT", -1), flushed);
        EXPECT_EQ(store.get_int("DEFAULT", -1), store.get_int("CURRENT", -1) + 1);
    }
}

TEST(StorePath, IsInTheUsersDataFolder) {
    // The last argument makes setenv replace whatever the environment of the test run holds.
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(player_store_path(), "/data/dezod-tovel/progress");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(player_store_path(), "/home/player/.local/share/dezod-tovel/progress");
}

}  // namespace
}  // namespace tovel
