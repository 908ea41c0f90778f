#include "window/form1.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <QShortcut>
#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

#include "core/moment_words.h"
#include "core/sky_facing.h"
#include "core/view_words.h"
#include "i18n/language.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/planet_presets.h"
#include "sky/calendar.h"
#include "sky/loop_summary.h"
#include "toolkit/application.h"
#include "toolkit/dock.h"
#include "toolkit/errors.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/quiet_accessibility.h"
#include "toolkit/window_place.h"
#include "toolkit/zoom_keys.h"
#include "window/form1_layout.h"

namespace mars {

TOrbitParams OrbitParams;

namespace {

// A text that names the planet (%1), as it reads for `planet`.
// The template is translated first, the planet's name is not.
QString PlanetText(const char* text, const QString& planet) {
  return QString::fromStdString(FillLowest(Form1Text(text).toStdString(), planet.toStdString()));
}

}  // namespace

TForm1::TForm1(const char* font_family)
    : tk::TForm(QStringLiteral("Mars"), kForm1ClientWidth, kForm1ClientHeight,
                QString::fromUtf8(font_family)),
      components_(tk::BuildComponents(this, QStringLiteral("Form1"), Form1Layout())) {
  setObjectName(QStringLiteral("Form1"));
  FollowLanguage();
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
  PlaceOrbitInset();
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
  tk::AddZoomShortcuts(this, [this](int direction) { StepZoom(direction); });
  orbit_->OnZoomStep = [this](int direction) { StepZoom(direction); };
  Chart1->installEventFilter(this);  // the inset gives way where the chart comes up
  BindPictures();
  // The language, from a menu that takes no room of the window: a right
  // click on a page where no control is (a caption is none), or Ctrl+Shift+L.
  for (tk::TTabSheet* page : {TabSheet1, TabSheet3}) {
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page, &QWidget::customContextMenuRequested, this, [this, page](const QPoint& at) {
      QWidget* under = page->childAt(at);
      if (under == nullptr || qobject_cast<tk::TLabel*>(under) != nullptr ||
          qobject_cast<tk::TGroupBox*>(under) != nullptr) {
        PopUpLanguageMenu(page->mapToGlobal(at));
      }
    });
  }
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")), this), &QShortcut::activated, this,
          [this] { PopUpLanguageMenu(mapToGlobal(rect().center())); });
  SetAccessibleTexts();
  NameInToolTips(planet_);
  DescribeChart();
  lesson_.preset = "Mars";  // the defaults
}

void TForm1::SetAccessibleTexts() {
  for (const TAccessibleText& text : Form1AccessibleTexts()) {
    auto* widget = components_.Get<QWidget>(QString::fromUtf8(text.component));
    widget->setAccessibleName(Form1Text(text.name));
    widget->setAccessibleDescription(Form1Text(text.description));
  }
}

void TForm1::PlaceOrbitInset() {
  const QRect inset = OrbitInsetRect();
  OrbitView1->setGeometry(Scale().Scale(inset));
  tk::SetDesignedLeft(OrbitView1, OrbitView1->x());
  // A caption with no control after it on its row has the room up to the
  // inset (a longer language's is fitted to it, not drawn under the view).
  for (const tk::TComponentSpec& row : Form1Layout()) {
    if (row.component_class != tk::TComponentClass::TLabel || std::string_view(row.parent) != "TabSheet1") continue;
    auto* label = components_.Get<tk::TLabel>(QString::fromUtf8(row.name));
    const bool shares_height = row.top <= inset.bottom() && inset.top() < row.top + row.height;
    if (label->Room() == 0 && shares_height) label->SetRoom(Scale().Scale(inset.left() - row.left));
  }
}

void TForm1::FollowLanguage() {
  // Qt's own widgets (and through them the form's places and tab order)
  // right to left in a language written so.
  QGuiApplication::setLayoutDirection(LanguageDirection(CurrentLanguage()));
  // Every script drawn with its glyphs: the designed family, then the fonts
  // of the scripts it lacks. A stand-in for a missing family keeps the
  // system's own fallbacks.
  QFont f = font();
  const QString designed = f.families().value(0);
  if (QFontInfo(QFont(designed)).family().compare(designed, Qt::CaseInsensitive) != 0) return;
  const QStringList families = QStringList{designed} + Form1FontFallbacks(CurrentLanguage());
  if (f.families() == families) return;
  f.setFamilies(families);
  setFont(f);
}

