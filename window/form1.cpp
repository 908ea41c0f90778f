#include "window/form1.h"

#include "window/form1_layout.h"

#include "toolkit/label.h"
#include "toolkit/quiet_accessibility.h"

#include <QEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <exception>
#include <optional>
#include <string_view>

#include "core/moment_words.h"
#include "core/sky_facing.h"
#include "core/view_words.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/planet_presets.h"
#include "sky/calendar.h"
#include "toolkit/errors.h"

namespace mars {

TOrbitParams OrbitParams;

namespace {

// A text that names the planet (%1), as it reads for `planet`.
QString PlanetText(const char* text, const QString& planet) {
  return QString::fromStdString(FillLowest(text, planet.toStdString()));
}

}  // namespace

TForm1::TForm1(const char* font_family)
    : tk::TForm(QStringLiteral("Mars"), kForm1ClientWidth, kForm1ClientHeight,
                QString::fromUtf8(font_family)),
      components_(tk::BuildComponents(this, QStringLiteral("Form1"), Form1Layout())) {
  setObjectName(QStringLiteral("Form1"));
  const auto& c = components_;
  PageControl1 = c.Get<tk::TPageControl>("PageControl1");
  TabSheet1 = c.Get<tk::TTabSheet>("TabSheet1");
  TabSheet3 = c.Get<tk::TTabSheet>("TabSheet3");
  TrackBar1 = c.Get<tk::TTrackBar>("TrackBar1");
  Chart1 = c.Get<tk::TChart>("Chart1");
  Series1 = &Chart1->Series();
  tk::TEdit** edits[] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                         &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12,
                         &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18};
  for (std::size_t i = 0; i < std::size(edits); ++i) *edits[i] = c.Get<tk::TEdit>(QStringLiteral("Edit%1").arg(i + 1));
  BitBtn1 = c.Get<tk::TBitBtn>("BitBtn1");
  BitBtn2 = c.Get<tk::TBitBtn>("BitBtn2");
  Timer1 = new tk::TTimer(this);
  announcer_ = new tk::TAnnouncer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  LoadSettings();
  BindEvents();
  orbit_ = new TOrbitWindows(&OrbitParams, this, Scale().Scale(QSize(680, 480)));
  OrbitView1 = orbit_->CreateInset(TabSheet1);
  OrbitView1->setObjectName(QStringLiteral("OrbitView1"));
  OrbitView1->setGeometry(Scale().Scale(OrbitInsetRect()));
  connect(OrbitView1, &TOrbitView::OpenRequested, this, &TForm1::OpenOrbitWindow);
  // While the sky view is turned outdoors, the chart's title says the chart
  // stays a map.
  connect(orbit_, &TOrbitWindows::FacingChanged, this, [this](TSkyFacing facing) {
    QString title = Chart1->Title();
    if (!chart_note_.isEmpty() && title.endsWith(chart_note_)) title.chop(chart_note_.size());
    chart_note_ = QString::fromStdString(ChartFacingNote(facing));
    Chart1->SetTitle(title + chart_note_);
  });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this), &QShortcut::activated, this,
          &TForm1::OpenOrbitWindow);
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this), &QShortcut::activated, OrbitView1,
          &TOrbitView::ToggleFrame);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TForm1::OpenHelp);
  Chart1->installEventFilter(this);  // the inset gives way where the chart comes up
  for (const TAccessibleText& text : Form1AccessibleTexts()) {
    auto* widget = c.Get<QWidget>(QString::fromUtf8(text.component));
    widget->setAccessibleName(QString::fromUtf8(text.name));
    widget->setAccessibleDescription(QString::fromUtf8(text.description));
  }
  NameInToolTips(planet_);
  DescribeChart();
}

