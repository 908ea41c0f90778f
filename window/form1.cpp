#include "window/form1.h"

#include "window/form1_layout.h"

namespace mars {

TOrbitParams OrbitParams;

TForm1::TForm1()
    : tk::TForm(QStringLiteral("Mars"), kForm1ClientWidth, kForm1ClientHeight),
      components_(tk::BuildComponents(this, QStringLiteral("Form1"), Form1Layout())) {
  setObjectName(QStringLiteral("Form1"));
  const auto& c = components_;
  PageControl1 = c.Get<tk::TPageControl>("PageControl1");
  TabSheet1 = c.Get<tk::TTabSheet>("TabSheet1");
  TabSheet3 = c.Get<tk::TTabSheet>("TabSheet3");
  TrackBar1 = c.Get<tk::TTrackBar>("TrackBar1");
  Chart1 = c.Get<tk::TChart>("Chart1");
  Series1 = &Chart1->Series();
  tk::TEdit** edits[] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                         &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12,
                         &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18};
  for (int i = 0; i < 18; ++i) *edits[i] = c.Get<tk::TEdit>(QStringLiteral("Edit%1").arg(i + 1));
  BitBtn1 = c.Get<tk::TBitBtn>("BitBtn1");
  BitBtn2 = c.Get<tk::TBitBtn>("BitBtn2");
  Timer1 = new tk::TTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  LoadSettings();
  BindEvents();
}

// Property values the table does not hold: slider range, chart settings,
// timer.
void TForm1::LoadSettings() {
  PageControl1->SetActivePage(TabSheet1);
  TrackBar1->SetMin(0);
  TrackBar1->SetMax(200);
  TrackBar1->SetPosition(0);

  Chart1->SetTitle(QStringLiteral("Mars position Degree"));
  Chart1->LegendVisible = false;
  Chart1->View3D = false;
  for (tk::TChartAxis* axis :
       {&Chart1->LeftAxis(), &Chart1->RightAxis(), &Chart1->TopAxis(), &Chart1->BottomAxis()}) {
    axis->Automatic = axis->AutomaticMinimum = axis->AutomaticMaximum = false;
  }
  Chart1->BottomAxis().SetMinMax(-100, 100);
  Chart1->TopAxis().SetMinMax(-100, 100);
  Chart1->LeftAxis().SetMinMax(-5, 5);
  Chart1->RightAxis().SetMinMax(-5, 5);

  Series1->Marks.Visible = false;
  Series1->Marks.FrameVisible = false;
  Series1->Marks.ArrowVisible = true;
  Series1->Marks.CalloutArrowVisible = true;
  Series1->Marks.CalloutBrushColor = Qt::black;
  Series1->ClickableLine = false;
  Series1->Pointer.PointerStyle = tk::TSeriesPointer::Style::psCircle;
  Series1->Pointer.Visible = true;
  Series1->Pointer.InflateMargins = false;
  Series1->Pointer.HorizSize = 989;
  Series1->Pointer.VertSize = 989;
  Series1->XValues().SetOrder(tk::TChartListOrder::loAscending);
  Series1->YValues().SetOrder(tk::TChartListOrder::loNone);
  Series1->RadiusValues().SetOrder(tk::TChartListOrder::loNone);

  Timer1->SetEnabled(false);
  Timer1->SetInterval(20);
}

void TForm1::SetVerticalMinimum(double value) {
  Chart1->LeftAxis().SetMinimum(value);
  Chart1->RightAxis().SetMinimum(value);
}

void TForm1::SetVerticalMaximum(double value) {
  Chart1->LeftAxis().SetMaximum(value);
  Chart1->RightAxis().SetMaximum(value);
}

void TForm1::SetHorizontalMinimum(double value) {
  Chart1->BottomAxis().SetMinimum(value);
  Chart1->TopAxis().SetMinimum(value);
}

void TForm1::SetHorizontalMaximum(double value) {
  Chart1->BottomAxis().SetMaximum(value);
  Chart1->TopAxis().SetMaximum(value);
}

void TForm1::BindEvents() {
  OnCreate = [this](QObject* sender) { FormCreate(sender); };
  TrackBar1->OnChange = [this](QObject* sender) { TrackBar1Change(sender); };
  BitBtn1->OnClick = [this](QObject* sender) { BitBtn1Click(sender); };
  BitBtn2->OnClick = [this](QObject* sender) { BitBtn2Click(sender); };
  Timer1->OnTimer = [this](QObject* sender) { Timer1Timer(sender); };
}

}  // namespace mars
