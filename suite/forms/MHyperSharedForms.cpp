#include "MHyperSharedForms.h"

#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "MHyperShared.h"
#include "OutilsForms.h"

#include <QComboBox>
#include <QListWidget>

namespace {
template <class List> void fillModelList(List& list, const std::string& path, int kindFilter)
{
  DLL_GrKesp::ShowStatusRes(621, {path});
  list.clear();
  DatabaseItemList items;
  const int count = FIke2::ListItems(path, items);
  for (int i = 1; i <= count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const int kind = at < items.Kinds.size() ? items.Kinds[at] : ItemSection;
    if (kindFilter != -1 && kind != kindFilter)
      continue;
    std::string name = at < items.Names.size() ? items.Names[at] : std::string();
    if (kindFilter == -1 && kind == ItemBha)
      name += " (bulkhead)";
    else if (kindFilter == -1 && kind == ItemDaririv)
      name += " (torsion)";
    Outils::AddListItem(list, QString::fromStdString(name), i);
  }
  MHyperShared::SetStatusText("");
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
  list.setCurrentIndex(-1);
}

void MHyperShared::PositionForm(QWidget& form)
{
  QWidget* client = form.parentWidget();
  if (!client)
    return;
  int top = 0;
  for (QWidget* sibling : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (sibling != &form && sibling->isVisible() && sibling->isWindow() == form.isWindow() &&
        sibling->x() + sibling->width() == client->width())
      top = std::max(top, sibling->y() + sibling->height());
  form.move(client->width() - form.width(), top);
}
