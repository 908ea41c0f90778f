#include "toolkit/picture.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <utility>

#ifdef MARS_HAVE_SVG
#include <QSvgGenerator>
#endif

#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/save_file.h"

namespace tk {
namespace {

void Paint(QPainter& p, const TPicture& picture) {
  p.setPen(QApplication::palette().color(QPalette::WindowText));
  if (picture.paint) picture.paint(p);
}

void SaveBytes(const QString& path, const QByteArray& bytes) {
  SaveTextFile(path, [&bytes](const TextSink& sink) {
    return sink(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  });
}

}  // namespace

TPicture PictureOf(const QWidget* view, const QString& title, std::function<void(QPainter& p)> paint) {
  TPicture picture;
  picture.size = view->size();
  picture.ratio = view->devicePixelRatioF();
  picture.dpi = view->logicalDpiY();
  picture.title = title;
  const QFont font = view->font();
  picture.paint = [font, paint = std::move(paint)](QPainter& p) {
    p.setFont(font);
    paint(p);
  };
  return picture;
}

QImage PictureImage(const TPicture& picture) {
  const QSize pixels(static_cast<int>(std::ceil(picture.size.width() * picture.ratio)),
                     static_cast<int>(std::ceil(picture.size.height() * picture.ratio)));
  QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(picture.ratio);
  const int dots_per_metre = static_cast<int>(std::lround(picture.dpi / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  image.fill(Qt::white);
  QPainter p(&image);
  Paint(p, picture);
  p.end();
  return image;
}

bool CanWriteSvg() {
#ifdef MARS_HAVE_SVG
  return true;
#else
  return false;
#endif
}

QByteArray PictureSvg(const TPicture& picture) {
#ifdef MARS_HAVE_SVG
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(picture.size);
  svg.setViewBox(QRect(QPoint(0, 0), picture.size));
  svg.setResolution(picture.dpi);
  svg.setTitle(picture.title);
  QPainter p(&svg);
  Paint(p, picture);
  p.end();
  return buffer.data();
#else
  (void)picture;
  return {};
#endif
}

void SavePicture(const QString& path, const TPicture& picture) {
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    if (!CanWriteSvg()) {
      throw EInOutError(QStringLiteral("Cannot write %1: %2")
                            .arg(path, QCoreApplication::translate("tk::Picture", "this build writes no SVG"))
                            .toStdString());
    }
    SaveBytes(path, PictureSvg(picture));
    return;
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImage image = PictureImage(picture);
  image.save(&buffer, "PNG");
  SaveBytes(path, png);
}

void CopyPicture(const TPicture& picture) { QGuiApplication::clipboard()->setImage(PictureImage(picture)); }

void AskAndSavePicture(QWidget* parent, const TPicture& picture, const QString& file_name) {
  //: The file filters of the Save picture dialog.
  QString filters = QCoreApplication::translate("tk::Picture", "PNG pictures (*.png)");
  if (CanWriteSvg()) {
    //: The file filters of the Save picture dialog.
    filters += QStringLiteral(";;") + QCoreApplication::translate("tk::Picture", "SVG pictures (*.svg)");
  }
  QString filter;
  //: The title of the Save picture dialog.
  QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("tk::Picture", "Save picture"),
                                              file_name + QStringLiteral(".png"), filters, &filter);
  if (path.isEmpty()) return;
  const bool svg = filter.contains(QStringLiteral("*.svg"));
  if (!path.contains(QLatin1Char('.'))) path += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
  SavePicture(path, picture);
}

void AddPictureItems(QMenu& menu, QWidget* view, const std::function<TPicture()>& picture, const QString& file_name) {
  //: A view's context menu: save the view as a PNG or SVG file.
  menu.addAction(QCoreApplication::translate("tk::Picture", "Save picture…"), view, [view, picture, file_name] {
    Dispatch([&] { AskAndSavePicture(view, picture(), file_name); });
  });
  //: A view's context menu: put the view's picture on the clipboard.
  menu.addAction(QCoreApplication::translate("tk::Picture", "Copy picture"), view,
                 [picture] { Dispatch([&] { CopyPicture(picture()); }); });
}

void AddPictureMenu(QWidget* view, std::function<TPicture()> picture, const QString& file_name,
                    std::function<void(QMenu& menu)> more) {
  if (view->contextMenuPolicy() == Qt::DefaultContextMenu) view->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(view, &QWidget::customContextMenuRequested, view,
                   [view, picture = std::move(picture), file_name, more = std::move(more)](const QPoint& at) {
                     QMenu menu(view);
                     AddPictureItems(menu, view, picture, file_name);
                     if (more) more(menu);
                     // The view's own actions (a chart's trace, ...).
                     if (!view->actions().isEmpty()) {
                       menu.addSeparator();
                       menu.addActions(view->actions());
                     }
                     menu.exec(view->mapToGlobal(at));
                   });
}

}  // namespace tk
