#pragma once
// The main window: the Chart page (slider, chart, result texts, Animate) and
// the hidden Supervisor page (every parameter, Change).

#include <QMenu>
#include <QPageSize>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/change_walk.h"
#include "core/lesson/lesson_text.h"
#include "core/chart_trace.h"
#include "core/param_rows.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "toolkit/announcer.h"
#include "toolkit/bit_btn.h"
#include "toolkit/chart/chart.h"
#include "toolkit/combo_box.h"
#include "toolkit/component_table.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/page_control.h"
#include "toolkit/timer.h"
#include "toolkit/track_bar.h"
#include "window/form1_layout.h"
#include "window/help_window.h"
#include "window/opposition_list.h"
#include "window/orbit_view.h"
#include "window/orbit_windows.h"
#include "window/settings.h"
#include "window/worksheet.h"

namespace mars {

// The program's one parameter record; only the main window's handlers use it.
extern TOrbitParams OrbitParams;

// Handlers live beside their page: FormCreate in form1_create.cpp,
// TrackBar1Change, BitBtn2Click and Timer1Timer in form1_chart_page.cpp,
// BitBtn1Click in form1_supervisor_page.cpp; construction and the parameter
// rows' helpers in form1.cpp.
class TForm1 : public tk::TForm {
  Q_OBJECT

 public:
  // `font_family`: the designed one; tests name a missing one.
  explicit TForm1(const char* font_family = kForm1FontFamily);

  // Creation: fills the parameter record with the defaults and shows them.
  void FormCreate(QObject* sender);
  // The slider moved (or the user acted on it): evaluate, draw, show texts.
  void TrackBar1Change(QObject* sender);
  // "Change": apply the Supervisor page's parameters.
  void BitBtn1Click(QObject* sender);
  // "Animate": rewind the slider and start the timer.
  void BitBtn2Click(QObject* sender);
  // One animation step.
  void Timer1Timer(QObject* sender);

  const tk::TComponents& Components() const { return components_; }

  // The orbit view: the inset, and the same view in a window of its own
  // (double click on the inset, or Ctrl+O); Ctrl+T switches the inset
  // between the view from above the Sun and the view from Earth.
  void OpenOrbitWindow();
  // The real sky beside the model: the orbit window opens with the path of
  // the real Mars on the sky next to the model's, day t_0 falling on the
  // Julian day given.
  void ShowRealSky(double julian_day);
  TSkyPathView* SkyPathView() const { return orbit_->SkyPathView(); }
  TOrbitView* OrbitView1 = nullptr;        // the inset on the Chart page
  TOrbitView* OrbitWindowView() const { return orbit_->WindowView(); }
  TOrbitWindows* OrbitWindows() const { return orbit_; }

  // What screen readers hear: the slider describes the moment shown (time,
  // angle and diameter with their units, as the fields show them), and the
  // start and the end of an animation are announced.
  QString MomentText() const;
  tk::TAnnouncer* Announcer() const { return announcer_; }

  // The texts that name Mars (captions, what screen readers hear, the orbit
  // views' legend and words) name `planet` instead; "Mars" gives the
  // designed texts back.
  void NamePlanet(const QString& planet);
  // The tool tips that name the planet, for `planet`.
  void NameInToolTips(const QString& planet);

  // The language: a menu of every language the program speaks (the current
  // one checked), popped up by a right click on a page's free space or by
  // Ctrl+Shift+L; choosing one switches every open window at once and
  // remembers it for the next start.
  QMenu* LanguageMenu();  // a new menu, owned by the window
  void ChooseLanguage(const QString& code);
  // The view zoom of the main window and the orbit window, in per cent
  // (tk::kZoomSteps): Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step it, Ctrl+0
  // gives back 100 %, the designed window. The form is laid out from its
  // table at the screen's scale times the zoom, so it is large and sharp;
  // the largest step up to `percent` at which the window fits the screen's
  // available area is taken, and the window is kept on it.
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  void StepZoom(int direction);

  // The trace on the chart (off by default; in supervisor mode the chart's
  // menu, a right click, has it): the bubbles of the last animation stay
  // on the chart, fading, with the stations and the opposition marked and
  // labelled with their days (their dates with the real sky). Off, the
  // chart is the one bubble it always was.
  void ShowTrace(bool on);
  bool TraceShown() const { return trace_shown_; }

  // The user's settings (window/settings.h): those `settings` holds are
  // applied (the zoom, the window's place; the orbit window's place and
  // frame and the help's text size as they open), and from now on what the
  // user changes of them is remembered there. Without it nothing is
  // remembered.
  void Remember(std::unique_ptr<TRememberedSettings> settings);
  TRememberedSettings* Settings() const { return settings_.get(); }
  // A lesson was opened or saved in supervisor mode: it is the one
  // remembered (nothing without settings or outside supervisor mode).
  void RememberLesson(const QString& path);
  // The lesson remembered, in supervisor mode.
  std::optional<QString> RememberedLesson() const;

