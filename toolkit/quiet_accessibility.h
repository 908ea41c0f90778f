#pragma once
// Holds back what assistive technology is told about an object while a
// burst of changes runs. An animation changes three texts, the chart and
// the orbit view 50 times a second: a screen reader drowns in that many
// events and drops everything for seconds after, the announcement of the
// end included. While an object is quiet its changes are not reported;
// when it speaks again, its state as it is then is reported once (a
// slider's position, an edit's text, another object's description).

#include <QObject>

namespace tk {

void SetQuiet(QObject* object, bool quiet);
bool IsQuiet(const QObject* object);
// Reports a quiet object's state as it is now, once, and keeps it quiet
// (a slider that runs through its positions is heard at a pace a reader
// keeps up with). Nothing for an object that is not quiet.
void ReportQuiet(QObject* object);

// For tests, where no reader listens and the platform is told nothing:
// `observer` is called with each object as its state is reported (by
// SetQuiet(object, false) and ReportQuiet); nullptr for none.
using TReportObserver = void (*)(QObject* object);
void SetReportObserver(TReportObserver observer);

}  // namespace tk
