// Lessons: what the Supervisor page holds, saved to a lesson file and opened
// from one (core/lesson). Opening reads and checks the whole file and tries
// its parameters through Change's walk first, so a bad file gets one error
// and changes nothing; a good one is applied as typing its texts and
// pressing Change would.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <string>

#include "core/lesson/lesson_check.h"
#include "model/errors.h"
#include "sky/calendar.h"
#include "toolkit/save_file.h"
#include "window/form1.h"

namespace mars {

namespace {

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TLesson TForm1::CurrentLesson() const {
  TLesson lesson = lesson_;
  lesson.lines.clear();
  lesson.params.clear();
  for (const TParamRow& row : ParamRows()) {
    if (row.field->kind != TFieldKind::kDerived) lesson.params.push_back({row.field, EditOf(row)->Text()});
  }
  if (ComboBox1 != nullptr) lesson.preset = ComboBox1->currentText().toStdString();
  if (Edit19 != nullptr) lesson.real_sky_date = Edit19->Text();
  lesson.real_sky_shown = orbit_->RealSkyShown();
  const TOrbitView* view = OrbitWindowView();
  lesson.orbit_window_open = view != nullptr && view->window()->isVisible();
  if (view != nullptr) lesson.orbit_frame = view->Frame() == TOrbitFrame::kSun ? TLessonFrame::kSun : TLessonFrame::kEarth;
  lesson.chart_trace = trace_shown_;
  return lesson;
}

void TForm1::SaveLesson(const QString& path) {
  const std::string text = WriteLesson(CurrentLesson());
  tk::SaveTextFile(path, [&](const tk::TextSink& sink) { return sink(text); });
}

TLesson TForm1::ReadLessonFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const auto fail = [&](const std::string& text) {
    //: The error when a lesson file cannot be opened: %1 the file's name, %2 what is wrong (with its line and field).
    throw EConvertError(tr("%1: %2").arg(name, Utf8(text)).toStdString());
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(file.errorString().toStdString());
  // One byte more than a lesson may have: the reader refuses it as too large.
  const QByteArray bytes = file.read(static_cast<qint64>(kLessonMaxBytes) + 1);
  if (file.error() != QFileDevice::NoError) fail(file.errorString().toStdString());
  TLessonReading reading = ReadLesson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!reading.lesson) fail(reading.error.Text());
  reading.lesson->file_name = name.toStdString();
  return std::move(*reading.lesson);
}

void TForm1::OpenLesson(const QString& path) { OpenLesson(ReadLessonFile(path)); }

void TForm1::OpenLesson(const TLesson& lesson) {
  const auto fail = [&](const TLessonError& error) {
    throw EConvertError(tr("%1: %2").arg(Utf8(lesson.file_name), Utf8(error.Text())).toStdString());
  };
  if (const std::optional<TLessonError> error = CheckLessonParams(lesson, OrbitParams, WindowState())) fail(*error);
  std::optional<double> real_day;
  if (lesson.real_sky_shown) {
    const sky::TDateReading date = sky::ReadRealDate(lesson.real_sky_date, sky::Today());
    if (!date.julian_day) {
      fail(TLessonError{lesson.LineOf(kLessonRealSkyDate), std::string(kLessonRealSkyDate), date.error});
    }
    real_day = date.julian_day;
  }
  ApplyLesson(lesson, real_day);
}

void TForm1::ApplyLesson(const TLesson& lesson, std::optional<double> real_day) {
  lesson_ = lesson;
  WorksheetText = {Utf8(lesson.title), Utf8(lesson.task)};  // the worksheet's head
  for (const TParamRow& row : ParamRows()) {
    if (row.field->kind != TFieldKind::kDerived) EditOf(row)->SetText(LessonText(lesson, row));
  }
  if (ComboBox1 != nullptr) ComboBox1->setCurrentText(Utf8(lesson.preset));
  if (Edit19 != nullptr) Edit19->SetText(lesson.real_sky_date);
  BitBtn1Click(BitBtn1);
  NamePlanet(Utf8(lesson.preset));
  // The chart's trace as the lesson has it (in supervisor mode its menu item says so too).
  if (auto* action = Chart1->findChild<QAction*>(QStringLiteral("TraceAction"))) action->setChecked(lesson.chart_trace);
  if (trace_shown_ != lesson.chart_trace) ShowTrace(lesson.chart_trace);
  const TOrbitFrame frame = lesson.orbit_frame == TLessonFrame::kSun ? TOrbitFrame::kSun : TOrbitFrame::kEarth;
  if (lesson.orbit_window_open || real_day) OpenOrbitWindow();
  if (real_day) ShowRealSky(*real_day);
  if (TOrbitView* view = OrbitWindowView()) {
    if (view->Frame() != frame) view->ToggleFrame();
    if (!lesson.orbit_window_open) view->window()->close();
  }
  if (!lesson.title.empty()) {
    //: The main window's title with a lesson open: %1 the program's name, %2 the lesson's title.
    setWindowTitle(tr("%1 - %2").arg(QStringLiteral("Mars"), Utf8(lesson.title)));
  }
}

void TForm1::SaveLessonClick(QObject*) {
  //: The title of the file dialog that saves a lesson.
  const QString path = QFileDialog::getSaveFileName(this, tr("Save the lesson"), QStringLiteral("lesson.mars"),
                                                    //: The file dialog's filter for lesson files.
                                                    tr("Lesson files (*.mars)"));
  if (path.isEmpty()) return;
  SaveLesson(path);
  RememberLesson(path);
}

void TForm1::OpenLessonClick(QObject*) {
  //: The title of the file dialog that opens a lesson.
  const QString path = QFileDialog::getOpenFileName(this, tr("Open a lesson"), QString(),
                                                    //: The file dialog's filter for lesson files.
                                                    tr("Lesson files (*.mars)"));
  if (path.isEmpty()) return;
  OpenLesson(path);
  RememberLesson(path);
}

}  // namespace mars
