/*
 * Fills list widgets with a database's items and places child windows inside their parent's client
 * area. The list functions share one template and then clear the current choice. The docking
 * functions read the panel chooser's place from the program's window record and leave the basic
 * arithmetic to the PositionForm overload that works on plain bounds. A form without a parent is
 * left where it is.
 */
#include "MHyperSharedForms.h"

#include "MHyperShared.h"
#include "McontrolsForms.h"
#include "OutilsForms.h"
#include "SectionWindows.h"

#include <QComboBox>
#include <QListWidget>
#include <algorithm>

namespace {
// A template because the two list widgets have no common base offering clear() and item insertion.
template <class List> void fillModelList(List& list, const std::string& path, int kindFilter)
{
  list.clear();
  for (const MHyperShared::ModelListEntry& entry : MHyperShared::FillModelList(path, kindFilter))
    Outils::AddListItem(list, QString::fromStdString(entry.Text), entry.Item);
}
} // namespace

void MHyperShared::FillModelList(QListWidget& list, const std::string& databasePath, int kindFilter)
{
  fillModelList(list, databasePath, kindFilter);
  list.setCurrentItem(nullptr);
  list.clearSelection();
}

void MHyperShared::FillModelList(QComboBox& list, const std::string& databasePath, int kindFilter)
{
  fillModelList(list, databasePath, kindFilter);
  // A combo box makes its first added item current by itself; -1 undoes that, so nothing appears
  // chosen.
  list.setCurrentIndex(-1);
}

void MHyperShared::PositionForm(QWidget& form)
{
  QWidget* client = form.parentWidget();
  if (!client)
    return;
  int top = 0;
  // Only visible siblings whose right edge lies exactly on the client's edge count. In a client
  // 800 wide, with a sibling at x 600, 200 wide and 150 high from the top, a form 200 wide goes to
  // (600, 150).
  for (QWidget* sibling : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (sibling != &form && sibling->isVisible() && sibling->isWindow() == form.isWindow() &&
        sibling->x() + sibling->width() == client->width())
      top = std::max(top, sibling->y() + sibling->height());
  form.move(client->width() - form.width(), top);
}

void MHyperShared::DockInFront(QWidget& form)
{
  QWidget* client = form.parentWidget();
  if (!client)
    return;
  PositionForm(form, false);
  const QWidget* chooser = Mcontrols::programWindows().panelChooser;
  const int top = chooser && chooser->isVisible() ? std::max(form.y(), chooser->y() + chooser->height()) : 0;
  // The form widens to the right edge but never shrinks. In a 1000 by 700 client, with x 250,
  // width 300 and top 120, it becomes 750 wide and 580 high.
  form.setGeometry(form.x(), top, std::max(form.width(), client->width() - form.x()), client->height() - top);
  form.raise();
}

void MHyperShared::PositionForm(QWidget& form, bool atRight)
{
  QWidget* client = form.parentWidget();
  if (!client)
    return;
  FormBounds chooser;
  if (const QWidget* panelChooser = Mcontrols::programWindows().panelChooser)
    chooser = {panelChooser->x(), panelChooser->y(), panelChooser->width(), panelChooser->height()};
  const FormBounds placed = PositionForm({form.x(), form.y(), form.width(), form.height()},
                                         form.property("Tag").toString().toStdString(), atRight, client->width(),
                                         client->height(), chooser);
  form.setGeometry(placed.Left, placed.Top, placed.Width, placed.Height);
}
