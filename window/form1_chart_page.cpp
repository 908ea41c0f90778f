// The Chart page: the slider evaluates the model and draws, Animate runs the
// slider on the timer.
#include <QColor>
#include <algorithm>
#include <cstdint>

#include "model/orbit/apparent_position.h"
#include "window/form1.h"

namespace mars {

void TForm1::TrackBar1Change(QObject*) {
  const int position = TrackBar1->Position();
  const TApparentPosition r = EvaluatePosition(OrbitParams, position);
  Series1->Clear();
  Series1->AddBubble(r.bubble.x, r.bubble.y, r.bubble.radius, QString(), QColor(Qt::red));
  ShowOrbit(r);
  Edit16->SetText(TimeText(OrbitParams, r));
  Edit17->SetText(AngleText(r));
  Edit18->SetText(DiameterText(r));
  if (trace_shown_ && Timer1->Enabled()) {
    trace_.Add(position, r.bubble.x, r.bubble.y, r.bubble.radius);
    TraceOnChart();
  }
  if (position == TrackBar1->Max()) Timer1->SetEnabled(false);
}

void TForm1::BitBtn2Click(QObject*) {
  RestartOrbit(false);
  TrackBar1->SetPosition(0);
  Timer1->SetEnabled(true);
}

void TForm1::Timer1Timer(QObject*) {
  // One step further; at the largest integer the step saturates (the slider
  // clamps it anyway) instead of wrapping round to the minimum.
  const std::int64_t next = static_cast<std::int64_t>(TrackBar1->Position()) + 1;
  TrackBar1->SetPosition(static_cast<int>(std::min<std::int64_t>(next, INT32_MAX)));
}

}  // namespace mars
