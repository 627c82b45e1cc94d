#include "MKespShell.h"

#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "Vbrt.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace {
constexpr int TagRole = Qt::UserRole;
constexpr int IconRole = Qt::UserRole + 1;

// The small image list: a section, a bulkhead arrangement, a torsion model.
QIcon smallImage(int icon)
{
  QStyle* style = QApplication::style();
  switch (icon) {
  case MKespShell::BulkheadIcon:
    return style->standardIcon(QStyle::SP_FileDialogDetailedView);
  case MKespShell::DaririvIcon:
    return style->standardIcon(QStyle::SP_BrowserReload);
  default:
    return style->standardIcon(QStyle::SP_FileIcon);
  }
}
} // namespace

std::string MKespShell::FillItemList(QTreeWidget& list, const std::string& databasePath)
{
  DLL_GrKesp::ShowStatusRes(621, {databasePath});
  list.clear();
  DatabaseItemList items;
  const int count = FIke2::ListItemsWithPosition(databasePath, items);
  for (int i = 1; i <= count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const std::int32_t kind = at < items.Kinds.size() ? items.Kinds[at] : ItemSection;
    const float x = at < items.Positions.size() ? items.Positions[at] : -1.0f;
    // Each item under its own number: a damaged header left out of the list
    // shifts no other item.
    const int number = at < items.Numbers.size() ? items.Numbers[at] : i;
    const bool cut = at < items.Cut.size() && items.Cut[at] != 0;
    auto* item = new QTreeWidgetItem(&list);
    const int icon = kind == ItemBha ? BulkheadIcon : kind == ItemDaririv ? DaririvIcon : SectionIcon;
    item->setText(0, cut ? QString::fromStdString("(cut: " + items.CutSummary + ")")
                         : QString::fromStdString(at < items.Names.size() ? items.Names[at] : std::string()));
    // The whole reason, with the file and the line to mend, on the line.
    if (cut)
      item->setToolTip(0, QString::fromStdString(items.CutReason));
    item->setIcon(0, smallImage(icon));
    if (x >= 0.0f) {
      const NearestRounding nearest;
      item->setText(1, QString::fromStdString(Vbrt::format(x, "#0.000")));
    }
    if (number > 0)
      item->setText(2, QString::fromStdString(number < 10 ? " " + std::to_string(number) : std::to_string(number)));
    item->setText(3, cut ? "Cut" : kind == ItemBha ? "Bulkhead" : kind == ItemDaririv ? "Daririv" : "Section");
    item->setData(0, TagRole, number);
    item->setData(0, IconRole, icon);
  }
  // A file no item of which can be read says why, in a last line that is no
  // item: nobody is left to guess at an empty list or at items every
  // command then refuses.
  if (!items.Refusal.empty()) {
    auto* why = new QTreeWidgetItem(&list);
    why->setText(0, QString::fromStdString("(no item can be opened: " + items.Refusal + ")"));
    why->setToolTip(0, QString::fromStdString(items.Refusal));
    why->setFlags(Qt::NoItemFlags);
    why->setData(0, TagRole, 0);
  }
  MHyperShared::SetStatusText("");
  return items.Refusal;
}

std::int16_t MKespShell::ItemTag(const QTreeWidgetItem& item)
{
  return static_cast<std::int16_t>(item.data(0, TagRole).toInt());
}

int MKespShell::ItemIcon(const QTreeWidgetItem& item)
{
  return item.data(0, IconRole).toInt();
}
