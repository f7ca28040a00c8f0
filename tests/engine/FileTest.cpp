// Atomic writes under kills: a child process writing files is killed at
// random moments; every file stays whole, and the temporaries the kills left
// are recognised and removed.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/File.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Generation `g` of file `i`: its name and generation in a first line, then
// enough bytes that a write takes a while; a cut copy fails Whole().
std::string Contents(int i, unsigned g) {
  const std::string head = "file " + std::to_string(i) + " generation " + std::to_string(g) + "\n";
  std::string out = head;
  out.resize(head.size() + 512 * 1024 + (g % 7) * 4096, static_cast<char>('a' + (g % 26)));
  return out;
}

bool Whole(int i, const std::string& bytes) {
  const size_t gap = bytes.find(" generation ");
  const size_t end = bytes.find('\n');
  if (gap == std::string::npos || end == std::string::npos) return false;
  const unsigned g = static_cast<unsigned>(std::stoul(bytes.substr(gap + 12, end - gap - 12)));
  return bytes == Contents(i, g);
}

std::vector<std::string> Temporaries(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (engine::File::IsTemporaryName(e.path().filename().string())) out.push_back(e.path().string());
  return out;
}

}  // namespace

TEST(FileTest, AWriterKilledAtRandomMomentsLeavesWholeFilesAndTemporariesThatTheSweepRemoves) {
  testsupport::TempDir dir;
  const std::vector<std::string> files = {dir.File("Table.db"), dir.File("Patch/PatchInfo"),
                                          dir.File("BundleCache/0123456789abcdef0123456789abcdef")};
  // Files the sweep must leave alone, for all their look-alike names.
  const std::vector<std::string> keep = {dir.File("notes.partial"), dir.File("a.b-c.partial"), dir.File("x.tmp"),
                                         dir.File("Patch/PatchInfo.tmp")};
  for (const auto& k : keep) ASSERT_TRUE(engine::File::WriteAllBytesAtomic(k, "keep"));

  std::mt19937 random(7);
  int killedMidWrite = 0;
  // Where a kill lands is up to the scheduler: go on past the first dozen
  // rounds until one has landed inside a write (it nearly always has by then).
  for (int round = 0; round < 12 || (killedMidWrite == 0 && round < 400); ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes the files in turn, telling the parent after each, until killed.
      ::close(report[0]);
      for (unsigned g = static_cast<unsigned>(round) * 1000; g < static_cast<unsigned>(round) * 1000 + 900; ++g) {
        const int i = static_cast<int>(g % files.size());
        if (!engine::File::WriteAllBytesAtomic(files[static_cast<size_t>(i)], Contents(i, g))) ::_exit(2);
        const char done = 1;
        if (::write(report[1], &done, 1) != 1) ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(report[1]);
    // A few whole writes, then the kill lands in one of the next.
    const int writes = std::uniform_int_distribution<int>(1, 5)(random);
    char done = 0;
    for (int n = 0; n < writes; ++n) ASSERT_EQ(::read(report[0], &done, 1), 1);
    ::usleep(std::uniform_int_distribution<unsigned>(0, 400)(random));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(report[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

    for (size_t i = 0; i < files.size(); ++i) {
      auto bytes = engine::File::ReadAllBytes(files[i]);
      if (bytes) {
        EXPECT_TRUE(Whole(static_cast<int>(i), *bytes)) << files[i] << " in round " << round;
      }
    }
    killedMidWrite += !Temporaries(dir.path()).empty();
    // The next round's writer leaves these be: they are another process's.
  }
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FILE_TEST_UNDER_TSAN 1
#endif
#endif
#ifndef FILE_TEST_UNDER_TSAN
  // Under the thread sanitizer the forked writer spends its time in the
  // sanitizer, between writes: there the kills check wholeness only.
  EXPECT_GT(killedMidWrite, 0) << "no kill landed during a write";
#endif

  const auto left = Temporaries(dir.path());
  for (const auto& t : left) {
    long pid = 0;
    EXPECT_TRUE(engine::File::IsTemporaryName(fs::path(t).filename().string(), &pid));
    EXPECT_GT(pid, 0);
  }
  EXPECT_EQ(engine::File::RemoveStaleTemporaries(dir.path()), static_cast<int>(left.size()));
  EXPECT_TRUE(Temporaries(dir.path()).empty());
  for (const auto& k : keep) EXPECT_EQ(engine::File::ReadAllBytes(k).value_or(""), "keep") << k;
  for (size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(Whole(static_cast<int>(i), engine::File::ReadAllBytes(files[i]).value_or("")));
}

TEST(FileTest, OnlyAWritersOwnTemporaryNamesAreRecognisedAndALiveWritersAreKept) {
  struct Case {
    std::string name;
    bool temporary;
    long pid;
  };
  const Case cases[] = {
      {"Table.db.4242-7.partial", true, 4242},
      {"ui-textures-player.pack.17-0.partial", true, 17},
      {"prefs.json.tmp99_3", true, 99},  // the name earlier builds used
      {"Table.db", false, 0},
      {"notes.partial", false, 0},
      {".17-0.partial", false, 0},  // no target
      {"a.b-c.partial", false, 0},
      {"a.12-.partial", false, 0},
      {"x.tmp", false, 0},
      {"x.tmp12", false, 0},
      {"x.tmp_1", false, 0},
      {"x.tmpab_1", false, 0},
  };
  for (const Case& c : cases) {
    long pid = 0;
    EXPECT_EQ(engine::File::IsTemporaryName(c.name, &pid), c.temporary) << c.name;
    EXPECT_EQ(pid, c.pid) << c.name;
  }
  EXPECT_EQ(engine::File::TemporaryPathFor("a/b.db", 12, 3), "a/b.db.12-3.partial");

  // The parent of this process is alive: its temporary may be a write in
  // progress and stays; this process's id before this process is gone.
  testsupport::TempDir dir;
  const std::string live = engine::File::TemporaryPathFor(dir.File("b.db"), static_cast<long>(::getppid()), 0);
  const std::string own = engine::File::TemporaryPathFor(dir.File("sub/c.db"), static_cast<long>(::getpid()), 0);
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(live, "x"));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(own, "x"));
  EXPECT_EQ(engine::File::RemoveStaleTemporaries(dir.path(), false), 0);  // the own one lies in a subfolder
  EXPECT_EQ(engine::File::RemoveStaleTemporaries(dir.path()), 1);
  EXPECT_TRUE(engine::File::Exists(live));
  EXPECT_FALSE(engine::File::Exists(own));
}
