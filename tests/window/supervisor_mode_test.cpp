// Supervisor mode's additions: the planet presets and the export of the
// series. Without the mode none of it exists.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <functional>
#include <QTemporaryDir>

#include <QAccessible>

#include "model/orbit/planet_presets.h"
#include "model/orbit/series_table.h"
#include "sky/calendar.h"
#include "sky/real_mars.h"
#include "tests/window/form1_fixture.h"
#include "toolkit/label.h"
#include "core/param_rows.h"
#include "window/form1_layout.h"
#include "toolkit/errors.h"

namespace mars::testing {
namespace {

TEST_F(Form1Test, WithoutSupervisorModeThereAreNoPresetsAndNoExport) {
  EXPECT_EQ(f->ComboBox1, nullptr);
  EXPECT_EQ(f->BitBtn3, nullptr);
  EXPECT_EQ(f->Components().Find("ComboBox1"), nullptr);
  EXPECT_EQ(f->Components().Find("BitBtn3"), nullptr);
  EXPECT_EQ(f->Components().Find("ComboBox2"), nullptr);
  EXPECT_EQ(f->Components().Find("BitBtn4"), nullptr);
}

class SupervisorModeExtrasTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    f->ShowSupervisorPage();
    f->PageControl1->SetActivePage(f->TabSheet3);
  }
  // Picks the planet as a user does, with the arrow keys: up to the first,
  // then down to it.
  void Pick(int index) {
    f->ComboBox1->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < f->ComboBox1->count(); ++i) QTest::keyClick(f->ComboBox1, Qt::Key_Up);
    for (int i = 0; i < index; ++i) QTest::keyClick(f->ComboBox1, Qt::Key_Down);
    tk::testing::ProcessPosted();
  }
};

// What supervisor mode adds is what the layout marks as its own, every row
// of it: shown where the layout puts it, also when the Supervisor page is
// already in view as the mode begins (what is added to a page in view stays
// hidden unless shown).
TEST_F(Form1Test, EveryComponentTheLayoutMarksAsSupervisorModesIsShown) {
  ASSERT_FALSE(Form1SupervisorModeLayout().empty());
  f->PageControl1->SetActivePage(f->TabSheet3);
  f->ShowSupervisorPage();
  for (const tk::TComponentSpec& row : Form1SupervisorModeLayout()) {
    const auto* widget = qobject_cast<const QWidget*>(f->Components().Find(QString::fromUtf8(row.name)));
    ASSERT_NE(widget, nullptr) << row.name;
    EXPECT_TRUE(widget->isVisible()) << row.name;
    EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), row.parent);
  }
}

// Each preset, applied with "Change", shows its whole loop: the bubble turns
// back twice over the span and never leaves the horizontal range.
TEST_F(SupervisorModeExtrasTest, EachPresetAppliedWithChangeShowsAWholeLoop) {
  ASSERT_EQ(f->ComboBox1->count(), static_cast<int>(PlanetPresets().size()));
  EXPECT_EQ(f->ComboBox1->currentText(), "Mars");
  for (int index = 0; index < f->ComboBox1->count(); ++index) {
    const int applied = f->TrackBar1->Max();
    Pick(index);
    const std::string planet = f->ComboBox1->currentText().toStdString();
    ASSERT_EQ(planet, PlanetPresets()[static_cast<std::size_t>(index)].name);
    EXPECT_EQ(f->TrackBar1->Max(), applied) << planet << ": nothing applied before Change";
    PressChange();
    ASSERT_TRUE(TakeReports().empty()) << planet;
    std::vector<double> xs;
    f->TrackBar1->SetPosition(f->TrackBar1->Max());  // so that position 0 moves it
    for (int position = 0; position <= f->TrackBar1->Max(); ++position) {
      f->TrackBar1->SetPosition(position);
      xs.push_back(f->Series1->XValues().Value(0));
    }
    int turns = 0;
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) turns += (xs[i] - xs[i - 1]) * (xs[i + 1] - xs[i]) < 0;
    EXPECT_EQ(turns, 2) << planet;
    const tk::ChartRanges ranges = f->Chart1->Ranges();
    for (double x : xs) {
      EXPECT_GE(x, ranges.bottom.minimum) << planet;
      EXPECT_LE(x, ranges.bottom.maximum) << planet;
    }
  }
}

