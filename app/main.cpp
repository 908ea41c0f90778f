// The program: the application object, the main window, the message loop.
#include "toolkit/application.h"
#include "window/program.h"

int main(int argc, char** argv) {
  tk::TApplication application(argc, argv);
  mars::StartProgram(application);
  return application.Run();
}
