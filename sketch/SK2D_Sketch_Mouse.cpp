// The sketch's mouse gestures: a click selects the object under the mouse, a
// dragged rectangle every object it touches, a double click the object lying
// underneath, Ctrl adds to the selection. The sketch keeps no selection of
// its own: it starts selection actions on the action bus, and highlights
// what the selection manager announces. Moving shows the model point under
// the mouse and outlines the object there with its tip.

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "NearestRounding.h"
#include "SK2D_NumberText.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SelMan_Manager.h"
#include "SkObj_Item.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// The path whose tip is shown, shared by every sketch; null at first.
QString& lastTipPath()
{
  static QString path;
  return path;
}
} // namespace

void SK2D_Sketch::startOpeningAction(const QMouseEvent& e)
{
  const bool adding = e.modifiers() & Qt::ControlModifier;
  ActMan_Manager::self()->actionStart(adding ? SelMan_Manager::action_continueSel(*this) : SelMan_Manager::action_clearSel(*this));
}

void SK2D_Sketch::startSelection(const QString& path)
{
  const ActMan_Action action(ActMan_Uri::scheme_select, *this, path.toLatin1().toStdString(), "", "", ActMan_Action::Statement);
  ActMan_Manager::self()->actionStart(action);
}

void SK2D_Sketch::mousePressEvent(QMouseEvent* e)
{
  if (!e || !scene())
    return;
  const QPoint p = canvasPoint(e->pos());
  if (zoomMode) {
    ++zoomClicks;
    zoomIn(static_cast<unsigned>(zoomClicks), p);
    return;
  }
  if (SK2D_View* view = currentView()) {
    view->clearSelRect();
    view->setPressPoint(p);
    view->update();
  }
}

void SK2D_Sketch::mouseMoveEvent(QMouseEvent* e)
{
  if (!e || !scene())
    return;
  const QPoint p = canvasPoint(e->pos());
  if (statusLabel) {
    double y = 0.0, z = 0.0;
    {
      NearestRounding nearest;
      const VisualParams& vp = smy_VisualParams;
      y = (p.x() - vp.originX) * vp.scale;
      z = (vp.presHeight - p.y() - vp.originZ) * vp.scale;
    }
    statusLabel->setText("(Y=" + SK2D_NumberText::text(y, SK2D_NumberText::Metres) + "; Z=" + SK2D_NumberText::text(z, SK2D_NumberText::Metres) +
                         ")");
  }
  SK2D_View* view = currentView();
  if (zoomMode || !view)
    return;

  if (e->buttons() & Qt::LeftButton) {
    view->updateSelRect(p);
    lastTipPath() = QString();
    view->removeHighlightArea();
    view->update();
    return;
  }
  const QStringList paths = view->pathsAt(p, true);
  if (paths.isEmpty()) {
    lastTipPath() = QString();
    view->removeHighlightArea();
    view->update();
    return;
  }
  if (paths.first() == lastTipPath())
    return;
  lastTipPath() = paths.first();
  std::string uri = ActMan_Uri::toUri(ActMan_Uri::scheme_select, *this, lastTipPath().toLatin1().toStdString(), "", ActMan_Uri::toFragmentTip());
  ActMan_Uri::chainQuery(uri, "viewId&eq;" + std::to_string(currentViewId()));
  const QString page = HtmlMan_Manager::self()->queryPage(uri);
  view->removeHighlightArea();
  view->highlightObject(lastTipPath(), page);
  view->update();
}

void SK2D_Sketch::mouseReleaseEvent(QMouseEvent* e)
{
  if (skipRelease) {
    skipRelease = false;
    return;
  }
  SK2D_View* view = currentView();
  if (!e || !scene() || zoomMode || !view)
    return;
  startOpeningAction(*e);
  const QRect band = view->selRectArea();
  if (band.isValid()) {
    const QStringList paths = view->pathsIn(band, true);
    if (!paths.isEmpty()) {
      ActMan_Manager::self()->actionStart(SelMan_Manager::action_startSel(*this));
      for (const QString& path : paths)
        if (!path.isEmpty())
          startSelection(path);
      ActMan_Manager::self()->actionStart(SelMan_Manager::action_stopSel(*this));
    }
  } else {
    const QStringList paths = view->pathsAt(canvasPoint(e->pos()), true);
    if (!paths.isEmpty())
      startSelection(paths.first());
  }
  view->clearSelRect();
  view->update();
}

void SK2D_Sketch::mouseDoubleClickEvent(QMouseEvent* e)
{
  SK2D_View* view = currentView();
  if (!e || !scene() || zoomMode || !view)
    return;
  startOpeningAction(*e);
  const QStringList paths = view->pathsAt(canvasPoint(e->pos()), true);
  if (!paths.isEmpty()) {
    skipRelease = true;
    // The rear-most object under the mouse: the panel under a stiffener.
    startSelection(paths.last());
  }
  view->update();
}

void SK2D_Sketch::onActionSignalled(const ActMan_Action& action)
{
  if (action.schemeId() != ActMan_Uri::scheme_update)
    return;
  if (action.authority() != ActMan_Uri::toAuthority(*SelMan_Manager::self()))
    return;
  __updateSelection();
}

void SK2D_Sketch::__updateSelection()
{
  SK2D_View* view = currentView();
  if (!view)
    return;
  QList<QGraphicsItem*> selected;
  for (const std::string& uri : SelMan_Manager::self()->selection) {
    std::string scheme, authority, path, query, fragment;
    ActMan_Uri::components(uri, scheme, authority, path, query, fragment);
    if (path.empty())
      continue;
    ActMan_Uri::appendQuery(path, query);
    for (SkObj_Item* item : view->registeredItems(path))
      if (item)
        selected.append(item);
  }
  view->clearHighlights();
  if (!selected.isEmpty())
    view->highlightItems(selected);
  view->update();
}