void TForm1::DescribeChart() {
  // The chart's bubble, spoken as the angle field shows it, with the name
  // of the planet applied.
  Chart1->SetPointsDescriber([planet = planet_.toStdString()](const tk::TBubbleSeries& series) {
    const std::optional<double> angle =
        series.Count() == 0 ? std::nullopt : std::optional<double>(series.XValues().Value(0));
    return QString::fromStdString(ChartDescription(
        {TChartWords::kNotShown, TChartWords::kAt, TChartWords::kOffScale}, planet, angle));
  });
}

// Property values the table does not hold: slider range, chart title and
// ranges, timer. The chart has no legend and no third dimension, its axes
// are never automatic, and its series draws circles without marks: that is
// all the chart component does, so none of it needs a setting here.
void TForm1::LoadSettings() {
  PageControl1->SetActivePage(TabSheet1);
  TrackBar1->SetMin(0);
  TrackBar1->SetMax(200);
  TrackBar1->SetPosition(0);
  TrackBar1->ThumbLength = kTrackBar1ThumbLength;

  Chart1->SetTitle(QStringLiteral("Mars position Degree"));
  for (tk::TChartAxis* axis : {&Chart1->BottomAxis(), &Chart1->TopAxis()}) {
    axis->SetMinMax(kChart1HorizontalRange.minimum, kChart1HorizontalRange.maximum);
  }
  for (tk::TChartAxis* axis : {&Chart1->LeftAxis(), &Chart1->RightAxis()}) {
    axis->SetMinMax(kChart1VerticalRange.minimum, kChart1VerticalRange.maximum);
  }

  Timer1->SetEnabled(false);
  Timer1->SetInterval(20);
}

void TForm1::ShowOrbit(const TApparentPosition& r) { orbit_->Show(r, TrackBar1->Position()); }

void TForm1::RestartOrbit(bool parameters_change) { orbit_->Restart(parameters_change); }

void TForm1::OpenOrbitWindow() { orbit_->Open(); }

void TForm1::ShowRealSky(double julian_day) { orbit_->ShowRealSky(julian_day); }

QString TForm1::MomentText() const {
  // The texts as the fields show them, with their units.
  return QString::fromStdString(mars::MomentText({Edit16->Text(), Edit17->Text(), Edit18->Text()}));
}

void TForm1::SpeakMoment(bool animating) noexcept {
  try {
    // Not at every step of an animation: no reader keeps up with that; it
    // hears the start, the end and where it ended.
    if (Timer1->Enabled()) return;
    for (const QPointer<QObject>& o : quiet_) tk::SetQuiet(o, false);
    quiet_.clear();
    const QString moment = MomentText();
    if (moment.isEmpty()) return;
    TrackBar1->setAccessibleDescription(moment);
    announcer_->Announce(QString::fromStdString(SpokenMoment(moment.toStdString(), animating)));
  } catch (...) {
    // Saying it is a courtesy; a failure here must not disturb the handler.
  }
}

void TForm1::NameInToolTips(const QString& planet) {
  for (const TPlanetText& t : Form1PlanetToolTips()) {
    findChild<QWidget*>(QString::fromUtf8(t.component))->setToolTip(PlanetText(t.text, planet));
  }
}

void TForm1::NamePlanet(const QString& planet) {
  // Each text that names Mars, as it reads for another planet; Mars gets the
  // designed captions and the designed accessible names back.
  const bool mars = planet == QLatin1String("Mars");
  for (const TPlanetText& c : Form1PlanetCaptions()) {
    if (std::string_view(c.component) == "Chart1") {
      Chart1->SetTitle(PlanetText(c.text, planet) + chart_note_);
      continue;
    }
    QString caption = PlanetText(c.text, planet);
    for (const tk::TComponentSpec& row : Form1Layout()) {
      if (mars && std::string_view(row.name) == c.component) caption = QString::fromUtf8(row.caption);
    }
    components_.Get<tk::TLabel>(c.component)->SetCaption(caption);
  }
  for (const TPlanetText& n : Form1PlanetAccessibleNames()) {
    QString name = PlanetText(n.text, planet);
    for (const TAccessibleText& text : Form1AccessibleTexts()) {
      if (mars && std::string_view(text.component) == n.component) name = QString::fromUtf8(text.name);
    }
    components_.Get<QWidget>(n.component)->setAccessibleName(name);
  }
  for (const TPlanetText& d : Form1PlanetAccessibleDescriptions()) {
    components_.Get<QWidget>(d.component)->setAccessibleDescription(PlanetText(d.text, planet));
  }
  NameInToolTips(planet);
  planet_ = planet;
  DescribeChart();
  orbit_->NamePlanet(planet);
}