TEST_F(SupervisorModeExtrasTest, MarsGivesBackTheDefaultsAndEarthStays) {
  f->Edit1->SetText("150000");
  Pick(3);  // Jupiter
  EXPECT_EQ(f->Edit2->Text(), "778500");
  Pick(2);  // Mars
  TOrbitParams defaults;
  ResetToDefaults(defaults);
  int set = 0;
  for (const TParamRow& row : ParamRows()) {
    if (!PresetSets(*row.field)) continue;
    ++set;
    const auto* edit = f->Components().Get<tk::TEdit>(QString::fromLatin1(row.edit.data(), static_cast<qsizetype>(row.edit.size())));
    EXPECT_EQ(edit->Text(), FieldText(defaults, *row.field)) << row.field->name;
  }
  EXPECT_EQ(set, static_cast<int>(kPresetFieldCount));
  EXPECT_EQ(f->Edit1->Text(), "150000") << "Earth's radius is not part of a preset";
}

// After Change with a planet other than Mars the captions name that planet,
// whole and clear of their fields; Mars gives every designed text back.
TEST_F(SupervisorModeExtrasTest, CaptionsNameThePlanetApplied) {
  const auto caption = [&](const char* name) { return f->Components().Get<tk::TLabel>(name)->text(); };
  const QString designed[] = {caption("Label35"), caption("Label3"), caption("Label9")};
  const QString chart_name = QAccessible::queryAccessibleInterface(f->Chart1)->text(QAccessible::Name);
  const QString diameter_name = f->Edit18->accessibleName();
  for (int index = 0; index < f->ComboBox1->count(); ++index) {
    Pick(index);
    const QString planet = f->ComboBox1->currentText();
    PressChange();
    if (planet == "Mars") continue;
    EXPECT_EQ(caption("Label35"), "Angular diameter of " + planet + "=");
    EXPECT_EQ(caption("Label3"), "Radius of " + planet + "'s orbit");
    EXPECT_EQ(caption("Label9"), "Diameter of " + planet + " ");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Chart1)->text(QAccessible::Name), planet + " position Degree");
    EXPECT_EQ(f->Edit18->accessibleName(), "angular diameter of " + planet + ", degrees");
    // Each caption ends before its field begins.
    for (const auto& [label, edit] : {std::pair{"Label35", f->Edit18}, std::pair{"Label3", f->Edit2},
                                      std::pair{"Label9", f->Edit5}}) {
      const QWidget* l = f->Components().Get<QWidget>(label);
      EXPECT_LT(l->mapTo(f, QPoint(l->width(), 0)).x(), edit->mapTo(f, QPoint(0, 0)).x())
          << label << " for " << planet.toStdString();
    }
  }
  Pick(2);  // Mars
  PressChange();
  EXPECT_EQ(caption("Label35"), designed[0]);
  EXPECT_EQ(caption("Label3"), designed[1]);
  EXPECT_EQ(caption("Label9"), designed[2]);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Chart1)->text(QAccessible::Name), chart_name);
  EXPECT_EQ(f->Edit18->accessibleName(), diameter_name);
  EXPECT_TRUE(TakeReports().empty());
}

