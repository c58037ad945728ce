/*
 * Checks that a store on disk keeps whole saves through kills, full disks, damage and a second
 * user. Most tests open a storage, let it go and open the folder anew, so they see what reached
 * the disk and not what an object remembers. The kill tests fork a child that saves without end
 * and reports over a pipe.
 */
#include "backends/sqlite/sqlite_storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace dw {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  return content.str();
}

// While this lives, no file can grow.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 0. The hard one stays, so that the destructor may raise it
    // again.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes first: with the old handler back, a write over the limit could end the
    // process.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before{};
  // Members are set before the constructor's body runs, so the signal is already ignored when the
  // limit drops. A failed write then returns an error.
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SqliteStorageTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder); }

  void Save(const StoreChanges& changes) { ASSERT_TRUE(SqliteStorage(folder).Write(changes)); }
  StoredValues Stored() { return SqliteStorage(folder).Load(); }

  // Buys items for gold as fast as it can, and reports each finished save on `pipe`.
  [[noreturn]] void BuyForever(int pipe) {
    SqliteStorage storage(folder);
    // Goes on from the stored count, so "items" must have been saved before.
    for (int items = std::get<int>(storage.Load().at("items")) + 1;; ++items) {
      // The long text makes a save large enough for a kill to fall in its midst, and its letter
      // changes from one save to the next.
      const std::string receipt(20'000, static_cast<char>('a' + items % 26));
      if (!storage.Write({{"gold", -items}, {"gold receipt", receipt}, {"items", items}})) _exit(1);
      // The report comes after the save, so a kill between the two leaves one more item stored
      // than reported.
      if (write(pipe, &items, sizeof items) < 0) _exit(1);
    }
  }

  // Returns the last save that the killed process reported.
  int KillWhileBuying(std::chrono::microseconds delay) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) BuyForever(ends[1]);
    close(ends[1]);
    int reported = 0;
    // Waits for the first finished save, so there is always one to lose.
    EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    // The pipe outlives the child. With both write ends closed, the loop below drains it to its
    // end, and `reported` keeps the last number.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reported, sizeof reported) > 0) continue;
    close(ends[0]);
    return reported;
  }

  // The characters ?, # and % mean something in a URI, so a path passed on as one without care
  // would miss the folder.
  const fs::path folder = fs::temp_directory_path() / ("store?#% " + std::to_string(getpid()));
  const fs::path file = folder / "settings.db";
};

TEST_F(SqliteStorageTest, KeepsEveryKindOfValueAndForgetsDeletedKeys) {
  // The length is given because the text holds a zero byte, where a plain literal would end.
  const std::string odd("a'\0\xE2\x98\x85", 6);
  Save({{"int", -7}, {"whole float", 2.0f}, {"digits", "12"}, {"odd", odd}, {"gone", 1}});
  Save({{"gone", std::nullopt}, {"empty", ""}});
  const StoredValues expected = {
      {"int", -7}, {"whole float", 2.0f}, {"digits", "12"}, {"odd", odd}, {"empty", ""}};
  EXPECT_EQ(Stored(), expected);
}

TEST_F(SqliteStorageTest, AKillWhileSavingLeavesAWholeSaveAndLosesNoFinishedOne) {
  Save({{"items", 0}});
  for (int round = 0; round < 25; ++round) {
    // The delays run from 0 to 4080 microseconds, to hit different stages of a save.
    const int reported = KillWhileBuying(std::chrono::microseconds(round * 170));
    const StoredValues values = Stored();
    const int items = std::get<int>(values.at("items"));
    // Gold and items are written together, so a torn save would break this. After a report of 7,
    // either 7 or 8 may be stored.
    EXPECT_EQ(std::get<int>(values.at("gold")), -items);
    EXPECT_TRUE(items == reported || items == reported + 1) << items << " after " << reported;
  }
}

TEST_F(SqliteStorageTest, AFullDiskFailsTheSaveAndTheNextOneSucceeds) {
  {
    SqliteStorage storage(folder);
    ASSERT_TRUE(storage.Write({{"gold", 1}}));
    {
      const FullDisk fullDisk;
      EXPECT_FALSE(storage.Write({{"gold", 2}, {"lost", 1}}));
    }
    // The same object must recover, and must not bring back anything from the save that failed.
    EXPECT_TRUE(storage.Write({{"items", 3}}));
  }
  EXPECT_EQ(Stored(), (StoredValues{{"gold", 1}, {"items", 3}}));
}

TEST_F(SqliteStorageTest, ProgressIsReadFromAFullDisk) {
  Save({{"items", 0}});
  for (const bool hasCrashed : {false, true}) {
    // After a kill nothing has closed the store, so loading must cope with what the child left,
    // though it cannot write.
    const int saved = hasCrashed ? KillWhileBuying({}) : 0;
    const FullDisk fullDisk;
    EXPECT_GE(std::get<int>(Stored().at("items")), saved);
  }
}

TEST_F(SqliteStorageTest, EveryDamagedStoreIsKeptAsItWasFound) {
  Save({{"gold", 1}});
  std::string scribbled = Content(file);
  // Overwrites 64 bytes in the middle and leaves the beginning intact. The other two cases are a
  // file cut short and one that was never a database.
  scribbled.replace(4096, 64, 64, '\xFF');
  const std::string damaged[] = {scribbled, Content(file).substr(0, 5000), std::string(999, 'x')};
  for (const std::string& content : damaged) {
    std::ofstream(file) << content;
    SqliteStorage storage(folder);
    EXPECT_TRUE(storage.Load().empty());
    EXPECT_TRUE(storage.Write({{"gold", 2}}));
  }
  for (int i = 0; i < 3; ++i) {
    // The copies are numbered from 1 in the order of damage, so an earlier one is not replaced.
    EXPECT_TRUE(Content(file.string() + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
  EXPECT_EQ(Stored(), (StoredValues{{"gold", 2}}));
}

TEST_F(SqliteStorageTest, AStoreThatCouldNotBeReadIsNotOverwrittenLater) {
  Save({{"gold", 900}});
  {
    fs::rename(file, folder / "away");
    // A folder in the file's place cannot be read as a store. The real file then returns, but a
    // storage that never saw its 900 gold must not write over it.
    fs::create_directory(file);
    SqliteStorage storage(folder);
    EXPECT_TRUE(storage.Load().empty());
    fs::remove(file);
    fs::rename(folder / "away", file);
    EXPECT_FALSE(storage.Write({{"gold", 0}}));
  }
  EXPECT_EQ(Stored(), (StoredValues{{"gold", 900}}));
}

TEST_F(SqliteStorageTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
  {
    const SqliteStorage first(folder);
    EXPECT_THROW(SqliteStorage{folder}, std::runtime_error);
  }
  EXPECT_NO_THROW(SqliteStorage{folder});
}

}  // namespace
}  // namespace dw