void TForm1::OpenHelp() {
  if (help_ == nullptr) help_ = new THelpWindow(this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Chart1 && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    OrbitView1->setVisible(!OrbitView1->geometry().intersects(Chart1->geometry()));
  }
  return tk::TForm::eventFilter(watched, event);
}

void TForm1::ShowSupervisorPage() {
  TabSheet3->SetTabVisible(true);
  if (ComboBox1 != nullptr) return;
  tk::AddComponents(this, components_, Form1SupervisorModeLayout());
  ComboBox1 = components_.Get<tk::TComboBox>("ComboBox1");
  BitBtn3 = components_.Get<tk::TBitBtn>("BitBtn3");
  for (const TPlanetPreset& preset : PlanetPresets()) {
    ComboBox1->addItem(QString::fromUtf8(preset.name.data(), static_cast<qsizetype>(preset.name.size())));
  }
  ComboBox1->setCurrentText(QStringLiteral("Mars"));  // the defaults
  ComboBox1->setAccessibleName(QStringLiteral("planet preset"));
  BitBtn3->setAccessibleDescription(QStringLiteral("Writes the series of the current parameters to a CSV file"));
  ComboBox1->OnChange = [this](QObject* sender) { ComboBox1Change(sender); };
  BitBtn3->OnClick = [this](QObject* sender) { BitBtn3Click(sender); };
  // The real sky: a list of every opposition from 1900 to 2100, filled a
  // few at a time while the program is idle, and a date field.
  ComboBox2 = components_.Get<tk::TComboBox>("ComboBox2");
  Edit19 = components_.Get<tk::TEdit>("Edit19");
  BitBtn4 = components_.Get<tk::TBitBtn>("BitBtn4");
  ComboBox2->setAccessibleName(QStringLiteral("opposition"));
  Edit19->setAccessibleName(QStringLiteral("date of the real sky, YYYY-MM-DD"));
  BitBtn4->setAccessibleDescription(QStringLiteral("Opens the real sky beside the model, day t_0 on the date"));
  ComboBox2->OnChange = [this](QObject* sender) { ComboBox2Change(sender); };
  BitBtn4->OnClick = [this](QObject* sender) { BitBtn4Click(sender); };
  oppositions_ = new TOppositionList(
      kFirstOppositionYear, kLastOppositionYear,
      [this](double opposition, const std::string& text) {
        const QString date = QString::fromStdString(text);
        ComboBox2->addItem(date);
        // The next opposition from today is chosen to begin with, unless
        // the user got there first: picked one, typed a date, or is in the
        // date field (what they type next must not land after our date).
        if (opposition >= sky::Today() && Edit19->Text().empty() && !Edit19->hasFocus() &&
            ComboBox2->currentIndex() == 0) {
          ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
          Edit19->SetText(text);
        }
      },
      this);
  oppositions_->Start();
  for (const tk::TComponentSpec& row : Form1SupervisorModeLayout()) {
    components_.Get<QWidget>(QString::fromUtf8(row.name))->show();
  }
}

void TForm1::FinishOppositionList() {
  if (oppositions_ != nullptr) oppositions_->Finish();
}

tk::TEdit* TForm1::EditOf(const TParamRow& row) const {
  return components_.Get<tk::TEdit>(QString::fromUtf8(row.edit.data(), static_cast<qsizetype>(row.edit.size())));
}