// After Change every other text that names the planet names the one
// applied too: what screen readers hear of the fields, Animate, the chart
// and the orbit views, the orbit window's legend, and the real sky, which
// shows that planet's own path. Mars gives each text back.
TEST_F(SupervisorModeExtrasTest, EveryTextThatNamesThePlanetFollowsIt) {
  f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2025-01-16")));
  ASSERT_NE(f->OrbitWindows()->Legend(), nullptr);
  const auto description = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
  const auto texts = [&] {
    f->OrbitWindows()->FinishSkyPath();
    return std::vector<QString>{description(f->Edit17), description(f->Edit18), description(f->BitBtn2),
                                f->Edit4->accessibleName(), description(f->Chart1), description(f->OrbitView1),
                                description(f->OrbitWindowView()), description(f->OrbitWindows()->Legend()),
                                f->OrbitView1->toolTip(), description(f->SkyPathView())};
  };
  // The same steps as at the end, so the trails match.
  const auto apply_mars = [&] {
    Pick(f->ComboBox1->findText("Mars"));
    PressChange();
    f->TrackBar1->SetPosition(1);
    f->TrackBar1->SetPosition(64);
  };
  apply_mars();
  const std::vector<QString> designed = texts();
  for (const QString& text : designed) {
    EXPECT_TRUE(text.contains("Mars")) << text.toStdString();
    EXPECT_FALSE(text.contains("Mars only")) << text.toStdString();
  }
  for (const char* planet : {"Venus", "Jupiter"}) {
    Pick(f->ComboBox1->findText(planet));
    PressChange();
    f->TrackBar1->SetPosition(f->TrackBar1->Max());
    f->TrackBar1->SetPosition(10);
    const std::vector<QString> now = texts();
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_FALSE(now[i].contains("Mars")) << now[i].toStdString();
      EXPECT_TRUE(now[i].contains(planet)) << now[i].toStdString();
    }
    EXPECT_EQ(now[4], QStringLiteral("%1 at an angle of %2 degrees").arg(planet, QString::fromStdString(f->Edit17->Text())));
    EXPECT_TRUE(now[5].contains(QStringLiteral("from Earth through %1 points at").arg(planet))) << now[5].toStdString();
    const QString legend = now[7];
    for (const QString& entry : {QStringLiteral("%1\n"), QStringLiteral("%1's orbit\n"),
                                 QStringLiteral("line of sight, from Earth through %1\n"),
                                 QStringLiteral("%1 among the stars\n")}) {
      EXPECT_TRUE(legend.contains(entry.arg(planet))) << legend.toStdString();
    }
    EXPECT_EQ(now[8].count(planet), 2) << now[8].toStdString();
    EXPECT_TRUE(now[9].startsWith(QStringLiteral("The real path of %1 on the sky").arg(planet)))
        << now[9].toStdString();
    EXPECT_FALSE(now[9].contains("only")) << now[9].toStdString();
    EXPECT_EQ(f->SkyPathView()->accessibleName(), QStringLiteral("path of %1 on the sky").arg(planet));
  }
  apply_mars();
  EXPECT_EQ(texts(), designed);
  EXPECT_TRUE(TakeReports().empty());
}

// w2's fifteen digits do not fit its field: the tooltip shows them whole;
// a value that fits has none.
TEST_F(SupervisorModeExtrasTest, AFieldTooNarrowForItsTextShowsItWholeInItsTooltip) {
  EXPECT_EQ(f->Edit4->WholeTextTip(), QString::fromStdString(f->Edit4->Text()));
  EXPECT_TRUE(f->Edit5->WholeTextTip().isEmpty()) << f->Edit5->WholeTextTip().toStdString();
  f->Edit5->SetText("6.7790000000000000000000000001");
  EXPECT_EQ(f->Edit5->WholeTextTip(), "6.7790000000000000000000000001");
  f->Edit5->SetText("6.779");
  EXPECT_TRUE(f->Edit5->WholeTextTip().isEmpty());
}

