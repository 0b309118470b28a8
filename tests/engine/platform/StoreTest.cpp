/*
 * Checks that saved values outlive relaunches, kills, damaged files, full disks and folders that
 * cannot be written. The fixture leaves a save with 7 coins in a folder of its own and closes the
 * store, so a test chooses when to open it again and under what conditions. The store is shared by
 * the whole process, and closing it ends one launch so that the next `Open` stands for another.
 */
#include "engine/platform/Store.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "bake/Files.h"
#include "engine/platform/SaveFile.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

/// Files may grow to `bytes`, and writing past that fails instead of ending the process, as on a full disk.
void LimitFiles(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays unlimited, so the soft one can be raised again later in the same test.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class StoreTest : public EngineTest {
protected:
    // `folder` and `complaints` are initialised before this body runs, although they are declared
    // further down.
    StoreTest() {
        Store::Open(folder);
        Store::SetInt("coins", 7);
        Store::Close();
        Store::notSaving.Subscribe(this, [this] { ++complaints; });
    }

    /// Plays on for a while with progress that cannot be written.
    void ExpectToPlayOnUnsaved() {
        EXPECT_EQ(Store::GetInt("coins"), 7);
        // Four writes fail in a row, yet one complaint is expected. The values go on changing in
        // memory up to 11.
        for (int coins = 8; coins < 12; ++coins) {
            Store::SetInt("coins", coins);
            Store::Flush();
            Step();
        }
        EXPECT_EQ(Store::GetInt("coins"), 11);
        EXPECT_EQ(complaints, 1);
        Store::Close();
    }

    fs::path folder = TemporaryFolder();
    int complaints = 0;
};

TEST_F(StoreTest, KeysKeepTheirTypesAcrossLaunches) {
    Store::Open(folder);
    Store::SetFloat("whole", 2);
    Store::SetString("digits", "12");
    Store::Delete("coins");
    Store::Close();
    Store::Open(folder);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    // A value is found only under the type it was stored with, so even a whole float gives the
    // fallback when read as an integer.
    EXPECT_EQ(Store::GetInt("whole", -1), -1);
    EXPECT_EQ(Store::GetString("digits"), "12");
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_FALSE(Store::Has("coins"));
}

TEST_F(StoreTest, AKilledGameKeepsExactlyItsFinishedFrames) {
    // This runs in a child process. SIGKILL leaves no time for destructors, so only what is
    // already on disk survives. The step finishes the frame with 8, while the 9 is flushed in a
    // frame that never ends, so 8 must come back.
    const auto playAndDie = [this] {
        Store::Open(folder);
        Store::SetInt("coins", 8);
        Step();
        Store::SetInt("coins", 9);
        Store::Flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    Store::Open(folder);
    EXPECT_EQ(Store::GetInt("coins"), 8);
}

TEST_F(StoreTest, WritingIsRaisedJustBeforeEachWriteToDisk) {
    std::vector<int> written;
    Store::writing.Subscribe(this, [&] { written.push_back(Store::GetInt("coins")); });
    Store::SetInt("coins", 1);
    Step();  // Closed, so the store lives in memory only.
    Store::Open(folder);
    Step();
    Store::SetInt("coins", 8);
    // The second step has nothing new to write, so 8 is recorded once. Closing then writes the 9.
    Step(2);
    Store::SetInt("coins", 9);
    Store::Close();
    // The handler refers to the local `written`, so it must go before the test returns.
    Store::writing.Unsubscribe(this);
    EXPECT_THAT(written, testing::ElementsAre(8, 9));
}

TEST_F(StoreTest, ANewSaveThatCouldNotBeMadeLeavesNothingToSetAside) {
    const fs::path fresh = TemporaryFolder();
    // With a limit of 0 not even the first byte of a new save can be written.
    LimitFiles(0);
    Store::Open(fresh);
    Store::SetInt("coins", 8);
    Step();
    Store::Close();
    LimitFiles(RLIM_INFINITY);
    Store::Open(fresh);
    EXPECT_FALSE(Store::Has("coins"));
    Store::SetInt("coins", 9);
    Store::Close();
    Store::Open(fresh);
    EXPECT_EQ(Store::GetInt("coins"), 9);
    EXPECT_FALSE(fs::exists(fresh / "save.db.damaged-1"));
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed) {
    const std::string whole = ReadFile(folder / "save.db");
    // Counts the saves set aside so far, and with them the coins. The first round opens to 7 and
    // saves 8, the next opens to 8 and saves 9, so each recovery must find the previous round's
    // save.
    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), std::string(), whole.substr(0, whole.size() / 2)}) {
        WriteFile(folder / "save.db", damaged);
        Store::Open(folder);
        EXPECT_EQ(Store::GetInt("coins"), 7 + number);
        Store::SetInt("coins", 7 + ++number);
        Store::Close();
        EXPECT_EQ(ReadFile(folder / fmt::format("save.db.damaged-{}", number)), damaged);
    }
    EXPECT_EQ(complaints, 0);
}

TEST_F(StoreTest, ASecondGameOnTheSameFolderIsRefused) {
    Store::Open(folder);
    // The second copy is refused even though it belongs to the same process.
    EXPECT_THAT([&] { SaveFile second(folder); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Another copy")));
}

TEST_F(StoreTest, OnAFullDiskTheOldSaveStaysWhole) {
    LimitFiles(0);
    Store::Open(folder);
    ExpectToPlayOnUnsaved();
    LimitFiles(RLIM_INFINITY);
    Store::Open(folder);
    // None of the coins from 8 to 11 reached the disk, and the failed attempts left the old save
    // readable.
    EXPECT_EQ(Store::GetInt("coins"), 7);
}

TEST_F(StoreTest, AReadOnlyFolderIsStillRead) {
    constexpr uid_t nobody = 65534;  // Permissions do not bind root.
    const uid_t self = geteuid();
    fs::permissions(folder, static_cast<fs::perms>(0555));
    // Only the effective user changes, so root can be taken back below.
    ASSERT_EQ(seteuid(self == 0 ? nobody : self), 0);
    Store::Open(folder);
    ExpectToPlayOnUnsaved();
    ASSERT_EQ(seteuid(self), 0);
    // Comes after the return to the old user, since only the folder's owner or root may change its
    // permissions.
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
