// The installed command as a user types it: exit status, standard output and
// standard error. Started without any display, so a run that tried to open a
// window would fail.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

#include "tests/qstring_printer.h"

namespace {

struct Outcome {
  int status;
  QString out, err;
};

Outcome Mars(const QStringList& arguments, const QString& locale = QStringLiteral("C"),
             const QString& output_file = QString(), const QString& config_home = QString()) {
  QProcess process;
  if (!output_file.isEmpty()) process.setStandardOutputFile(output_file);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!config_home.isEmpty()) env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_home);
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("LC_ALL"), locale);
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(MARS_EXECUTABLE), arguments);
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    return {-1, {}, QStringLiteral("timed out")};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithoutAWindow) {
  for (const char* option : {"--help", "-h"}) {
    const Outcome r = Mars({QString::fromLatin1(option)});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("--supervisor"))) << r.out.toStdString();
    // Each parameter --set takes, with its unit.
    const QString flat = r.out.simplified();
    for (const char* entry : {"r1 (thousand km)", "w1 (radians per day)", "n_div (steps)", "delay (ms)",
                              "tetax_0 (degrees)", "proleptic Gregorian"}) {
      EXPECT_TRUE(flat.contains(QString::fromLatin1(entry))) << entry;
    }
    EXPECT_FALSE(flat.contains(QStringLiteral("w2 (")) ) << "w2 is derived, not set";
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

TEST(TableCommandTest, TheSeriesAsCsvWithTheLocalesSeparators) {
  const Outcome dot = Mars({QStringLiteral("--table")});
  EXPECT_EQ(dot.status, 0) << dot.err.toStdString();
  const QStringList lines = dot.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 202);
  EXPECT_EQ(lines[0], "position,time,angle,diameter,time value,angle value,diameter value");
  EXPECT_TRUE(lines[64].startsWith("63,63,7.96,0.00406,63,")) << lines[64].toStdString();
#ifndef _WIN32  // Windows takes the separators from the user's settings, not from the environment
  const Outcome comma = Mars({QStringLiteral("--table"), QStringLiteral("--set"), QStringLiteral("n_div=2")},
                             QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(comma.status, 0) << comma.err.toStdString();
  const QStringList rows = comma.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_TRUE(rows[1].startsWith("0;0;-11,451;0,00236;0;-11,4505")) << rows[1].toStdString();
#endif
}

