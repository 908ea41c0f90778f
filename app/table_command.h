#pragma once
// `Mars --table`: the series as CSV on standard output, without a window.
//
// The parameters are the defaults, then each --set NAME=VALUE in order, read
// with the Supervisor page's number rules; w2 is derived afterwards as
// "Change" derives it. A bad value prints the message the error box would
// show and ends with status 1; an unknown name or a malformed --set prints
// one line and ends with status 2. A failed write ends with status 1.

#include "app/command_line.h"

namespace mars {

int RunTableCommand(const TCommandLine& options, const QString& program_name);

}  // namespace mars
