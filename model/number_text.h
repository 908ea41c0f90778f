#pragma once
// Every number <-> text conversion of the program.

#include "model/decimal_separator.h"  // IWYU pragma: export
#include "model/format_real.h"        // IWYU pragma: export
#include "model/integer_text.h"       // IWYU pragma: export
#include "model/parse_real.h"         // IWYU pragma: export
#include "model/round_half_even.h"    // IWYU pragma: export