  // F1: the help window, opened or brought to the front.
  void OpenHelp();
  THelpWindow* HelpWindow() const { return help_; }

  // Supervisor mode: the Supervisor page gets its tab, so the user can
  // select it like any tab ("Change" then answers Enter on that page), and
  // its planet presets and "Export…" button.
  void ShowSupervisorPage();
  // A planet was picked: its preset fills the edits it covers (Change
  // applies them).
  void ComboBox1Change(QObject* sender);
  // The real sky in supervisor mode: picking an opposition puts its date in
  // the date field; "Show" opens the real sky on the date in the field (or
  // the next opposition's for "next"); a date it cannot take is an error.
  void ComboBox2Change(QObject* sender);
  void BitBtn4Click(QObject* sender);
  // The worksheet of the views as shown (supervisor mode: Ctrl+P, or
  // "Print worksheet…" in a view's context menu): its head, the pictures at
  // three times their pixels, the parameters applied, the date and the
  // loop's table.
  TWorksheetText WorksheetText;  // the lesson's title and task (empty: none)
  TWorksheet Worksheet() const;
  // The print preview of the worksheet (nothing in a build without Qt's
  // print support).
  void PrintWorksheet();
#ifdef MARS_HAVE_PRINT
  // The worksheet printed, as Print prints it, into a PDF file on a
  // portrait page of `page`; where its pictures went.
  TWorksheetBoxes PrintWorksheetToPdf(const QString& path, QPageSize::PageSizeId page);
#endif
  // The opposition list is filled while idle; this fills the rest now
  // (the marks of the closest of each cycle too). It lists the events of
  // the planet the parameters were applied for (Mars's for a planet
  // without a real sky of its own): after Change with another planet, that
  // one's, anew. Its popup has a column each for the date, the diameter
  // (") and distance (AU) at closest approach, and the mark.
  void FinishOppositionList();
  static constexpr int kFirstOppositionYear = 1900, kLastOppositionYear = 2100;
  // "Export…": asks where, then ExportSeries.
  void BitBtn3Click(QObject* sender);
  // Writes the series table of the current parameters to `path`, all or
  // nothing; raises EInOutError when it cannot. A long one shows its
  // progress with Cancel (the window goes on meanwhile); Cancel leaves the
  // file as it was.
  void ExportSeries(const QString& path);

  tk::TPageControl* PageControl1;  // the two pages, filling the window
  // Lessons (form1_lesson.cpp). SaveLesson writes what the Supervisor page
  // holds to `path`, all or nothing (EInOutError when it cannot).
  // OpenLesson reads, checks and applies a lesson file as typing its texts
  // and pressing Change would (the preset names the planet, the real sky
  // and the orbit window as it says); a bad file raises one EConvertError
  // naming the file, the line and the field, and changes nothing. In
  // supervisor mode "Open lesson…" (Ctrl+Shift+O: Ctrl+O stays the orbit
  // window's) and "Save lesson…" (Ctrl+S) ask for the file first.
  void SaveLesson(const QString& path);
  void OpenLesson(const QString& path);
  // The two halves of OpenLesson: the file read and checked (no window
  // needed: the command line reads it before the window system starts),
  // then its parameters tried and the lesson applied.
  static TLesson ReadLessonFile(const QString& path);
  void OpenLesson(const TLesson& lesson);
  void OpenLessonClick(QObject* sender);
  void SaveLessonClick(QObject* sender);
  // What a lesson saved now would hold; the last lesson opened (its title,
  // task and language are kept as it gave them).
  TLesson CurrentLesson() const;
  const TLesson& Lesson() const { return lesson_; }

  tk::TTabSheet* TabSheet1;        // "Chart"
  tk::TTabSheet* TabSheet3;        // "Supervisor", without a tab

  // The Chart page.
  tk::TTrackBar* TrackBar1;    // the moment: 0..n_div
  tk::TChart* Chart1;          // "Mars position Degree"
  tk::TBubbleSeries* Series1;  // its one series: Mars as a red bubble
  tk::TEdit* Edit16;           // time, days (read-only)
  tk::TEdit* Edit17;           // angle, degrees (read-only)
  tk::TEdit* Edit18;           // angular diameter of Mars, degrees (read-only)
  tk::TBitBtn* BitBtn2;        // "Animate"
  tk::TTimer* Timer1;          // the animation's step, delay ms

