#pragma once
// The shell's list of a database's items: name, abscissa, item number and
// kind, each list item carrying its icon number (1 section, 2 bulkhead
// arrangement, 3 torsion model) and its tag (the item number).

#include <cstdint>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace MKespShell {
// Icon numbers of the item list.
inline constexpr int SectionIcon = 1;
inline constexpr int BulkheadIcon = 2;
inline constexpr int DaririvIcon = 3;

// The list emptied and filled with the items of the database, in file
// order, each under its own number (a cut last item marked as such); a file
// no item of which can be read ends the list with a line that is no item
// (tag 0, not selectable) naming the file, the line and why. The status line
// tells of the reading and is cleared after it. Returns that reason, which
// a list line cannot show whole, for the window to show; empty when items
// can be read.
std::string FillItemList(QTreeWidget& list, const std::string& databasePath);

// The tag (item number) and icon number of a list item.
std::int16_t ItemTag(const QTreeWidgetItem& item);
int ItemIcon(const QTreeWidgetItem& item);
} // namespace MKespShell
