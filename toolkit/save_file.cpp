#include "toolkit/save_file.h"

#include <QSaveFile>

#include "toolkit/errors.h"

namespace tk {

void SaveTextFile(const QString& path, const TextWriter& write) {
  QSaveFile file(path);
  auto fail = [&](const QString& reason) {
    file.cancelWriting();
    throw EInOutError(QStringLiteral("Cannot write %1: %2").arg(path, reason).toStdString());
  };
  if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
  const bool written = write([&file](std::string_view piece) {
    return file.write(piece.data(), static_cast<qint64>(piece.size())) == static_cast<qint64>(piece.size());
  });
  if (!written) fail(file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("writing stopped"));
  if (!file.commit()) throw EInOutError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace tk