// --set reads as the Supervisor page does: a bad value gets the message the
// error box would show; a bad name or form one line and the usage status.
TEST(TableCommandTest, SetValuesAreCheckedAsTheEditsAre) {
  const struct {
    QStringList arguments;
    int status;
    QString err;
  } cases[] = {
      {{"--table", "--set", "r1=12a"}, 1, "'12a' is not a valid floating point value.\n"},
      {{"--table", "--set", "n_div=4.0"}, 1, "''4.0'' is not a valid integer value.\n"},
      {{"--table", "--set", "r2=1e400"}, 1, "Floating point overflow.\n"},
      {{"--table", "--set", "r2=0"}, 1, "Floating point division by zero.\n"},
      {{"--table", "--set", "w2=1"}, 2, "Mars: no parameter 'w2' to set.\n"},
      {{"--table", "--set", "r1"}, 2, "Mars: --set needs NAME=VALUE, not 'r1'.\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Mars(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(r.out.isEmpty()) << "nothing half-written";
  }
  const Outcome alone = Mars({QStringLiteral("--set"), QStringLiteral("r1=1")});
  EXPECT_EQ(alone.status, 2);
  EXPECT_TRUE(alone.err.startsWith("Mars: --set goes with --table.")) << alone.err.toStdString();
}

// The real sky beside the model: each row gets the date and the real Mars,
// day t_0 is the date given, and the summary compares the loops.
TEST(RealSkyCommandTest, TableColumnsAndSummary) {
  const Outcome table = Mars({"--table", "--set", "n_div=2", "--real", "2025-01-16"});
  EXPECT_EQ(table.status, 0) << table.err.toStdString();
  EXPECT_TRUE(table.err.isEmpty()) << table.err.toStdString();
  const QStringList rows = table.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_TRUE(rows[0].endsWith(",date (UT),real longitude,real latitude,real diameter,angle - real,diameter - real"));
  const QStringList middle = rows[2].split(u',');
  ASSERT_EQ(middle.size(), 13) << rows[2].toStdString();
  EXPECT_EQ(middle[1], "100");
  EXPECT_EQ(middle[7], "2025-01-16 00:00") << "day t_0 is the date given";
  EXPECT_EQ(middle[8], "0") << "longitude relative to that day's";
  EXPECT_TRUE(rows[1].split(u',')[7].startsWith("2024-10-08")) << "100 days before";

  const Outcome summary = Mars({"--real", "2025-01-16", "--summary"});
  EXPECT_EQ(summary.status, 0) << summary.err.toStdString();
  EXPECT_TRUE(summary.out.startsWith("Opposition of Mars: 2025-01-16 ")) << summary.out.toStdString();
  EXPECT_TRUE(summary.out.contains("retrograde, days")) << summary.out.toStdString();
}

// --planet: another preset planet's loops, the real one around its event
// nearest the date (an inferior conjunction for Mercury and Venus) beside
// its preset's circular model, whose stations fall within a few days of
// the real ones; Mars's is the summary without it. A name that is no
// preset's, or --planet without --summary, is refused.
TEST(RealSkyCommandTest, SummaryOfAnotherPlanet) {
  const struct {
    const char* planet;
    const char* heading;
    const char* first_station;
  } cases[] = {
      {"Jupiter", "Opposition of Jupiter: 2022-09-26 ", "first station                  2022-07-28         2022-07-28"},
      {"Venus", "Inferior conjunction of Venus: 2022-01-09 ", "first station                  2021-12-19         2021-12-18"},
      {"Mercury", "Inferior conjunction of Mercury: 2022-09-23 ",
       "first station                  2022-09-10         2022-09-11"},
  };
  for (const auto& c : cases) {
    const Outcome summary = Mars({"--real", "2022-09-26", "--summary", "--planet", c.planet});
    EXPECT_EQ(summary.status, 0) << summary.err.toStdString();
    EXPECT_TRUE(summary.err.isEmpty()) << summary.err.toStdString();
    EXPECT_TRUE(summary.out.startsWith(c.heading)) << summary.out.toStdString();
    EXPECT_TRUE(summary.out.contains(c.first_station)) << summary.out.toStdString();
  }
  EXPECT_EQ(Mars({"--real", "2025-01-16", "--summary", "--planet", "Mars"}).out,
            Mars({"--real", "2025-01-16", "--summary"}).out);
  const Outcome pluto = Mars({"--real", "2025-01-16", "--summary", "--planet", "Pluto"});
  EXPECT_EQ(pluto.status, 2);
  EXPECT_EQ(pluto.err,
            "Mars: 'Pluto' is not a planet of the presets (Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune).\n");
  const Outcome alone = Mars({"--planet", "Jupiter"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_TRUE(alone.err.startsWith("Mars: --planet goes with --summary.")) << alone.err.toStdString();
}

// "next": the next opposition from today, on or after today's date and
// at most a synodic period away; no note about the date.
TEST(RealSkyCommandTest, NextIsTheNextOppositionFromToday) {
  const QDate today = QDateTime::currentDateTimeUtc().date();
  const Outcome summary = Mars({"--real", "next", "--summary"});
  EXPECT_EQ(summary.status, 0) << summary.err.toStdString();
  EXPECT_TRUE(summary.err.isEmpty()) << summary.err.toStdString();
  const QString prefix = QStringLiteral("Opposition of Mars: ");
  ASSERT_TRUE(summary.out.startsWith(prefix)) << summary.out.toStdString();
  const QDate opposition = QDate::fromString(summary.out.mid(prefix.size(), 10), Qt::ISODate);
  ASSERT_TRUE(opposition.isValid()) << summary.out.toStdString();
  EXPECT_GE(opposition, today.addDays(-1)) << "today's, at the latest";
  EXPECT_LE(opposition, today.addDays(811));
}

TEST(RealSkyCommandTest, DatesAreChecked) {
  const struct {
    QStringList arguments;
    int status;
    QString err;
  } cases[] = {
      {{"--real", "2025-02-30", "--summary"}, 2, "Mars: '2025-02-30' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--table", "--real", "16.1.2025"}, 2, "Mars: '16.1.2025' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--real", "3500-01-01", "--summary"}, 2,
       "Mars: 3500-01-01 is outside the years 1000 to 3000 the planetary theory covers.\n"},
      {{"--real", "2025-13-16"}, 2, "Mars: '2025-13-16' is not a date (YYYY-MM-DD, or next).\n"},  // before any window
      {{"--real", ""}, 2, "Mars: '' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--real="}, 2, "Mars: '' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--table", "--real", ""}, 2, "Mars: '' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--real=", "--table"}, 2, "Mars: '' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--real", "", "--summary"}, 2, "Mars: '' is not a date (YYYY-MM-DD, or next).\n"},
      {{"--summary"}, 2, ""},
  };
  for (const auto& c : cases) {
    const Outcome r = Mars(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments.join(u' ').toStdString();
    if (!c.err.isEmpty()) {
      EXPECT_EQ(r.err, c.err);
    }
    EXPECT_TRUE(r.out.isEmpty());
  }
  // Far from an opposition: a note naming the nearest, and the command goes on.
  const Outcome off = Mars({"--real", "2025-04-01", "--summary"});
  EXPECT_EQ(off.status, 0);
  EXPECT_EQ(off.err, "Mars: 2025-04-01 is not near an opposition of Mars; the nearest is 2025-01-16.\n");
  EXPECT_TRUE(off.out.startsWith("Opposition of Mars: 2025-01-16 "));
}