// While the user is in the empty date field the list does not put its
// pick there: a date typed next would otherwise land after it. Once they
// leave the field empty, the next opposition from today goes in as usual.
TEST_F(SupervisorModeExtrasTest, TheListLeavesTheDateFieldToAUserInIt) {
  QApplication::setActiveWindow(f);
  f->Edit19->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(f->Edit19->hasFocus());
  ASSERT_TRUE(f->Edit19->Text().empty()) << "the list got there before the test";
  f->FinishOppositionList();
  EXPECT_TRUE(f->Edit19->Text().empty()) << f->Edit19->Text();
  EXPECT_EQ(f->ComboBox2->currentIndex(), 0);
  QTest::keyClicks(f->Edit19, "2025-01-16");
  EXPECT_EQ(f->Edit19->Text(), "2025-01-16");
  f->BitBtn4->click();
  f->OrbitWindows()->FinishSkyPath();
  ASSERT_TRUE(TakeReports().empty());
  ASSERT_NE(f->SkyPathView(), nullptr);
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

// Every opposition from 1900 to 2100 in order, some 26 months apart; one
// picked goes into the date field, and "Show" opens the real sky there.
TEST_F(SupervisorModeExtrasTest, TheRealSkyOfAnyOppositionFrom1900To2100) {
  f->FinishOppositionList();
  const QString next = QString::fromStdString(sky::DateText(sky::NextOpposition(sky::Today())));
  EXPECT_EQ(f->ComboBox2->currentText(), next) << "the next one to begin with";
  EXPECT_EQ(QString::fromStdString(f->Edit19->Text()), next);
  const int n = f->ComboBox2->count();
  EXPECT_GE(n, 92);
  EXPECT_LE(n, 95);
  QStringList dates;
  for (int i = 0; i < n; ++i) dates << f->ComboBox2->itemText(i);
  EXPECT_GE(dates.front(), "1900-01-01");
  EXPECT_LE(dates.back(), "2100-12-31");
  for (int i = 1; i < n; ++i) {
    const qint64 gap = QDate::fromString(dates[i - 1], Qt::ISODate).daysTo(QDate::fromString(dates[i], Qt::ISODate));
    EXPECT_GE(gap, 763) << dates[i].toStdString();
    EXPECT_LE(gap, 811) << dates[i].toStdString();
  }
  // As SEDS lists them, and 2027 and 2035 as published ahead.
  for (const char* known : {"1971-08-10", "2003-08-28", "2016-05-22", "2018-07-27", "2020-10-13", "2027-02-19", "2035-09-15"}) {
    EXPECT_TRUE(dates.contains(known)) << known;
  }

  f->ComboBox2->setFocus(Qt::OtherFocusReason);
  const int index = static_cast<int>(dates.indexOf("2027-02-19"));
  for (int i = 0; i < n; ++i) QTest::keyClick(f->ComboBox2, Qt::Key_Up);
  for (int i = 0; i < index; ++i) QTest::keyClick(f->ComboBox2, Qt::Key_Down);
  EXPECT_EQ(f->Edit19->Text(), "2027-02-19");
  f->BitBtn4->click();
  f->OrbitWindows()->FinishSkyPath();
  ASSERT_TRUE(TakeReports().empty());
  ASSERT_NE(f->SkyPathView(), nullptr);
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("station 2027-01-1"))
      << f->SkyPathView()->accessibleDescription().toStdString();

  // Another date redraws the open window's real sky; a date it cannot take
  // is said as the command line says it, and nothing changes.
  f->Edit19->SetText("2025-01-16");
  f->BitBtn4->click();
  f->OrbitWindows()->FinishSkyPath();
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("station 2024-12-0"));
  for (const auto& [text, error] :
       {std::pair{"2025-02-30", "'2025-02-30' is not a date (YYYY-MM-DD, or next)."},
        std::pair{"0999-12-31", "0999-12-31 is outside the years 1000 to 3000 the planetary theory covers."}}) {
    f->Edit19->SetText(text);
    f->BitBtn4->click();
  f->OrbitWindows()->FinishSkyPath();
    EXPECT_EQ(TakeReports(), std::vector<std::string>{error});
  }
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().contains("station 2024-12-0"));
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

