// Saves the orbit window's real-sky view, as the program shows it for a
// date at the slider's middle (day t_0), turned as asked: the README's
// pictures of the stars behind the path. Run by hand, offscreen. PLANET
// (a preset's name) is applied first, as picking it in supervisor mode and
// pressing Change would; Mars without it.
// Usage: sky_picture YYYY-MM-DD map|south|north OUT.png [WIDTH HEIGHT [PLANET]]
#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "sky/calendar.h"
#include "toolkit/application.h"
#include "window/program.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::optional<mars::sky::TCalendarDate> date = mars::sky::ParseDate(argv[1]);
  if (!date) return 2;
  tk::TApplication application(argc, argv);
  mars::TForm1* form = mars::StartProgram(application);
  if (form == nullptr) return 1;
  form->show();
  if (argc >= 7) {
    form->ShowSupervisorPage();
    const int preset = form->ComboBox1->findText(QString::fromLocal8Bit(argv[6]));
    if (preset < 0) return 2;
    form->ComboBox1->setCurrentIndex(preset);
    form->ComboBox1Change(form->ComboBox1);
    form->BitBtn1->click();  // Change
  }
  form->ShowRealSky(mars::sky::JulianDay(*date));
  QApplication::processEvents();
  form->TrackBar1->SetPosition((form->TrackBar1->Min() + form->TrackBar1->Max()) / 2);
  form->OrbitWindows()->FinishSkyPath();
  mars::TSkyPathView* view = form->OrbitWindows()->SkyPathView();
  if (view == nullptr) return 1;
  const mars::TSkyFacing facing = std::strcmp(argv[2], "south") == 0   ? mars::TSkyFacing::kSouthFromNorth
                                  : std::strcmp(argv[2], "north") == 0 ? mars::TSkyFacing::kNorthFromSouth
                                                                       : mars::TSkyFacing::kMap;
  emit view->FacingChosen(facing);
  if (argc >= 6) view->resize(std::atoi(argv[4]), std::atoi(argv[5]));
  QApplication::processEvents();
  return view->grab().toImage().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
