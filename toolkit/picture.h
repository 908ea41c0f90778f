#pragma once
// A view's picture: what the view draws on the screen, drawn by the same
// paint code into an image (a PNG file, the clipboard) or into SVG, and the
// context menu that saves or copies it.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QMenu;
class QPainter;
class QWidget;

namespace tk {

struct TPicture {
  QSize size;        // in the view's pixels
  qreal ratio = 1;   // image pixels per view pixel (as on the screen)
  int dpi = 96;      // the logical resolution the fonts are measured at
  QString title;     // the SVG's title
  // Draws the picture over (0, 0)-size, without caches (so SVG gets lines
  // and texts), with the painter's font and pen already the view's.
  std::function<void(QPainter& p)> paint;
};

// The picture of `view` painted by `paint`: its size, ratio, resolution and
// font.
TPicture PictureOf(const QWidget* view, const QString& title, std::function<void(QPainter& p)> paint);

QImage PictureImage(const TPicture& picture);
// Whether this build writes SVG (it needs Qt's SVG module).
bool CanWriteSvg();
// The picture as an SVG document (empty when !CanWriteSvg()).
QByteArray PictureSvg(const TPicture& picture);

// Writes the picture all or nothing: SVG when the name ends in ".svg",
// PNG otherwise. Raises EInOutError "Cannot write <path>: <reason>".
void SavePicture(const QString& path, const TPicture& picture);
// Puts the image on the clipboard.
void CopyPicture(const TPicture& picture);

// Asks where, then SavePicture (an error is reported like any handler's).
void AskAndSavePicture(QWidget* parent, const TPicture& picture, const QString& file_name);

// The view's context menu: "Save picture…" and "Copy picture", then what
// `more` adds, on the view's customContextMenuRequested (a view that asks
// for no other context menu gets Qt::CustomContextMenu).
// The two items of a view's pictures (Save picture…, Copy picture), for a
// view that builds its own menu.
void AddPictureItems(QMenu& menu, QWidget* view, const std::function<TPicture()>& picture, const QString& file_name);
void AddPictureMenu(QWidget* view, std::function<TPicture()> picture, const QString& file_name,
                    std::function<void(QMenu& menu)> more = {});

}  // namespace tk