void TForm1::Retranslate() {
  tk::SetCaptions(components_, Form1Layout());
  SetAccessibleTexts();
  if (ComboBox1 != nullptr) {
    tk::SetCaptions(components_, Form1SupervisorModeLayout());
    SetSupervisorModeTexts();
  }
  // The captions, names and tool tips that name the planet, the chart's
  // title and bubble, the orbit views' words.
  NamePlanet(planet_);
  const QString moment = MomentText();
  if (!moment.isEmpty()) TrackBar1->setAccessibleDescription(moment);
}

QMenu* TForm1::LanguageMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("LanguageMenu"));
  //: title of the menu of languages (a right click on a page's free space, or Ctrl+Shift+L)
  menu->setTitle(tr("Language"));
  //: the accessible name of the menu of languages; no room limit
  menu->setAccessibleName(tr("Language"));
  for (const TLanguage& language : Languages()) {
    const QString code = QString::fromLatin1(language.code);
    QAction* action = menu->addAction(QString::fromUtf8(language.name));
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(code == CurrentLanguage());
    connect(action, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
  }
  return menu;
}

void TForm1::PopUpLanguageMenu(const QPoint& global) {
  QMenu* menu = LanguageMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(global);
}

void TForm1::ChooseLanguage(const QString& code) {
  SetLanguage(code);
  if (settings_ != nullptr) settings_->SetLanguage(code);
}

void TForm1::changeEvent(QEvent* event) {
  tk::TForm::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    FollowLanguage();
    Retranslate();
  }
  // Mirrored at once, or back (the orbit view's place too, not its drawing).
  if (event->type() == QEvent::LayoutDirectionChange) {
    tk::PlaceComponents(this, components_);
    if (OrbitView1 != nullptr) PlaceOrbitInset();
  }
}

