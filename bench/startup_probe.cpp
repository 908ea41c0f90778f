// Starts the program's main window, a minimal Qt Widgets window, or a
// minimal window with one line of text, and exits as soon as the first frame
// has been painted.
// Usage: startup_probe program|minimal|label
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "toolkit/application.h"
#include "window/program.h"

namespace {

// Quits the application after the watched window's first paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "program";
  FirstPaint first_paint;
  if (std::strcmp(mode, "program") != 0) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(641, 443);
    // Text makes Qt load the system's font database on the first paint.
    QLabel label(std::strcmp(mode, "label") == 0 ? "Mars" : "", &window);
    window.installEventFilter(&first_paint);
    window.show();
    return QApplication::exec();
  }
  tk::TApplication application(argc, argv);
  auto* form = mars::StartProgram(application);
  form->installEventFilter(&first_paint);
  return application.Run();
}
