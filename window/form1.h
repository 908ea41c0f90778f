#pragma once
// The main window: the Chart page (slider, chart, result texts, Animate) and
// the hidden Supervisor page (every parameter, Change).

#include "model/orbit_params.h"
#include "toolkit/bit_btn.h"
#include "toolkit/chart/chart.h"
#include "toolkit/component_table.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/page_control.h"
#include "toolkit/timer.h"
#include "toolkit/track_bar.h"
#include "window/param_rows.h"

namespace mars {

// The program's one parameter record; only the main window's handlers use it.
extern TOrbitParams OrbitParams;

class TForm1 : public tk::TForm {
  Q_OBJECT

 public:
  TForm1();

  // Creation: fills the parameter record with the defaults and shows them.
  void FormCreate(QObject* sender);
  // The slider moved (or the user acted on it): evaluate, draw, show texts.
  void TrackBar1Change(QObject* sender);
  // "Change": apply the Supervisor page's parameters.
  void BitBtn1Click(QObject* sender);
  // "Animate": rewind the slider and start the timer.
  void BitBtn2Click(QObject* sender);
  // One animation step.
  void Timer1Timer(QObject* sender);

  const tk::TComponents& Components() const { return components_; }

  tk::TPageControl* PageControl1;
  tk::TTabSheet* TabSheet1;
  tk::TTabSheet* TabSheet3;
  tk::TTrackBar* TrackBar1;
  tk::TChart* Chart1;
  tk::TBubbleSeries* Series1;
  tk::TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
      *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18;
  tk::TBitBtn* BitBtn1;
  tk::TBitBtn* BitBtn2;
  tk::TTimer* Timer1;

 private:
  void LoadSettings();
  void BindEvents();
  // A parameter row's edit; its field's text shown there; its value pushed
  // into the slider, the axes or the timer. The chart's axes are set in
  // pairs, left then right, bottom then top; a refusal by the first leaves
  // the second untouched.
  tk::TEdit* EditOf(const TParamRow& row) const;
  void ShowField(const TParamRow& row);
  void ApplyField(const TParamRow& row);

  tk::TComponents components_;
};

}  // namespace mars
