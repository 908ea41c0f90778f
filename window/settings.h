#pragma once
// What the program remembers between starts, in the user's settings file (an
// INI file, mars/mars.ini in the user's configuration folder): the language
// chosen in the window, the view zoom, where the main window and the orbit
// window were, the orbit window's frame, the help's text size and, in
// supervisor mode, the last lesson. A value is written only when the user
// changes it, so a fresh user starts with the designed window; a file that
// cannot be read (not UTF-8 text, or not an INI file) is ignored and left as
// it is, with a warning on the standard error, and a value that does not
// parse is left out.
//
// Earlier versions kept the language alone in Qt's default place for the
// program's settings (Mars/Mars.conf on Linux, the registry on Windows).
// That choice is still the language until the user next changes a setting:
// then it moves into the settings file (unless the user chose another) and
// the earlier place is emptied, so a start where the user changes nothing
// still writes nothing anywhere.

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
  // The settings in `file`, and the language an earlier version kept in
  // `earlier` (if given); one whose reading failed is ignored (nothing is
  // read from it, nor written to it) with a warning on the standard error.
  explicit TRememberedSettings(std::unique_ptr<QSettings> file, std::unique_ptr<QSettings> earlier = nullptr);

  bool Readable() const { return readable_; }

  std::optional<QString> Language() const;  // one of Languages()'s codes
  void SetLanguage(const QString& code);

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
  std::optional<QString> EarlierLanguage() const;
  void EmptyEarlierPlace();

  std::unique_ptr<QSettings> file_;
  bool readable_;
  std::unique_ptr<QSettings> earlier_;  // null when there is none to read
};

}  // namespace mars
