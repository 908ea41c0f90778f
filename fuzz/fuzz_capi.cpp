// The C interface driven by any sequence of calls: random texts (NUL
// characters and separators in them), names, positions, presets, Julian
// days and NULL models. No crash, no undefined behaviour, no hang, and the
// answers hold to what the header promises: a status of the list, a
// message exactly when a call failed, the evaluation's texts only after a
// success, a text read back as the model's own text of its value.
//
// The input is a list of calls: one byte picks the call, the bytes after it
// its arguments (a text is a length byte and that many bytes).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "capi/mars_chart.h"
#include "capi/mars_model.h"
#include "capi/mars_window.h"
#include "model/orbit/param_fields.h"
#ifdef MARS_FUZZ_SKY
#include "capi/mars_sky.h"
#endif

namespace {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return static_cast<std::int32_t>(v);
  }
  double Double() {
    // Half of them from a few bytes near the calendar's and the model's
    // ranges, half any 64-bit pattern (NaN, infinities, huge and tiny).
    if (Byte() & 1) return 2451545.0 + static_cast<double>(Int()) / 16;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | Byte();
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
  }
  std::string_view Text() {
    const std::size_t length = Byte();
    const std::size_t from = at_ < size_ ? at_ : size_;
    const std::size_t taken = length < size_ - from ? length : size_ - from;
    at_ = from + taken;
    return {reinterpret_cast<const char*>(data_ + from), taken};
  }
  // A field's name: mostly a real one, else any text.
  std::string Name() {
    static constexpr const char* kNames[] = {"r1", "r2", "w1", "w2", "d2", "t_0", "tmin", "tmax", "n_div",
                                             "tetax_0", "tetax_min", "tetax_max", "pi", "deg", "dt"};
    const std::uint8_t pick = Byte();
    if (pick < 200) return kNames[pick % (sizeof kNames / sizeof kNames[0])];
    return std::string(Text());
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Check(bool holds) {
  if (!holds) std::abort();
}

// A status of the list, and the message there exactly when it failed.
void CheckStatus(const MarsModel* model, int status) {
  Check(status >= MARS_OK && status <= MARS_NO_DATE);
  Check(mars_model_error(model) != nullptr);
  Check((status == MARS_OK) == (mars_model_error_length(model) == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  MarsModel* model = mars_model_create();
  if (model == nullptr) return 0;
  MarsTrail* trail = mars_trail_create();
  MarsChart* const chart = mars_chart_create();
  for (int calls = 0; calls < 64 && !in.Empty(); ++calls) {
    const std::uint8_t call = in.Byte();
    // Every call may also be made on no model.
    MarsModel* const m = call & 0x80 ? nullptr : model;
    switch (call & 0x7f) {
      case 0: {
        const int status = mars_model_evaluate(m, in.Int() % 4096);
        if (m == nullptr) {
          Check(status == MARS_NO_MODEL);
          break;
        }
        CheckStatus(m, status);
        Check((status == MARS_OK) == (*mars_model_time_text(m) != '\0'));
        Check(mars_model_angle_text(m) != nullptr && mars_model_diameter_text(m) != nullptr);
        (void)mars_model_planet(m, in.Byte() % 6 - 1);
        break;
      }
      case 1: {
        const std::string name = in.Name();
        const std::string_view text = in.Text();
        const int status = mars_model_set_param_n(m, name.data(), name.size(), text.data(), text.size());
        if (m == nullptr) {
          Check(status == MARS_NO_MODEL);
          break;
        }
        CheckStatus(m, status);
        if (status == MARS_OK) {
          // What was read shows as a text, and that text reads back.
          const std::string shown = mars_model_param_text_n(m, name.data(), name.size());
          Check(mars_model_set_param_n(m, name.data(), name.size(), shown.data(), shown.size()) == MARS_OK);
        }
        break;
      }
      case 2: {
        const std::string name = in.Name();
        (void)mars_model_set_param(m, name.c_str(), std::string(in.Text()).c_str());
        break;
      }
      case 3:
        if (m == nullptr) {
          Check(mars_model_derive_mars_rate(m) == MARS_NO_MODEL);
        } else {
          CheckStatus(m, mars_model_derive_mars_rate(m));
        }
        break;
      case 4: {
        const std::string name = in.Name();
        const char* text = mars_model_param_text_n(m, name.data(), name.size());
        Check((text == nullptr) == (m == nullptr || mars::FindParamField(name) == nullptr));
        break;
      }
      case 5: {
        const std::string name = in.Name();
        (void)mars_model_preset_name(m, in.Byte() % 12 - 1);
        (void)mars_model_preset_text_n(m, in.Byte() % 12 - 1, name.data(), name.size());
        break;
      }
      case 6:
        mars_model_set_decimal_separator(in.Byte() & 1 ? ',' : '.');
        break;
      case 7: {
        // The orbit view of any figures; every entry a number or NaN.
        const int frame = in.Byte() % 3;
        double a[9];
        for (double& x : a) x = in.Double();
        mars_model_orbit_view(m, frame, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        Check((mars_model_orbit_points(m) == nullptr) == (m == nullptr));
        break;
      }
      case 8:
        // The table only of a short series, to stay quick.
        if (m != nullptr && mars_model_param_value(m, "n_div") > 400) break;
        Check(mars_model_table(m) != nullptr || m == nullptr);
        break;
      case 13: {
        // A part of the series, short, anywhere; the east arrow of any figures.
        const std::int32_t first = static_cast<std::int32_t>(in.Int());
        const char* rows = mars_model_table_rows(m, first, in.Byte() % 50);
        Check((rows == nullptr) == (m == nullptr));
        double a[11];
        for (double& x : a) x = in.Double();
        const double* east = mars_model_orbit_east(m, in.Byte() % 3, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                                   a[8], a[9], a[10]);
        Check((east == nullptr) == (m == nullptr));
        break;
      }
      case 14: {
        // A value copied in: kept exactly when taken, the old one kept when refused.
        const std::string name = in.Name();
        const double value = in.Double();
        const double before = m == nullptr ? 0 : mars_model_param_value(m, name.c_str());
        const int status = mars_model_set_param_value(m, name.c_str(), value);
        if (m == nullptr) {
          Check(status == MARS_NO_MODEL);
          break;
        }
        CheckStatus(m, status);
        const double after = mars_model_param_value(m, name.c_str());
        if (status == MARS_OK) Check(after == value);
        if (status == MARS_CONVERT_ERROR) Check(after == before || (std::isnan(after) && std::isnan(before)));
        break;
      }
      case 15: {
        // The window's words of the last evaluation: said exactly when
        // there is a moment; the bubble, the stretch of any figures.
        const char* moment = mars_window_moment(m);
        Check((moment == nullptr) == (m == nullptr));
        const std::string shown = moment == nullptr ? "" : moment;
        const char* spoken = mars_window_spoken_moment(m, in.Byte() & 1);
        if (m != nullptr) Check(shown.empty() == (*spoken == '\0'));
        Check((mars_window_bubble(m) == nullptr) == (m == nullptr));
        double a[6];
        for (double& x : a) x = in.Double();
        Check((mars_window_sky_stretch(m, a[0], a[1], a[2], a[3], a[4], a[5]) == nullptr) == (m == nullptr));
        break;
      }
      case 16: {
        // The trail: any positions and planets, a restart, the samples read
        // from anywhere; never more than its limit, nothing read past its end.
        MarsTrail* const t = call & 0x80 ? nullptr : trail;
        const int what = in.Byte() % 8;
        if (what == 0) {
          mars_trail_clear(t);
        } else {
          for (int i = in.Byte(); i > 0; --i) mars_trail_add(t, in.Int(), in.Double(), in.Double(), in.Double(), in.Double());
        }
        const std::size_t count = mars_trail_count(t), first = in.Byte();
        Check(count <= MARS_TRAIL_LIMIT);
        const double* samples = mars_trail_samples(t, first);
        const std::size_t read = mars_trail_samples_count(t);
        Check(read == (first < count ? count - first : 0));
        if (read > 0) Check(samples[(read - 1) * MARS_TRAIL_ENTRIES + MARS_TRAIL_JOINED] <= 1);
        break;
      }
      case 17: {
        // The chart's axes, on the chart or on none.
        MarsChart* const c = call & 0x80 ? nullptr : chart;
        const double a = in.Double(), b = in.Double();
        switch (in.Byte() % 6) {
          case 0: {
            const int32_t count = mars_chart_ticks(c, a, b, in.Int());
            Check(c == nullptr ? count == 0 : count >= 1 && count <= MARS_CHART_MAX_TICKS + 2);
            for (int32_t i = 0; i < count; ++i) Check(mars_chart_tick_label(c, i) != nullptr);
            Check(mars_chart_tick_label(c, count) == nullptr);
            break;
          }
          case 1:
            Check(mars_chart_minimum_refusal(a, b) != nullptr && mars_chart_maximum_refusal(a, b) != nullptr);
            (void)mars_chart_to_pixel(a, b, in.Double(), in.Double(), in.Double());
            (void)mars_chart_to_value(a, b, in.Double(), in.Double(), in.Double());
            break;
          case 2:
            mars_chart_set_ranges(c, a, b, in.Double(), in.Double());
            mars_chart_set_plot(c, in.Double(), in.Double(), in.Double(), in.Double());
            break;
          case 3:
            mars_chart_zoom_begin(c, a, b);
            mars_chart_zoom_move(c, in.Double(), in.Double());
            (void)mars_chart_dragged(c);
            (void)mars_chart_zoom_end(c, in.Double(), in.Double());
            break;
          case 4:
            mars_chart_scroll_begin(c, a, b);
            (void)mars_chart_scroll_move(c, in.Double(), in.Double());
            if (in.Byte() & 1) mars_chart_scroll_end(c);
            break;
          default:
            mars_chart_cancel(c);
            Check(c == nullptr ? mars_chart_label(c, a) == nullptr : mars_chart_label(c, a) != nullptr);
            break;
        }
        Check((mars_chart_ranges(c) == nullptr) == (c == nullptr));
        break;
      }
#ifdef MARS_FUZZ_SKY
      case 9: {
        const double day = in.Double();
        const char* text = mars_sky_date_text(m, day);
        if (m != nullptr) Check((text == nullptr) == (mars_model_error_length(m) != 0));
        break;
      }
      case 10: {
        const std::string_view text = in.Text();
        const int status = mars_sky_read_date_n(m, text.data(), text.size(), in.Double());
        if (m != nullptr) CheckStatus(m, status);
        break;
      }
      case 11: {
        const int status = mars_sky_oppositions_from(m, in.Double());
        if (m != nullptr) CheckStatus(m, status);
        for (int i = in.Byte() % 4; i > 0; --i) (void)mars_sky_next_opposition(m);
        break;
      }
      case 12: {
        // The paths only of a short series, to stay quick.
        if (m != nullptr && mars_model_param_value(m, "n_div") > 400) break;
        const int status = mars_sky_paths(m, in.Double());
        if (m != nullptr) CheckStatus(m, status);
        const int path = in.Byte() % 3;
        (void)mars_sky_path_point(m, path, in.Int() % 512, in.Byte() % 3);
        const int mark = in.Int() % 64;
        (void)mars_sky_mark_index(m, mark);
        (void)mars_sky_mark_text(m, mark);
        (void)mars_sky_real_at(m, in.Double(), in.Byte() % 3);
        break;
      }
      case 18: {
        // Another planet, and a few steps of its list of events from a day
        // to another (any two numbers), with their texts.
        const std::string_view name = in.Text();
        (void)mars_sky_set_planet(m, name.data(), name.size());
        (void)mars_sky_planet_number(name.data(), name.size());
        const int status = mars_sky_events_from(m, in.Double(), in.Double());
        if (m != nullptr) CheckStatus(m, status);
        for (int i = in.Byte() % 4; i > 0; --i) {
          if (mars_sky_events_step(m) == 1) Check(mars_sky_event_added(m, MARS_SKY_EVENT_DAY) > 0);
          for (int32_t k = 0; k < mars_sky_events_marked_count(m); ++k) Check(mars_sky_events_marked(m, k) >= 0);
        }
        (void)mars_sky_events_complete(m);
        const int32_t entry = in.Byte() % 5 - 1;
        (void)mars_sky_event_added(m, entry);
        (void)mars_sky_event_figure(m, entry, in.Double());
        const std::string_view date = in.Text();
        (void)mars_sky_event_spoken(m, date.data(), date.size(), in.Double(), in.Double(), in.Byte() % 3);
        (void)mars_sky_list_words(m, in.Byte() % 10 - 1);
        (void)mars_sky_planet_is_inner(m);
        break;
      }
#endif
      default:
        break;
    }
  }
  mars_trail_destroy(trail);
  mars_chart_destroy(chart);
  mars_model_destroy(model);
  return 0;
}
