#pragma once
// The program's start, shared by its entry and every benchmark, so they all
// run the same program: the user's format settings feed the number text,
// the application is initialised and the main window created (its creation
// handler fills it with the defaults).

#include "toolkit/application.h"
#include "window/form1.h"

namespace mars {

TForm1* StartProgram(tk::TApplication& application);

// The error box shows the model's messages whole: a text a message quotes
// may hold a NUL character, where what() ends.
void ShowModelErrorsWhole(tk::TApplication& application);

}  // namespace mars
