#pragma once
// Writing a text file all or nothing: the text goes to a temporary file
// beside the target, which replaces the target only once all of it is
// written. A failure leaves the target as it was and no temporary file.

#include <QString>
#include <functional>
#include <string_view>

namespace tk {

// Receives the text in pieces; returns false when a piece could not be
// written.
using TextSink = std::function<bool(std::string_view piece)>;
// Writes the whole text into the sink; returns false to give up.
using TextWriter = std::function<bool(const TextSink& sink)>;

// Throws EInOutError "Cannot write <path>: <reason>" on any failure.
void SaveTextFile(const QString& path, const TextWriter& write);

}  // namespace tk
