#pragma once
// Every number <-> text conversion of the program.

#include "model/text/decimal_separator.h"  // IWYU pragma: export
#include "model/text/format_real.h"        // IWYU pragma: export
#include "model/text/integer_text.h"       // IWYU pragma: export
#include "model/text/parse_real.h"         // IWYU pragma: export
#include "model/numeric/round_half_even.h"    // IWYU pragma: export
