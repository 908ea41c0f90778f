// Writing a file all or nothing, tested where writing really fails: on a
// small file system filled to the brim, and at a file size limit placed at
// every boundary between the pieces a writer hands over.
#include "toolkit/save_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/errors.h"

#ifdef __linux__
#include <sys/mount.h>
#include <sys/resource.h>
#endif

namespace tk {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// The message of the error SaveTextFile throws, or "no error".
std::string ErrorOf(const QString& path, const TextWriter& write) {
  try {
    SaveTextFile(path, write);
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "no error";
}

// A writer that gives up leaves the file as it was, and no temporary file.
TEST(SaveTextFileTest, AWriterThatGivesUpLeavesTheOldFileAndNothingElse) {
  QTemporaryDir dir;
  const QString path = dir.filePath("series.csv");
  SaveTextFile(path, [](const TextSink& sink) { return sink("old\n"); });
  EXPECT_EQ(ErrorOf(path, [](const TextSink& sink) { return sink("half of it") && false; }),
            "Cannot write " + path.toStdString() + ": writing stopped");
  EXPECT_EQ(Contents(path), "old\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"series.csv"});
}

#ifdef __linux__

// A table-like text of `size` bytes, handed over in pieces of `piece`
// bytes as the series table does.
struct TPiecewiseText {
  std::string text;
  std::size_t piece;
  bool operator()(const TextSink& sink) const {
    for (std::size_t at = 0; at < text.size(); at += piece) {
      if (!sink(std::string_view(text).substr(at, piece))) return false;
    }
    return true;
  }
};
TPiecewiseText Text(std::size_t size, std::size_t piece) {
  std::string text;
  for (int row = 0; text.size() < size; ++row) text += std::to_string(row) + ",-11.451,0.00236,row text\n";
  text.resize(size);
  return {text, piece};
}

// A tmpfs of its own, mounted for the test and taken away after it; the
// test is skipped, saying why, where this process may not mount.
class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    if (mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                   << "); the full-disk cases need root or a mount namespace";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(root_.c_str(), MNT_DETACH);
  }
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Fills the file system with a filler file, then frees `free` bytes of it.
  void LeaveFree(std::size_t free) {
    QFile filler(Path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    const qint64 full = filler.size();
    filler.close();
    ASSERT_GE(full, static_cast<qint64>(free));
    ASSERT_TRUE(QFile::resize(Path("filler"), full - static_cast<qint64>(free)));
  }

  QTemporaryDir dir_;
  std::string root_;
  bool mounted_ = false;
};

// The cases a user met: an old export of 6,092 bytes written over by a
// larger table while 0, 8 KiB or 136 KiB are free. The old file stays byte
// for byte, no temporary is left, and the error says the disk is full. With
// room enough the same export succeeds.
TEST_F(FullDiskTest, ExportingOntoAFullDiskKeepsTheOldFileAndSaysTheDiskIsFull) {
  const TPiecewiseText old_table = Text(6'092, 65'536);
  const TPiecewiseText new_table = Text(143'204, 65'536);
  const QString path = Path("series.csv");
  for (const std::size_t free : {std::size_t{0}, std::size_t{8} << 10, std::size_t{136} << 10}) {
    SCOPED_TRACE(free);
    QFile::remove(path);
    QFile::remove(Path("filler"));
    SaveTextFile(path, old_table);
    LeaveFree(free);
    EXPECT_EQ(ErrorOf(path, new_table),
              "Cannot write " + path.toStdString() + ": the disk is full (No space left on device)");
    EXPECT_EQ(Contents(path), QByteArray::fromStdString(old_table.text));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), (QStringList{"filler", "series.csv"}));
  }
  QFile::remove(Path("filler"));
  SaveTextFile(path, new_table);
  EXPECT_EQ(Contents(path), QByteArray::fromStdString(new_table.text));
}

// The file size limit makes the write that crosses it fail (EFBIG). Placed
// at, just before and just after every boundary between pieces, it must
// fail the save whichever piece it hits, and leave the old file whole.
TEST(SaveTextFileTest, AFailureAtEveryPieceBoundaryKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("series.csv");
  const TPiecewiseText old_table = Text(6'092, 4'096);
  const TPiecewiseText table = Text(5 * 16'384 + 100, 16'384);
  std::vector<rlim_t> limits = {0, 1, table.text.size() - 1};
  for (std::size_t boundary = table.piece; boundary < table.text.size(); boundary += table.piece) {
    limits.insert(limits.end(), {boundary - 1, boundary, boundary + 1});
  }
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto saved_signal = std::signal(SIGXFSZ, SIG_IGN);
  for (const rlim_t limit : limits) {
    SCOPED_TRACE(limit);
    SaveTextFile(path, old_table);
    rlimit lowered = saved;
    lowered.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const std::string error = ErrorOf(path, table);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(error, "Cannot write " + path.toStdString() + ": File too large");
    EXPECT_EQ(Contents(path), QByteArray::fromStdString(old_table.text));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"series.csv"});
  }
  std::signal(SIGXFSZ, saved_signal);
  // At exactly the table's size the limit is not crossed.
  rlimit exact = saved;
  exact.rlim_cur = table.text.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &exact), 0);
  const std::string error = ErrorOf(path, table);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_EQ(error, "no error");
  EXPECT_EQ(Contents(path), QByteArray::fromStdString(table.text));
}

#endif  // __linux__

}  // namespace
}  // namespace tk