void TForm1::DescribeChart() {
  // The chart's bubble, spoken as the angle field shows it, with the name
  // of the planet applied.
  Chart1->SetPointsDescriber([planet = planet_.toStdString()](const tk::TBubbleSeries& series) {
    const std::optional<double> angle =
        series.Count() == 0 ? std::nullopt : std::optional<double>(series.XValues().Value(0));
    const std::string not_shown = Form1Text(TChartWords::kNotShown).toStdString();
    const std::string at = Form1Text(TChartWords::kAt).toStdString();
    const std::string off_scale = Form1Text(TChartWords::kOffScale).toStdString();
    return QString::fromStdString(ChartDescription({not_shown, at, off_scale}, planet, angle));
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

  for (const TPlanetText& c : Form1PlanetCaptions()) {
    if (std::string_view(c.component) == "Chart1")
      Chart1->SetTitle(PlanetText(c.text, planet_));  // "Mars position Degree"
  }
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
      if (mars && std::string_view(row.name) == c.component) caption = Form1Text(row.caption);
    }
    components_.Get<tk::TLabel>(c.component)->SetCaption(caption);
  }
  for (const TPlanetText& n : Form1PlanetAccessibleNames()) {
    QString name = PlanetText(n.text, planet);
    for (const TAccessibleText& text : Form1AccessibleTexts()) {
      if (mars && std::string_view(text.component) == n.component) name = Form1Text(text.name);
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
  if (oppositions_ != nullptr && oppositions_->Planet() != orbit_->RealPlanet()) {
    StartOppositionList(orbit_->RealPlanet());
  }
}

void TForm1::ShowTrace(bool on) {
  trace_shown_ = on;
  trace_.Clear();
  TraceOnChart();
}

void TForm1::StartTrace() {
  trace_.Clear();
  if (!trace_shown_) return;
  try {
    const sky::TLoopSummary loop = sky::ModelLoop(OrbitParams);
    const double t_0 = OrbitParams.t_0;
    const double times[3] = {t_0 + loop.first_station, t_0, t_0 + loop.second_station};
    trace_.SetMarks(LoopMarks(OrbitParams, times, [this, t_0](double time, std::int64_t position) {
      if (const std::optional<double> day = orbit_->RealJulianDay(time - t_0)) return sky::DateText(*day);
      return TraceDay(OrbitParams, position);
    }));
  } catch (const std::exception&) {
    // Parameters without a loop: the trace without its marks.
  }
  const TApparentPosition r = EvaluatePosition(OrbitParams, TrackBar1->Position());
  trace_.Add(TrackBar1->Position(), r.bubble.x, r.bubble.y, r.bubble.radius);
  TraceOnChart();
}

void TForm1::TraceOnChart() {
  std::vector<tk::TChart::TraceBubble> bubbles;
  std::vector<tk::TChart::TraceMark> marks;
  if (trace_shown_) {
    for (const TTraceBubble& b : trace_.Bubbles()) {
      QColor colour(Qt::red);
      colour.setAlphaF(static_cast<float>(b.opacity));
      bubbles.push_back({b.x, b.y, b.radius, colour});
    }
    const double radius = Series1->Count() > 0 ? Series1->RadiusValues().Value(0) : 0;
    for (const TTraceMark& m : trace_.PassedMarks()) {
      marks.push_back({m.x, m.y, radius, QString::fromStdString(m.label)});
    }
  }
  Chart1->SetTrace(std::move(bubbles), std::move(marks));
}

void TForm1::StepZoom(int direction) {
  const int before = zoom_;
  SetZoom(tk::NextZoom(zoom_, direction));
  if (settings_ != nullptr && zoom_ != before) settings_->SetZoom(zoom_);
}

void TForm1::Remember(std::unique_ptr<TRememberedSettings> settings) {
  settings_ = std::move(settings);
  orbit_->Remember(settings_.get());
  if (settings_ == nullptr) return;
  if (const std::optional<int> zoom = settings_->Zoom()) SetZoom(*zoom);
  const std::optional<QPoint> place = settings_->MainPlace();
  if (place && QGuiApplication::screenAt(*place) != nullptr) {
    move(*place);
    SetZoom(zoom_);  // kept on the screen
  }
  if (isVisible()) shown_at_ = pos();
}

void TForm1::RememberLesson(const QString& path) {
  if (settings_ != nullptr && ComboBox1 != nullptr) settings_->SetLastLesson(path);
}

std::optional<QString> TForm1::RememberedLesson() const {
  if (settings_ == nullptr || ComboBox1 == nullptr) return std::nullopt;
  return settings_->LastLesson();
}

void TForm1::showEvent(QShowEvent* event) {
  tk::TForm::showEvent(event);
  if (!shown_at_) shown_at_ = pos();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Where the user moved it, as it closes.
  if (settings_ != nullptr && shown_at_ && pos() != *shown_at_) settings_->SetMainPlace(pos());
  tk::TForm::closeEvent(event);
}

void TForm1::SetZoom(int percent) {
  const QScreen* on = screen();
  const QRect available = on != nullptr ? on->availableGeometry() : QRect();
  const QSize frame = frameGeometry().size() - size();
  // The largest step up to `percent` whose window fits the available area.
  int taken = tk::kZoomSteps[0];
  for (const int step : tk::kZoomSteps) {
    if (step > percent) break;
    const tk::DesignScale scale = ScreenScale().Zoomed(step);
    const QSize client(scale.Scale(kForm1ClientWidth), scale.Scale(kForm1ClientHeight));
    if (available.isEmpty() || available.size().expandedTo(client + frame) == available.size()) taken = step;
  }
  if (taken != zoom_) {
    zoom_ = taken;
    SetScale(ScreenScale().Zoomed(zoom_));
    tk::PlaceComponents(this, components_);
    PlaceOrbitInset();
    TrackBar1->ThumbLength = kTrackBar1ThumbLength * zoom_ / 100;
    TrackBar1->updateGeometry();
    TrackBar1->update();
  }
  orbit_->SetZoom(zoom_);
  // Kept on the screen: moved back only as far as it went beyond it.
  if (!available.isEmpty()) {
    const QPoint placed = tk::KeepOnScreen(frameGeometry(), available).topLeft();
    if (placed != frameGeometry().topLeft()) move(placed);
  }
}

void TForm1::OpenHelp() {
  if (help_ == nullptr) {
    help_ = new THelpWindow(this);
    connect(help_, &THelpWindow::LessonRequested, this, [this](const QString& name) {
      tk::Dispatch([this, name] { OpenLesson(QStringLiteral(":/lessons/%1.mars").arg(name)); });
    });
    if (settings_ != nullptr) {
      if (const std::optional<int> size = settings_->HelpTextSize()) help_->SetTextSize(*size);
      connect(help_, &THelpWindow::TextSizeChanged, this, [this](int steps) {
        if (settings_ != nullptr) settings_->SetHelpTextSize(steps);
      });
    }
  }
  help_->ShowActivities(OrbitParams);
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
  BindPrint();
  if (ComboBox1 != nullptr) return;
  tk::AddComponents(this, components_, Form1SupervisorModeLayout());
  ComboBox1 = components_.Get<tk::TComboBox>("ComboBox1");
  BitBtn3 = components_.Get<tk::TBitBtn>("BitBtn3");
  for (const TPlanetPreset& preset : PlanetPresets()) {
    ComboBox1->addItem(QString::fromUtf8(preset.name.data(), static_cast<qsizetype>(preset.name.size())));
  }
  ComboBox1->setCurrentText(QStringLiteral("Mars"));  // the defaults
  ComboBox1->OnChange = [this](QObject* sender) { ComboBox1Change(sender); };
  auto* trace = new QAction(Chart1);
  trace->setObjectName(QStringLiteral("TraceAction"));
  trace->setCheckable(true);
  trace->setChecked(trace_shown_);
  connect(trace, &QAction::toggled, this, &TForm1::ShowTrace);
  Chart1->addAction(trace);
  BitBtn3->OnClick = [this](QObject* sender) { BitBtn3Click(sender); };
  // The real sky: a list of every opposition from 1900 to 2100, filled a
  // few at a time while the program is idle, and a date field.
  ComboBox2 = components_.Get<tk::TComboBox>("ComboBox2");
  Edit19 = components_.Get<tk::TEdit>("Edit19");
  BitBtn4 = components_.Get<tk::TBitBtn>("BitBtn4");
  SetSupervisorModeTexts();
  ComboBox2->OnChange = [this](QObject* sender) { ComboBox2Change(sender); };
  BitBtn4->OnClick = [this](QObject* sender) { BitBtn4Click(sender); };
  ComboBox2->setModel(new QStandardItemModel(0, 4, ComboBox2));
  auto* popup = new QTreeView(ComboBox2);
  popup->setRootIsDecorated(false);
  popup->setAllColumnsShowFocus(true);
  popup->setUniformRowHeights(true);
  ComboBox2->setView(popup);
  StartOppositionList(sky::TPlanet::kMars);
  for (const tk::TComponentSpec& row : Form1SupervisorModeLayout()) {
    components_.Get<QWidget>(QString::fromUtf8(row.name))->show();
  }
  // Lessons: the two buttons and their keys (Ctrl+O stays the orbit
  // window's).
  tk::AddComponents(this, components_, Form1LessonButtonsLayout());
  BitBtn5 = components_.Get<tk::TBitBtn>("BitBtn5");
  BitBtn6 = components_.Get<tk::TBitBtn>("BitBtn6");
  SetSupervisorModeTexts();
  BitBtn5->OnClick = [this](QObject* sender) { OpenLessonClick(sender); };
  BitBtn6->OnClick = [this](QObject* sender) { SaveLessonClick(sender); };
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")), this), &QShortcut::activated, this,
          [this] { tk::Dispatch([this] { OpenLessonClick(BitBtn5); }); });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this), &QShortcut::activated, this,
          [this] { tk::Dispatch([this] { SaveLessonClick(BitBtn6); }); });
  for (const tk::TComponentSpec& row : Form1LessonButtonsLayout()) {
    components_.Get<QWidget>(QString::fromUtf8(row.name))->show();
  }
}