// The list's popup gives each opposition's diameter (") and distance (AU)
// at closest approach, and marks the closest of each cycle (Mars's
// perihelic oppositions); a screen reader hears the same of each row.
TEST_F(SupervisorModeExtrasTest, TheListGivesEachOppositionsDiameterAndDistanceAndMarksTheClosest) {
  f->FinishOppositionList();
  const QAbstractItemModel* rows = f->ComboBox2->model();
  ASSERT_EQ(rows->columnCount(), 4);
  const auto row_of = [&](const char* date) {
    for (int row = 0; row < rows->rowCount(); ++row) {
      if (rows->index(row, 0).data().toString() == QLatin1String(date)) return row;
    }
    ADD_FAILURE() << date << " not listed";
    return 0;
  };
  const struct {
    const char* date;
    const char* diameter;
    const char* distance;
    bool closest;
  } cases[] = {{"2003-08-28", "25.1\u2033", "0.3727 AU", true},
               {"2027-02-19", "13.8\u2033", "0.6779 AU", false},
               {"2035-09-15", "24.6\u2033", "0.3804 AU", true}};
  for (const auto& c : cases) {
    const int row = row_of(c.date);
    EXPECT_EQ(rows->index(row, 1).data().toString(), QString::fromUtf8(c.diameter)) << c.date;
    EXPECT_EQ(rows->index(row, 2).data().toString(), QLatin1String(c.distance)) << c.date;
    EXPECT_EQ(rows->index(row, 3).data().toString(), c.closest ? QStringLiteral("closest of its cycle") : QString())
        << c.date;
    const QString spoken = rows->index(row, 0).data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("%1: %2 arc seconds, %3 AU at closest approach")
                                      .arg(c.date, QString::fromUtf8(c.diameter).chopped(1),
                                           QLatin1String(c.distance).chopped(3))))
        << spoken.toStdString();
    EXPECT_EQ(spoken.endsWith("; the closest of its cycle"), c.closest) << spoken.toStdString();
  }
  int marked = 0;
  for (int row = 0; row < rows->rowCount(); ++row) marked += !rows->index(row, 3).data().toString().isEmpty();
  EXPECT_EQ(marked, 13) << "one in 15 or 17 years";
}

// With the Jupiter preset applied, the list is Jupiter's oppositions and
// the real sky Jupiter's own path: its loop of 2022 with both stations, the
// caption and what is said of it naming Jupiter, nothing saying the path
// is Mars's. Mars gives Mars's list back.
TEST_F(SupervisorModeExtrasTest, WithJupitersPresetTheListAndTheRealSkyAreJupiters) {
  Pick(f->ComboBox1->findText("Jupiter"));
  PressChange();
  f->FinishOppositionList();
  QStringList dates;
  for (int i = 0; i < f->ComboBox2->count(); ++i) dates << f->ComboBox2->itemText(i);
  EXPECT_GE(dates.size(), 180);
  EXPECT_TRUE(dates.contains("2022-09-26"));
  EXPECT_FALSE(dates.contains("2027-02-19")) << "Mars's";
  EXPECT_EQ(f->ComboBox2->accessibleName(), "opposition");
  EXPECT_EQ(f->Edit19->Text(), sky::DateText(sky::NextEvent(sky::TPlanet::kJupiter, sky::Today())))
      << "the list picks Jupiter's next";
  f->ComboBox2->setFocus(Qt::OtherFocusReason);
  const int index = static_cast<int>(dates.indexOf("2022-09-26"));
  for (int i = 0; i < f->ComboBox2->count(); ++i) QTest::keyClick(f->ComboBox2, Qt::Key_Up);
  for (int i = 0; i < index; ++i) QTest::keyClick(f->ComboBox2, Qt::Key_Down);
  EXPECT_EQ(f->Edit19->Text(), "2022-09-26");
  f->BitBtn4->click();
  f->OrbitWindows()->FinishSkyPath();
  ASSERT_TRUE(TakeReports().empty());
  ASSERT_NE(f->SkyPathView(), nullptr);
  const QString description = f->SkyPathView()->accessibleDescription();
  EXPECT_TRUE(description.startsWith("The real path of Jupiter on the sky")) << description.toStdString();
  EXPECT_TRUE(description.contains("station 2022-07-28")) << description.toStdString();
  EXPECT_TRUE(description.contains("station 2022-11-23")) << description.toStdString();
  EXPECT_FALSE(description.contains("Mars")) << description.toStdString();
  EXPECT_EQ(f->SkyPathView()->accessibleName(), "path of Jupiter on the sky");

  Pick(f->ComboBox1->findText("Venus"));
  PressChange();
  f->OrbitWindows()->FinishSkyPath();
  EXPECT_EQ(f->ComboBox2->accessibleName(), "inferior conjunction");
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().startsWith("The real path of Venus on the sky"));

  Pick(f->ComboBox1->findText("Mars"));
  PressChange();
  f->FinishOppositionList();
  f->OrbitWindows()->FinishSkyPath();
  EXPECT_TRUE(f->SkyPathView()->accessibleDescription().startsWith("The real path of Mars on the sky"));
  EXPECT_EQ(f->SkyPathView()->accessibleName(), "path of Mars on the sky");
  QStringList mars;
  for (int i = 0; i < f->ComboBox2->count(); ++i) mars << f->ComboBox2->itemText(i);
  EXPECT_TRUE(mars.contains("2027-02-19"));
  EXPECT_EQ(f->ComboBox2->accessibleName(), "opposition");
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
}