// Output that cannot be written is an error, never a silent success: each
// command writing to a full device ends with one line naming the reason and
// status 1.
TEST(CommandLineTest, OutputToAFullDeviceFailsWithItsReason) {
  if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "this system has no /dev/full";
  const QStringList commands[] = {{"--help"},
                                  {"--version"},
                                  {"--table"},
                                  {"--table", "--set", "n_div=2"},
                                  {"--table", "--real", "2025-01-16"},
                                  {"--real", "2025-01-16", "--summary"}};
  for (const QStringList& arguments : commands) {
    const Outcome r = Mars(arguments, QStringLiteral("C"), QStringLiteral("/dev/full"));
    EXPECT_EQ(r.status, 1) << arguments.join(u' ').toStdString();
    EXPECT_EQ(r.err, "Mars: cannot write to standard output: the disk is full (No space left on device).\n")
        << arguments.join(u' ').toStdString();
  }
}

// Typed text that comes back in an error line cannot drive the terminal:
// its control characters arrive escaped, and a huge value is cut in the
// middle with its length.
TEST(CommandLineTest, TypedTextIsEscapedAndCutOnStandardError) {
  const struct {
    QStringList arguments;
    QString first_line;
  } cases[] = {
      {{"--table", "--set", "r1=\x1b]0;title\x07"}, "'\\x1b]0;title\\x07' is not a valid floating point value."},
      {{"--table", "--set", "n_div=\x1b[2J"}, "''\\x1b[2J'' is not a valid integer value."},
      {{"--table", "--set", "\x1b[31m=1"}, "Mars: no parameter '\\x1b[31m' to set."},
      {{"--table", "--set", "r1\r"}, "Mars: --set needs NAME=VALUE, not 'r1\\x0d'."},
      {{"--b\x1b[31mad"}, "Mars: Unknown option 'b\\x1b[31mad'."},
      {{"\x1b[1Aup"}, "Mars: unexpected argument '\\x1b[1Aup'."},
      {{"--real", "\x1b[1Aup", "--summary"}, "Mars: '\\x1b[1Aup' is not a date (YYYY-MM-DD, or next)."},
      {{"--table", "--set", "r1=\u00e9\u009b"}, "'\u00e9\\u009b' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    const Outcome r = Mars(c.arguments, QStringLiteral("C.UTF-8"));
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err.split(u'\n').front(), c.first_line) << c.arguments.join(u' ').toStdString();
    for (const QChar ch : r.err) EXPECT_TRUE(ch == u'\n' || ch.unicode() >= 0x20) << r.err.toStdString();
  }
  // (Within the 32,767 characters a Windows command line holds.)
  const QString huge = QString(30'000, u'9') + u'x';
  const Outcome r = Mars({QStringLiteral("--table"), QStringLiteral("--set"), QStringLiteral("r1=") + huge});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, u'\'' + huge.left(80) + QStringLiteral("[... 30001 characters ...]") + huge.right(80) +
                       QStringLiteral("' is not a valid floating point value.\n"));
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

// A lesson file as the one argument: applied at start, the window runs; a
// bad one ends the program with one line of error and status 2 before any
// window (a fault of the file's text before the window system starts, one of
// a value Change would refuse once the window is made, never shown).
TEST(CommandLineTest, ALessonFileOpensOrEndsWithOneLine) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(MARS_EXECUTABLE), {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                  QStringLiteral(MARS_LESSONS_DIR "/default-opposition.mars")});
  ASSERT_TRUE(process.waitForStarted());
  EXPECT_FALSE(process.waitForFinished(1500)) << "ended by itself: "
                                               << process.readAllStandardError().toStdString();
  process.terminate();
  process.waitForFinished();
  EXPECT_TRUE(process.readAllStandardError().isEmpty());

  QTemporaryDir dir;
  QFile lesson(QStringLiteral(MARS_LESSONS_DIR "/default-opposition.mars"));
  ASSERT_TRUE(lesson.open(QIODevice::ReadOnly));
  const QByteArray good = lesson.readAll();
  const auto write = [&](const char* name, QByteArray text) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  };
  const struct {
    QStringList arguments;
    QString err;
  } cases[] = {
      {{write("version.mars", QByteArray(good).replace("mars-lesson 1", "mars-lesson 2"))},
       "Mars: version.mars: Line 1: version 2 of the lesson format is not known (this program reads version 1)\n"},
      {{write("control.mars", QByteArray(good).replace("Mars at opposition", QByteArray("Mars\0\x1b[2J", 9)))},
       "Mars: control.mars: Line 2: a control character, where a lesson has text only.\n"},
      {{QStringLiteral("-platform"), QStringLiteral("offscreen"),
        write("value.mars", QByteArray(good).replace("n_div = 200", "n_div = 1e3"))},
       "Mars: value.mars: Line 13, field n_div: ''1e3'' is not a valid integer value.\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Mars(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(r.out.isEmpty());
  }
  // A file that is not there: the system's reason, after the file's name, on one line.
  const Outcome missing = Mars({dir.filePath(QStringLiteral("none.mars"))});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Mars: none.mars: "))) << missing.err.toStdString();
  EXPECT_EQ(missing.err.count(u'\n'), 1);
  const Outcome r = Mars({QStringLiteral("--table"), QStringLiteral("lesson.mars")});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.startsWith(
      QStringLiteral("Mars: a lesson file opens in the window, not with --table or --summary.\nUsage: Mars")))
      << r.err.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace {

// Every language the program speaks, as --help lists them for --lang.
QStringList Languages() {
  const QString help = Mars({QStringLiteral("--help")}).out.simplified();
  const qsizetype at = help.indexOf(QStringLiteral("Speaks the language CODE ("));
  if (at < 0) return {};
  const qsizetype from = help.indexOf(u'(', at) + 1;
  return help.mid(from, help.indexOf(u')', from) - from).split(QStringLiteral(", "));
}

}  // namespace

