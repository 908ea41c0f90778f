#pragma once
// The event handler of every component: called with the component that
// fired it.

#include <functional>

class QObject;

namespace tk {

using TNotifyEvent = std::function<void(QObject* sender)>;

}  // namespace tk