void TForm1::StartOppositionList(sky::TPlanet planet) {
  delete oppositions_;
  auto* rows = static_cast<QStandardItemModel*>(ComboBox2->model());
  rows->removeRows(0, rows->rowCount());
  // The list picks again only where the date field holds its own pick.
  if (!picked_date_.empty() && Edit19->Text() == picked_date_) Edit19->SetText("");
  picked_date_.clear();
  oppositions_ = new TOppositionList(
      planet, kFirstOppositionYear, kLastOppositionYear,
      [this](const sky::TListedEvent& event, const std::string& text) {
        const QString date = QString::fromStdString(text);
        ComboBox2->addItem(date);
        auto* model = static_cast<QStandardItemModel*>(ComboBox2->model());
        const int row = model->rowCount() - 1;
        const QString diameter = QString::number(event.closest.diameter, 'f', 1);
        const QString distance = QString::number(event.closest.distance, 'f', 4);
        //: A figure in the real sky's list: the apparent diameter in arc seconds (%1).
        model->setItem(row, 1, new QStandardItem(tr("%1″").arg(diameter)));
        //: A figure in the real sky's list: the distance from Earth in astronomical units (%1).
        model->setItem(row, 2, new QStandardItem(tr("%1 AU").arg(distance)));
        model->setItem(row, 3, new QStandardItem);
        //: What a screen reader says of a row of the real sky's list: the date (%1), the planet's apparent
        //: diameter in arc seconds (%2) and distance in AU (%3) when it comes closest to Earth.
        model->item(row, 0)->setData(tr("%1: %2 arc seconds, %3 AU at closest approach").arg(date, diameter, distance),
                                     Qt::AccessibleTextRole);
        // The next event from today is chosen to begin with, unless the
        // user got there first: picked one, typed a date, or is in the
        // date field (what they type next must not land after our date).
        if (event.julian_day >= sky::Today() && Edit19->Text().empty() && !Edit19->hasFocus() &&
            ComboBox2->currentIndex() == 0) {
          ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
          Edit19->SetText(text);
          picked_date_ = text;
        }
      },
      [this](std::size_t index) {
        auto* model = static_cast<QStandardItemModel*>(ComboBox2->model());
        const int row = static_cast<int>(index);
        if (row >= model->rowCount()) return;
        //: The mark of the closest event of its cycle in the real sky's list (for Mars the perihelic oppositions).
        model->item(row, 3)->setText(tr("closest of its cycle"));
        QStandardItem* first = model->item(row, 0);
        //: Added to what a screen reader says of a row of the real sky's list (%1) for the closest of its cycle.
        first->setData(tr("%1; the closest of its cycle").arg(first->data(Qt::AccessibleTextRole).toString()),
                       Qt::AccessibleTextRole);
      },
      this);
  oppositions_->Start();
  SetOppositionListTexts();
}

