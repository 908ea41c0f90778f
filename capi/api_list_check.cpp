// The interface's lists (capi/*.def) say of each function what its header
// declares: the same result and parameters, else the build fails here. (The
// names both declare are compared by the capi_list_agrees test.)
#include <type_traits>

#include "capi/mars_catalog.h"
#include "capi/mars_chart.h"
#include "capi/mars_lesson.h"
#include "capi/mars_model.h"
#include "capi/mars_sky.h"
#include "capi/mars_text.h"
#include "capi/mars_window.h"

namespace {

#define MARS_FUNCTION(result, name, parameters)                       \
  static_assert(std::is_same_v<decltype(name), result parameters>, \
                #name " is declared otherwise in its header than in its list");
#define MARS_CONSTANT(name) static_assert(static_cast<long long>(name) >= 0, #name);
#include "capi/mars_model.def"
#include "capi/mars_window.def"
#include "capi/mars_chart.def"
#include "capi/mars_lesson.def"
#include "capi/mars_sky.def"
#include "capi/mars_catalog.def"
#include "capi/mars_text.def"
#undef MARS_FUNCTION
#undef MARS_CONSTANT

}  // namespace
