// The installed command as a user types it: exit status, standard output and
// standard error. Started without any display, so a run that tried to open a
// window would fail.
#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include "tests/qstring_printer.h"

namespace {

struct Outcome {
  int status;
  QString out, err;
};

Outcome Mars(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(MARS_EXECUTABLE), arguments);
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return {-1, {}, QStringLiteral("timed out")};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithoutAWindow) {
  for (const char* option : {"--help", "-h"}) {
    const Outcome r = Mars({QString::fromLatin1(option)});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("--supervisor"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  }
  const Outcome r = Mars({QStringLiteral("--version")});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("Mars " MARS_VERSION "\n"));
}

TEST(CommandLineTest, UnknownOptionsAndArgumentsGetOneLineAndTheUsage) {
  const struct {
    QStringList arguments;
    QString first_line;
  } cases[] = {
      {{QStringLiteral("--bogus")}, QStringLiteral("Mars: Unknown option 'bogus'.")},
      {{QStringLiteral("-x")}, QStringLiteral("Mars: Unknown option 'x'.")},
      {{QStringLiteral("extra")}, QStringLiteral("Mars: unexpected argument 'extra'.")},
      {{QStringLiteral("-platform")}, QStringLiteral("Mars: Missing value after '-platform'.")},
  };
  for (const auto& c : cases) {
    const Outcome r = Mars(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments.join(u' ').toStdString();
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.err.toStdString();
    EXPECT_EQ(lines[0], c.first_line);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Usage: Mars"))) << lines[1].toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
}

// Qt's own options reach Qt: the program starts on the platform named, with
// the style named, runs until it is ended, and stays silent.
TEST(CommandLineTest, QtOptionsKeepWorking) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(MARS_EXECUTABLE),
                {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                 QStringLiteral("fusion"), QStringLiteral("--supervisor")});
  ASSERT_TRUE(process.waitForStarted());
  EXPECT_FALSE(process.waitForFinished(1500)) << "ended by itself: "
                                               << process.readAllStandardError().toStdString();
  process.terminate();
  process.waitForFinished();
  EXPECT_TRUE(process.readAllStandardError().isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
