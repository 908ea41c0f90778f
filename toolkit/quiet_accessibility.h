#pragma once
// Holds back what assistive technology is told about an object while a
// burst of changes runs. An animation changes three texts, the chart and
// the orbit view 50 times a second: a screen reader drowns in that many
// events and drops everything for seconds after, the announcement of the
// end included. While an object is quiet its changes are not reported;
// when it speaks again, its state as it is then is reported once.

#include <QObject>

namespace tk {

void SetQuiet(QObject* object, bool quiet);
bool IsQuiet(const QObject* object);

}  // namespace tk