TWindowState TForm1::WindowState() const {
  TWindowState state;
  state.slider = {TrackBar1->Min(), TrackBar1->Max(), TrackBar1->Position()};
  const auto range = [](const tk::TChartAxis& axis) { return TAxisRange{axis.Minimum(), axis.Maximum()}; };
  state.Axis(TChartSide::kLeft) = range(Chart1->LeftAxis());
  state.Axis(TChartSide::kRight) = range(Chart1->RightAxis());
  state.Axis(TChartSide::kBottom) = range(Chart1->BottomAxis());
  state.Axis(TChartSide::kTop) = range(Chart1->TopAxis());
  state.timer_interval = Timer1->Interval();
  return state;
}

bool TForm1::PerformStep(const TChangeStep& step) {
  const auto axis = [this](TChartSide side) -> tk::TChartAxis& {
    switch (side) {
      case TChartSide::kLeft:
        return Chart1->LeftAxis();
      case TChartSide::kRight:
        return Chart1->RightAxis();
      case TChartSide::kBottom:
        return Chart1->BottomAxis();
      case TChartSide::kTop:
        break;
    }
    return Chart1->TopAxis();
  };
  switch (step.kind) {
    case TChangeStepKind::kDone:
      return false;
    case TChangeStepKind::kSliderMax:
      TrackBar1->SetMax(step.integer);  // may move the position: its handler runs here
      break;
    case TChangeStepKind::kAxisMinimum:
      axis(step.side).SetMinimum(step.real);
      break;
    case TChangeStepKind::kAxisMaximum:
      axis(step.side).SetMaximum(step.real);
      break;
    case TChangeStepKind::kTimerInterval:
      Timer1->SetInterval(step.interval);
      break;
    case TChangeStepKind::kShowField:
      EditOf(*step.row)->SetText(step.text);
      break;
    case TChangeStepKind::kError:
      if (step.exception) std::rethrow_exception(step.exception);
      throw tk::AxisException(step.message);
  }
  return true;
}

void TForm1::BindEvents() {
  OnCreate = [this](QObject* sender) { FormCreate(sender); };
  TrackBar1->OnChange = [this](QObject* sender) {
    const bool animating = Timer1->Enabled();
    // After the handler, also when an error stops it half way: screen
    // readers hear what it showed.
    const auto speak = qScopeGuard([this, animating] { SpeakMoment(animating); });
    TrackBar1Change(sender);
  };
  BitBtn1->OnClick = [this](QObject* sender) {
    BitBtn1Click(sender);
    // Applied: in supervisor mode the captions name the planet chosen.
    if (ComboBox1 != nullptr) NamePlanet(ComboBox1->currentText());
  };
  BitBtn2->OnClick = [this](QObject* sender) {
    BitBtn2Click(sender);
    if (!Timer1->Enabled()) return;
    // While it runs, assistive technology hears the slider only, a few
    // times a second (it cannot keep up with 50 changes a second); the end
    // says it all.
    unreported_ms_ = 0;
    for (QObject* o : std::initializer_list<QObject*>{TrackBar1, Edit16, Edit17, Edit18, Chart1, OrbitView1,
                                                      OrbitWindowView(), SkyPathView()}) {
      if (o == nullptr) continue;
      tk::SetQuiet(o, true);
      quiet_.emplace_back(o);
    }
    announcer_->Announce(QString::fromUtf8(kAnimationStarted));
  };
  Timer1->OnTimer = [this](QObject* sender) {
    // After the step, also when an error stops it half way: the slider's
    // position once per kSliderReportMs of the animation's own time,
    // counted in its ticks (the last is said as it ends).
    const auto report = qScopeGuard([this] {
      if (!Timer1->Enabled()) return;
      unreported_ms_ += Timer1->Interval();
      if (unreported_ms_ < kSliderReportMs) return;
      unreported_ms_ = 0;
      tk::ReportQuiet(TrackBar1);
    });
    Timer1Timer(sender);
  };
}

}  // namespace mars
