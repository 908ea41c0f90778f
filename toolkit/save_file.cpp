#include "toolkit/save_file.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "toolkit/errors.h"

namespace tk {
namespace {

// Why the file could not be written, in the user's words where the system's
// are terse.
QString Reason(const QSaveFile& file) {
  if (file.error() == QFileDevice::ResourceError) {
    //: why a file could not be written (%1: the system's own words), after "Cannot write <path>: "
    return QCoreApplication::translate("SaveTextFile", "the disk is full (%1)").arg(file.errorString());
  }
  return file.errorString();
}

}  // namespace

void SaveTextFile(const QString& path, const TextWriter& write) {
  QSaveFile file(path);
  auto fail = [&](const QString& reason) {
    file.cancelWriting();
    //: error box text (%1: the file's path, %2: why); the box adds the full stop
    throw EInOutError(
        QCoreApplication::translate("SaveTextFile", "Cannot write %1: %2").arg(path, reason).toStdString());
  };
  // Unbuffered: every piece reaches the file system while it is handed over,
  // so a full disk fails the piece that did not fit. A buffered last piece
  // would only fail inside commit(), which replaces the old file all the
  // same.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(file.errorString());
  const bool written = write([&file](std::string_view piece) {
    // A short write is retried: the retry either goes on or fails with the
    // system's reason (a full disk, a file size limit).
    for (std::size_t done = 0; done < piece.size();) {
      const qint64 n = file.write(piece.data() + done, static_cast<qint64>(piece.size() - done));
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  });
  if (file.error() != QFileDevice::NoError) fail(Reason(file));
  //: why a file could not be written: the export stopped (after "Cannot write <path>: ")
  if (!written) fail(QCoreApplication::translate("SaveTextFile", "writing stopped"));
  if (!file.commit()) fail(Reason(file));
}

}  // namespace tk
