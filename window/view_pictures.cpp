#include "window/view_pictures.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "toolkit/application.h"

namespace mars {

tk::TPicture ChartPicture(const tk::TChart* chart) {
  return tk::PictureOf(chart, chart->Title(), [chart](QPainter& p) { chart->PaintPicture(p); });
}

tk::TPicture OrbitPicture(const TOrbitView* view, const TOrbitLegendView* legend) {
  std::shared_ptr<TOrbitLegendView> own;
  if (legend == nullptr) {
    own = std::make_shared<TOrbitLegendView>(nullptr);
    own->setFont(view->font());
    own->SetFrame(view->Frame());
    own->SetPlanet(view->State().planet);
    own->resize(own->sizeHint());
    legend = own.get();
  }
  const QSize legend_size(legend->width(), std::max(legend->height(), view->height()));
  //: The title of the orbit view's picture (an SVG file's title).
  tk::TPicture picture = tk::PictureOf(view, QCoreApplication::translate("mars::Pictures", "The orbits"),
                                       [view, legend, own, legend_size](QPainter& p) {
                                         view->PaintPicture(p);
                                         p.setFont(legend->font());
                                         legend->PaintPicture(p, QRectF(QPointF(view->width(), 0), legend_size));
                                       });
  picture.size = QSize(view->width() + legend_size.width(), legend_size.height());
  return picture;
}

tk::TPicture SkyPicture(const TSkyPathView* view) {
  //: The title of the real sky's picture (an SVG file's title).
  return tk::PictureOf(view, QCoreApplication::translate("mars::Pictures", "The path on the sky"),
                       [view](QPainter& p) { view->PaintPicture(p); });
}

void AddPrintItem(QMenu& menu, const std::function<void()>& print) {
  if (!print) return;
  menu.addSeparator();
  //: A view's context menu (supervisor mode): print the worksheet, with a preview first.
  QAction* action = menu.addAction(QCoreApplication::translate("mars::Pictures", "Print worksheet…"), &menu,
                                   [print] { tk::Dispatch(print); });
  action->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
}

}  // namespace mars
