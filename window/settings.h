#pragma once
// What the program remembers between starts, in the user's settings file (an
// INI file, mars/mars.ini in the user's configuration folder): the view zoom,
// where the main window and the orbit window were, the orbit window's frame,
// the help's text size and, in supervisor mode, the last lesson. A value is
// written only when the user changes it, so a fresh user starts with the
// designed window; a file that cannot be read (not UTF-8 text, or not an
// INI file) is ignored and left as it is, with a warning on the standard
// error, and a value that does not parse is left out.

#include <QPoint>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace mars {

enum class TOrbitFrame;

class TRememberedSettings {
 public:
  // The user's settings file.
  static std::unique_ptr<TRememberedSettings> User();
  // The settings in `file`; one whose reading failed is ignored (nothing is
  // read from it) with a warning on the standard error.
  explicit TRememberedSettings(std::unique_ptr<QSettings> file);

  bool Readable() const { return readable_; }

  std::optional<int> Zoom() const;  // one of tk::kZoomSteps
  void SetZoom(int percent);
  std::optional<QPoint> MainPlace() const;  // the window's frame's top left
  void SetMainPlace(QPoint place);
  std::optional<QPoint> OrbitPlace() const;
  void SetOrbitPlace(QPoint place);
  std::optional<TOrbitFrame> OrbitFrame() const;
  void SetOrbitFrame(TOrbitFrame frame);
  // Steps of Ctrl+Plus (negative: Ctrl+Minus) from the help's own size.
  std::optional<int> HelpTextSize() const;
  void SetHelpTextSize(int steps);
  // The lesson file opened or saved last in supervisor mode.
  std::optional<QString> LastLesson() const;
  void SetLastLesson(const QString& path);

 private:
  std::optional<QString> Text(const char* key) const;
  std::optional<int> Integer(const char* key) const;
  std::optional<QPoint> Point(const char* key) const;
  void Write(const char* key, const QString& value);

  std::unique_ptr<QSettings> file_;
  bool readable_;
};

}  // namespace mars