// The numbers are never translated: the table's digits (and its separators,
// from the locale) are the same in every language.
TEST(LanguageOptionTest, TheTableIsTheSameInEveryLanguage) {
  const QStringList languages = Languages();
  ASSERT_EQ(languages.size(), 14) << languages.join(u' ').toStdString();
  ASSERT_TRUE(languages.contains(QStringLiteral("en_XA")));
  for (const QString& locale : {QStringLiteral("C"), QStringLiteral("de_DE.UTF-8")}) {
    const QStringList set = {QStringLiteral("--table"), QStringLiteral("--set"), QStringLiteral("n_div=40")};
    const Outcome english = Mars(set, locale);
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    for (const QString& code : languages) {
      const Outcome r = Mars(set + QStringList{QStringLiteral("--lang"), code}, locale);
      EXPECT_EQ(r.status, 0) << code.toStdString() << ": " << r.err.toStdString();
      EXPECT_EQ(r.out, english.out) << code.toStdString() << " in " << locale.toStdString();
    }
  }
}

// --lang takes a language the program has (one line of error and the usage
// otherwise); --help speaks it.
TEST(LanguageOptionTest, AnUnknownLanguageIsAnError) {
  const struct {
    QStringList arguments;
    QString first_line;
  } cases[] = {
      {{QStringLiteral("--lang"), QStringLiteral("xx")},
       QStringLiteral("Mars: there is no language 'xx' (en, de, fr, es, pt_BR, it, pl, tr, ru, zh_CN, ja, ar, hi, "
                      "en_XA).")},
      {{QStringLiteral("--lang=pt-BR"), QStringLiteral("--table")},
       QStringLiteral("Mars: there is no language 'pt-BR' (en, de, fr, es, pt_BR, it, pl, tr, ru, zh_CN, ja, ar, hi, "
                      "en_XA).")},
      {{QStringLiteral("--lang"), QString()},
       QStringLiteral("Mars: there is no language '' (en, de, fr, es, pt_BR, "
                      "it, pl, tr, ru, zh_CN, ja, ar, hi, en_XA).")},
      {{QStringLiteral("--lang")}, QStringLiteral("Mars: Missing value after '--lang'.")},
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
  const Outcome pseudo = Mars({QStringLiteral("--lang=en_XA"), QStringLiteral("--help")});
  EXPECT_EQ(pseudo.status, 0);
  EXPECT_TRUE(pseudo.out.contains(QStringLiteral("Šĥóŵš ţĥíš ĥéĺþ áñď éñďš."))) << pseudo.out.toStdString();
  const Outcome error =
      Mars({QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--set"), QStringLiteral("r1=1")});
  EXPECT_TRUE(error.err.startsWith(QStringLiteral("Mars: --šéţ ğóéš ŵíţĥ --ţáƀĺé."))) << error.err.toStdString();
}

// The web page's texts come from the same catalogs: the layout exporter in a
// language writes the same layout (every place and number) with the texts
// in that language and the help's HTML; without --lang, English and no help.
TEST(LanguageOptionTest, TheLayoutExportWritesTheTextsOfALanguage) {
  const auto run = [](const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MARS_LAYOUT_EXPORT), arguments);
    process.waitForFinished(20000);
    return std::pair{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
  };
  const auto [english_status, english] = run({});
  const auto [pseudo_status, pseudo] = run({QStringLiteral("--lang"), QStringLiteral("en_XA")});
  ASSERT_EQ(english_status, 0);
  ASSERT_EQ(pseudo_status, 0);
  EXPECT_TRUE(english.contains(QStringLiteral("\"caption\": \"Animate\"")));
  EXPECT_FALSE(english.contains(QStringLiteral("\"help\":")));
  EXPECT_TRUE(pseudo.contains(QStringLiteral("\"caption\": \"Áñíɱáţé~~~\""))) << pseudo.left(2000).toStdString();
  EXPECT_TRUE(pseudo.contains(QStringLiteral("\"help\": \"<html>")));
  EXPECT_TRUE(pseudo.contains(QStringLiteral("Ŵĥáţ ýóú šéé~~~~")));
  // Without their texts (and the labels' sizes, which follow them) the two
  // are the same.
  const auto places = [](QString layout) {
    // The help's text, the last key (a JSON string holds no raw line feed:
    // it ends at the quote before one).
    // (Lines end in CR LF where the exporter's output is text mode, Windows.)
    if (const qsizetype key = layout.indexOf(QStringLiteral("\"help\": \"")); key >= 0) {
      const qsizetype comma = layout.lastIndexOf(u',', key);
      layout.remove(comma, layout.indexOf(QRegularExpression(QStringLiteral("\"\r?\n")), key + 9) + 1 - comma);
    }
    layout.replace(QRegularExpression(QStringLiteral(R"(("class": "TLabel".*"width": )\d+(, "height": )\d+)")),
                   QStringLiteral("\\1W\\2H"));
    return layout.replace(QRegularExpression(QStringLiteral(R"("(\\.|[^"\\])*")")), QStringLiteral("\"\""));
  };
  EXPECT_EQ(places(pseudo), places(english));
  EXPECT_EQ(run({QStringLiteral("--lang"), QStringLiteral("xx")}).first, 2);
}

#ifndef _WIN32  // (Windows has no XDG_CONFIG_HOME, and earlier versions kept the language in the registry)
// The language chosen in the window, kept with the other settings, is the
// one the next start speaks; one an earlier version kept in its own place
// still is; --lang overrides both; a start writes neither; settings that
// cannot be read are ignored with a warning.
TEST(LanguageOptionTest, TheRememberedChoiceAndUnreadableSettings) {
  const QString home =
      QDir::tempPath() + QStringLiteral("/mars-language-test-%1").arg(QCoreApplication::applicationPid());
  const QString pseudo_help = QStringLiteral("Šĥóŵš ţĥíš ĥéĺþ");
  const QString english_help = Mars({QStringLiteral("--help")}).out;
  const struct {
    const char* file;  // under the configuration folder
    const char* other;  // the other place, which must stay absent
  } places[] = {{"mars/mars.ini", "Mars/Mars.conf"}, {"Mars/Mars.conf", "mars/mars.ini"}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.file);
    QDir(home).removeRecursively();
    const QString path = home + u'/' + QString::fromLatin1(place.file);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile settings(path);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlanguage=en_XA\n");
    settings.close();
    const Outcome r = Mars({QStringLiteral("--help")}, QStringLiteral("C"), {}, home);
    EXPECT_TRUE(r.out.contains(pseudo_help)) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_EQ(
        Mars({QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("en")}, QStringLiteral("C"), {}, home)
            .out,
        english_help);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("[General]\nlanguage=en_XA\n"));
    settings.close();
    EXPECT_FALSE(QFileInfo::exists(home + u'/' + QString::fromLatin1(place.other)));

    ASSERT_TRUE(settings.remove());
    ASSERT_TRUE(QDir().mkpath(settings.fileName()));  // a folder where the file should be: it cannot be read
    const Outcome table = Mars({QStringLiteral("--table")}, QStringLiteral("C"), {}, home);
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, Mars({QStringLiteral("--table")}).out);
    EXPECT_EQ(table.err, QStringLiteral("%1: the settings file cannot be read; it is left as it is, and the program "
                                        "starts with its own settings\n")
                             .arg(settings.fileName()));
  }
  QDir(home).removeRecursively();
}
#endif

// The summary's columns stand straight in every script: its labels and heads
// are padded to the terminal's columns, not to their bytes. In these
// languages the texts are Latin or Cyrillic letters of one column each, or
// (Chinese and Japanese) CJK letters and punctuation of two.
TEST(LanguageOptionTest, TheSummarysColumnsStandStraightInEveryScript) {
  const struct {
    const char* code;
    int letter_columns;  // of a character beyond ASCII
  } languages[] = {{"en_XA", 1}, {"ru", 1}, {"zh_CN", 2}, {"ja", 2}};
  const QStringList summaries[] = {
      {QStringLiteral("--real"), QStringLiteral("2025-01-16"), QStringLiteral("--summary")},
      {QStringLiteral("--real"), QStringLiteral("2022-09-26"), QStringLiteral("--summary"), QStringLiteral("--planet"),
       QStringLiteral("Venus")},
      {QStringLiteral("--real"), QStringLiteral("2022-09-26"), QStringLiteral("--summary"), QStringLiteral("--planet"),
       QStringLiteral("Jupiter")},
  };
  for (const auto& language : languages) {
    const auto columns = [&](QStringView text) {
      qsizetype n = 0;
      for (const QChar c : text) n += c.unicode() < 0x80 ? 1 : language.letter_columns;
      return n;
    };
    for (const QStringList& arguments : summaries) {
      const QString what = QString::fromLatin1(language.code) + u' ' + arguments.join(u' ');
      const QStringList english = Mars(arguments).out.split(u'\n', Qt::SkipEmptyParts);
      const Outcome r = Mars(arguments + QStringList{QStringLiteral("--lang"), QString::fromLatin1(language.code)});
      ASSERT_EQ(r.status, 0) << what.toStdString() << r.err.toStdString();
      const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
      ASSERT_EQ(lines.size(), 7) << r.out.toStdString();
      ASSERT_EQ(english.size(), 7);
      // The heads: the model's in column 51 (after 30 + 1 + 18 + 1).
      const QRegularExpressionMatch heads =
          QRegularExpression(QStringLiteral("^ {31}\\S.*? {2,}(\\S.*)$")).match(lines[1]);
      ASSERT_TRUE(heads.hasMatch()) << lines[1].toStdString();
      EXPECT_EQ(columns(lines[1].left(heads.capturedStart(1))), 50)
          << what.toStdString() << "\n" << r.out.toStdString();
      // The figures (the same as in English) after the labels: the real
      // ones in column 32 (or one space after a wider label).
      for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString figure = english[i].mid(31).section(u' ', 0, 0);
        const qsizetype at = lines[i].indexOf(u' ' + figure + u' ') + 1;
        ASSERT_GT(at, 0) << figure.toStdString() << " in " << lines[i].toStdString();
        const qsizetype label = columns(lines[i].left(at).trimmed());
        EXPECT_EQ(columns(lines[i].left(at)), std::max<qsizetype>(31, label + 1))
            << what.toStdString() << "\n" << r.out.toStdString();
      }
    }
  }
}