  // The Supervisor page: one edit per parameter field (see ParamRows; the
  // numbers do not follow the fields).
  tk::TEdit* Edit1;   // r1, radius of Earth's orbit
  tk::TEdit* Edit2;   // r2, radius of Mars's orbit
  tk::TEdit* Edit3;   // w1, Earth's angular speed
  tk::TEdit* Edit4;   // w2, Mars's angular speed (derived, read-only)
  tk::TEdit* Edit5;   // d2, diameter of Mars
  tk::TEdit* Edit6;   // t_min
  tk::TEdit* Edit7;   // t_Max
  tk::TEdit* Edit8;   // t_0, time of opposition
  tk::TEdit* Edit9;   // tetay_min
  tk::TEdit* Edit10;  // tetay_Max
  tk::TEdit* Edit11;  // n_div, number of time divisions
  tk::TEdit* Edit12;  // delay, ms
  tk::TEdit* Edit13;  // tetax_min
  tk::TEdit* Edit14;  // tetax_Max
  tk::TEdit* Edit15;  // tetax_0, angle offset
  tk::TBitBtn* BitBtn1;  // "Change"
  // Supervisor mode only (null otherwise).
  tk::TComboBox* ComboBox1 = nullptr;  // "Planet": the presets
  tk::TComboBox* ComboBox2 = nullptr;  // "Real sky": the oppositions
  tk::TEdit* Edit19 = nullptr;         // the real sky's date
  tk::TBitBtn* BitBtn4 = nullptr;      // "Show": the real sky
  tk::TBitBtn* BitBtn3 = nullptr;      // "Export…"
  tk::TBitBtn* BitBtn5 = nullptr;      // "Open lesson…"
  tk::TBitBtn* BitBtn6 = nullptr;      // "Save lesson…"

 private:
  void LoadSettings();
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void BindEvents();
  // The texts in the language of the moment: at start, and again when the
  // language changes (every caption, name, description and tool tip).
  void SetAccessibleTexts();
  void SetSupervisorModeTexts();
  // The list of events' accessible name (by its planet) and its columns' headers.
  void SetOppositionListTexts();
  // The layout direction and the font's fallbacks for the language of the
  // moment.
  void FollowLanguage();
  // The orbit view's inset on the Chart page, at the form's scale and for
  // its layout direction.
  void PlaceOrbitInset();
  void Retranslate();
  void changeEvent(QEvent* event) override;
  void PopUpLanguageMenu(const QPoint& global);
  // The views' context menus and the picture keys; the worksheet's Print
  // (supervisor mode).
  void BindPictures();
  void BindPrint();
  // A parameter row's edit. What start-up and Change touch of the window,
  // and a step of their walk performed on the widgets (false at its end; an
  // error is raised as the walk met it).
  tk::TEdit* EditOf(const TParamRow& row) const;
  TWindowState WindowState() const;
  bool PerformStep(const TChangeStep& step);

  // The orbit views follow every position shown; the trail restarts with
  // "Animate" and with "Change".
  void ShowOrbit(const TApparentPosition& r);
  void RestartOrbit(bool parameters_change);
  bool eventFilter(QObject* watched, QEvent* event) override;

  tk::TComponents components_;
  int zoom_ = 100;
  TChartTrace trace_;
  bool trace_shown_ = false;
  void StartTrace();
  void TraceOnChart();
  std::unique_ptr<TRememberedSettings> settings_;
  std::optional<QPoint> shown_at_;  // where the window was first shown
  QPointer<THelpWindow> help_;
  tk::TAnnouncer* announcer_;
  std::vector<QPointer<QObject>> quiet_;  // held back from readers while animating
  // While animating, the slider's position is told readers at most once in
  // this many milliseconds of the timer's intervals.
  static constexpr std::uint64_t kSliderReportMs = 250;
  std::uint64_t unreported_ms_ = 0;  // of the animation's time since it was told last
  void SpeakMoment(bool animating) noexcept;
  QString planet_ = QStringLiteral("Mars");  // the planet the parameters were applied for
  void DescribeChart();
  TOppositionList* oppositions_ = nullptr;  // supervisor mode's (a child)
  // Starts the list of `planet`'s events, the list's rows emptied.
  void StartOppositionList(sky::TPlanet planet);
  std::string picked_date_;  // the date the list put in the date field, if it did
  void ApplyLesson(const TLesson& lesson, std::optional<double> real_day);
  TLesson lesson_;  // the lesson opened last (the defaults' preset before one)
  TOrbitWindows* orbit_;  // the inset's and the orbit window's state (a child)
  QString chart_note_;    // added to the chart's title while the sky is turned outdoors
};

}  // namespace mars
