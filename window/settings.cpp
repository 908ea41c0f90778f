#include "window/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "i18n/language.h"
#include "model/orbit/orbit_geometry.h"
#include "toolkit/design_scale.h"

namespace mars {
namespace {

// Far larger than any screen: a place beyond it is not one.
constexpr int kLargestCoordinate = 1 << 20;
constexpr int kLargestHelpSteps = 40;
// A settings file is a few lines; one larger than this is not ours.
constexpr qint64 kLargestFile = 1 << 20;

// The file is text as the program writes it: UTF-8 without NUL characters,
// not too large (no file at all is a fresh user's, and fine).
bool LooksLikeSettings(const QString& path) {
  QFile file(path);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) return false;
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (bytes.size() > kLargestFile || bytes.contains('\0')) return false;
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(bytes);
  return !decoder.hasError();
}

// Whether `file` can be read; a warning on the standard error when not.
bool ReadableWarned(const QSettings& file) {
  if (file.status() == QSettings::NoError && LooksLikeSettings(file.fileName())) return true;
  const QString warning = QCoreApplication::translate(
      "Settings",
      "%1: the settings file cannot be read; it is left as it is, and the program starts with its own settings");
  std::fprintf(stderr, "%s\n", warning.arg(file.fileName()).toLocal8Bit().constData());
  return false;
}

constexpr const char* kLanguageKey = "language";

}  // namespace

std::unique_ptr<TRememberedSettings> TRememberedSettings::User() {
  return std::make_unique<TRememberedSettings>(
      std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mars"),
                                  QStringLiteral("mars")),
      std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mars"),
                                  QStringLiteral("Mars")));
}

TRememberedSettings::TRememberedSettings(std::unique_ptr<QSettings> file, std::unique_ptr<QSettings> earlier)
    : file_(std::move(file)), readable_(ReadableWarned(*file_)), earlier_(std::move(earlier)) {
  if (earlier_ != nullptr && !(ReadableWarned(*earlier_) && earlier_->contains(QLatin1String(kLanguageKey)))) {
    earlier_.reset();
  }
}

std::optional<QString> TRememberedSettings::Text(const char* key) const {
  if (!readable_) return std::nullopt;
  const QVariant value = file_->value(QString::fromUtf8(key));
  if (!value.isValid() || value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

std::optional<int> TRememberedSettings::Integer(const char* key) const {
  const std::optional<QString> text = Text(key);
  if (!text) return std::nullopt;
  bool ok = false;
  const int value = text->toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<QPoint> TRememberedSettings::Point(const char* key) const {
  const std::optional<QString> text = Text(key);
  if (!text) return std::nullopt;
  const QStringList parts = text->split(QLatin1Char(' '));
  if (parts.size() != 2) return std::nullopt;
  bool x_ok = false, y_ok = false;
  const QPoint p(parts[0].toInt(&x_ok), parts[1].toInt(&y_ok));
  if (!x_ok || !y_ok || std::abs(p.x()) > kLargestCoordinate || std::abs(p.y()) > kLargestCoordinate) {
    return std::nullopt;
  }
  return p;
}

void TRememberedSettings::Write(const char* key, const QString& value) {
  if (!readable_) return;  // never over what could not be read
  // The language an earlier version kept comes along with the first change.
  const std::optional<QString> earlier = EarlierLanguage();
  if (earlier && !file_->contains(QLatin1String(kLanguageKey))) file_->setValue(QLatin1String(kLanguageKey), *earlier);
  file_->setValue(QString::fromUtf8(key), value);
  file_->sync();
  if (file_->status() == QSettings::NoError) EmptyEarlierPlace();
}

std::optional<QString> TRememberedSettings::Language() const {
  if (!readable_) return std::nullopt;
  if (file_->contains(QLatin1String(kLanguageKey))) {
    const std::optional<QString> code = Text(kLanguageKey);
    if (!code || !IsLanguage(*code)) return std::nullopt;
    return code;
  }
  return EarlierLanguage();
}
void TRememberedSettings::SetLanguage(const QString& code) { Write(kLanguageKey, code); }

std::optional<QString> TRememberedSettings::EarlierLanguage() const {
  if (earlier_ == nullptr) return std::nullopt;
  const QVariant value = earlier_->value(QLatin1String(kLanguageKey));
  if (value.typeId() != QMetaType::QString || !IsLanguage(value.toString())) return std::nullopt;
  return value.toString();
}

// The earlier versions' key goes, and their file with it when nothing else
// is in it (a folder only when empty).
void TRememberedSettings::EmptyEarlierPlace() {
  if (earlier_ == nullptr) return;
  earlier_->remove(QLatin1String(kLanguageKey));
  earlier_->sync();
  const bool empty = earlier_->allKeys().isEmpty();
  const QString path = earlier_->fileName();
  const bool is_file = QFileInfo(path).isFile();  // (not the registry's key)
  earlier_.reset();
  if (empty && is_file && QFile::remove(path)) QDir().rmdir(QFileInfo(path).path());
}

std::optional<int> TRememberedSettings::Zoom() const {
  const std::optional<int> zoom = Integer("view/zoom");
  if (!zoom || std::find(std::begin(tk::kZoomSteps), std::end(tk::kZoomSteps), *zoom) == std::end(tk::kZoomSteps)) {
    return std::nullopt;
  }
  return zoom;
}
void TRememberedSettings::SetZoom(int percent) { Write("view/zoom", QString::number(percent)); }

namespace {
QString PointText(QPoint p) { return QStringLiteral("%1 %2").arg(p.x()).arg(p.y()); }
}  // namespace

std::optional<QPoint> TRememberedSettings::MainPlace() const { return Point("window/main"); }
void TRememberedSettings::SetMainPlace(QPoint place) { Write("window/main", PointText(place)); }
std::optional<QPoint> TRememberedSettings::OrbitPlace() const { return Point("window/orbit"); }
void TRememberedSettings::SetOrbitPlace(QPoint place) { Write("window/orbit", PointText(place)); }

std::optional<TOrbitFrame> TRememberedSettings::OrbitFrame() const {
  const std::optional<QString> text = Text("orbit/frame");
  if (text == QLatin1String("sun")) return TOrbitFrame::kSun;
  if (text == QLatin1String("earth")) return TOrbitFrame::kEarth;
  return std::nullopt;
}
void TRememberedSettings::SetOrbitFrame(TOrbitFrame frame) {
  Write("orbit/frame", frame == TOrbitFrame::kEarth ? QStringLiteral("earth") : QStringLiteral("sun"));
}

std::optional<int> TRememberedSettings::HelpTextSize() const {
  const std::optional<int> steps = Integer("help/textSize");
  if (!steps || std::abs(*steps) > kLargestHelpSteps) return std::nullopt;
  return steps;
}
void TRememberedSettings::SetHelpTextSize(int steps) { Write("help/textSize", QString::number(steps)); }

std::optional<QString> TRememberedSettings::LastLesson() const {
  const std::optional<QString> path = Text("lesson/last");
  if (!path || path->isEmpty()) return std::nullopt;
  return path;
}
void TRememberedSettings::SetLastLesson(const QString& path) { Write("lesson/last", path); }

}  // namespace mars