// Every text of the summaries comes from the catalogs: in the
// pseudo-language no plain letter is left but the planet's name.
TEST(LanguageOptionTest, TheSummariesAreTranslated) {
  const QRegularExpression plain_letter(QStringLiteral("[A-Za-z]"));
  const struct {
    QStringList arguments;
    QString name;
  } summaries[] = {
      {{QStringLiteral("--real"), QStringLiteral("2025-01-16"), QStringLiteral("--summary")}, QStringLiteral("Mars")},
      {{QStringLiteral("--real"), QStringLiteral("2022-09-26"), QStringLiteral("--summary"), QStringLiteral("--planet"),
        QStringLiteral("Venus")},
       QStringLiteral("Venus")},
      {{QStringLiteral("--real"), QStringLiteral("2022-09-26"), QStringLiteral("--summary"), QStringLiteral("--planet"),
        QStringLiteral("Jupiter")},
       QStringLiteral("Jupiter")},
  };
  for (const auto& c : summaries) {
    const Outcome r = Mars(c.arguments + QStringList{QStringLiteral("--lang"), QStringLiteral("en_XA")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QString(r.out).remove(c.name).indexOf(plain_letter), -1) << r.out.toStdString();
  }
}

// --help: the list of the parameters --set takes keeps their names and
// translates their units.
TEST(LanguageOptionTest, TheParametersUnitsAreTranslated) {
  const QRegularExpression plain_letter(QStringLiteral("[A-Za-z]"));
  const QString help =
      Mars({QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--help")}).out.simplified();
  for (const char* name : {"r1", "w1", "t_0", "n_div", "tetax_0", "delay"}) {
    const QRegularExpressionMatch unit =
        QRegularExpression(QStringLiteral("[ (]%1 \\(([^)]*)\\)").arg(QLatin1String(name))).match(help);
    ASSERT_TRUE(unit.hasMatch()) << name << " in " << help.toStdString();
    EXPECT_FALSE(unit.captured(1).contains(plain_letter)) << name << ": " << unit.captured(1).toStdString();
  }
}