void TForm1::SetSupervisorModeTexts() {
  //: a screen reader's name of the planet list on the Supervisor page; no room limit
  ComboBox1->setAccessibleName(tr("planet preset"));
  //: a screen reader's description of "Export…" on the Supervisor page; no room limit
  BitBtn3->setAccessibleDescription(tr("Writes the series of the current parameters to a CSV file"));
  SetOppositionListTexts();
  //: a screen reader's name of the real sky's date field (keep YYYY-MM-DD: the format typed); no room limit
  Edit19->setAccessibleName(tr("date of the real sky, YYYY-MM-DD"));
  //: a screen reader's description of "Show" on the Supervisor page (t_0 is the parameter's name); no room limit
  BitBtn4->setAccessibleDescription(tr("Opens the real sky beside the model, day t_0 on the date"));
  for (QAction* action : Chart1->actions()) {
    //: The chart's menu (a right click on it), a check item: the bubbles of the last animation stay on the chart
    if (action->objectName() == QLatin1String("TraceAction")) action->setText(tr("Keep the trace of the animation"));
  }
  if (BitBtn5 == nullptr) return;
  //: Supervisor page button (95 px wide): opens a lesson file.
  BitBtn5->SetCaption(tr("Open lesson\u2026"));
  //: Supervisor page button (95 px wide): saves the page's settings as a lesson file.
  BitBtn6->SetCaption(tr("Save lesson\u2026"));
  //: What a screen reader hears of "Open lesson…".
  BitBtn5->setAccessibleDescription(tr("Opens a lesson file and applies it (Ctrl+Shift+O)"));
  //: What a screen reader hears of "Save lesson…".
  BitBtn6->setAccessibleDescription(tr("Saves this page's settings as a lesson file (Ctrl+S)"));
}

void TForm1::SetOppositionListTexts() {
  const bool inner = oppositions_ != nullptr && sky::Facts(oppositions_->Planet()).inner;
  //: a screen reader's name of the list of oppositions on the Supervisor page (Mars's and the outer
  //: planets' events); no room limit
  const QString opposition = tr("opposition");
  //: a screen reader's name of the list of events on the Supervisor page when the planet is an inner one
  //: (Mercury, Venus); no room limit
  const QString conjunction = tr("inferior conjunction");
  ComboBox2->setAccessibleName(inner ? conjunction : opposition);
  if (auto* rows = qobject_cast<QStandardItemModel*>(ComboBox2->model()); rows != nullptr && rows->columnCount() == 4) {
    //: Headers of the real sky's list of oppositions (its popup's columns): the date, the planet's apparent
    //: diameter and distance at closest approach, and a mark; short.
    rows->setHorizontalHeaderLabels({tr("date"), tr("diameter"), tr("distance"), tr("closest")});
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
    // The trace was of the parameters before.
    const auto restart_trace = qScopeGuard([this] {
      trace_.Clear();
      TraceOnChart();
    });
    BitBtn1Click(sender);
    // The help's activities quote the parameters applied.
    if (help_ != nullptr) help_->ShowActivities(OrbitParams);
    // Applied: in supervisor mode the captions name the planet chosen.
    if (ComboBox1 != nullptr) NamePlanet(ComboBox1->currentText());
  };
  BitBtn2->OnClick = [this](QObject* sender) {
    BitBtn2Click(sender);
    if (!Timer1->Enabled()) return;
    StartTrace();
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
    announcer_->Announce(QString::fromStdString(Translate("MomentWords", kAnimationStarted)));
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