TEST_F(SupervisorModeExtrasTest, ExportWritesTheTableOfTheCurrentParameters) {
  QTemporaryDir dir;
  const QString path = dir.filePath("series.csv");
  f->Edit11->SetText("20");
  PressChange();
  f->ExportSeries(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::string expected;
  WriteSeriesTable(OrbitParams, [&](std::string_view piece) {
    expected += piece;
    return true;
  });
  EXPECT_EQ(file.readAll().toStdString(), expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 22) << "a header and positions 0 to 20";

  EXPECT_THROW(f->ExportSeries(dir.filePath("no such folder/series.csv")), tk::EInOutError);
  EXPECT_FALSE(QFile::exists(dir.filePath("no such folder")));
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// A series written a part at a time is the whole table all the same,
// whether it ends on a part's boundary or within one.
TEST_F(SupervisorModeExtrasTest, ALongExportIsTheWholeTable) {
  QTemporaryDir dir;
  const QString path = dir.filePath("series.csv");
  for (const char* n_div : {"3999", "4500"}) {
    f->Edit11->SetText(n_div);
    PressChange();
    f->ExportSeries(path);
    std::string expected;
    WriteSeriesTable(OrbitParams, [&](std::string_view piece) {
      expected += piece;
      return true;
    });
    EXPECT_EQ(Contents(path).toStdString(), expected) << n_div;
  }
  EXPECT_TRUE(TakeReports().empty());
}

// While a long series is exported the window's events are handled, with a
// progress dialog and Cancel; Cancel (here once a hundredth of it is
// written) leaves the old file byte for byte, nothing beside it, and no
// error.
TEST_F(SupervisorModeExtrasTest, ACancelledExportLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("series.csv");
  const QByteArray old = "the old file\n";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  f->Edit11->SetText("3000000");
  PressChange();
  int handled = 0, cancelled_at = -1;
  std::function<void()> watch = [&] {
    ++handled;
    auto* progress = f->findChild<QProgressDialog*>(QStringLiteral("ExportProgress"));
    ASSERT_NE(progress, nullptr);
    if (progress->value() < 10) {
      QMetaObject::invokeMethod(f, watch, Qt::QueuedConnection);
      return;
    }
    cancelled_at = progress->value();
    progress->cancel();
  };
  QMetaObject::invokeMethod(f, watch, Qt::QueuedConnection);
  f->ExportSeries(path);
  EXPECT_GT(handled, 5) << "events handled between the parts";
  EXPECT_GE(cancelled_at, 10);
  EXPECT_LT(cancelled_at, 1000);
  const QByteArray now = Contents(path);
  EXPECT_TRUE(now == old) << now.size() << " bytes";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"series.csv"});
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(f->findChild<QProgressDialog*>(), nullptr) << "the dialog goes with the export";
}

}  // namespace
}  // namespace mars::testing
