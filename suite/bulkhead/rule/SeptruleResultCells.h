#pragma once
// The pieces the program's result windows are made of: value cells (framed
// labels named by their control name and index, "TXT_Gen_4"), captions,
// and the value texts as the windows format them.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace Septrule::ResultCells {

// "TXT_Gen_4" for ("TXT_Gen", 4).
QString IndexedName(const char* name, int index);
// A value cell: a label with a sunken panel border; numbers right-aligned,
// a load case centred.
QLabel* ValueCell(QWidget* parent, const char* name, int index, bool centred = false);
// A caption label, named `name`_`index` when a name is given.
QLabel* Caption(QWidget* parent, const QString& text, const char* name = nullptr, int index = 0);

// "#0.00", rounded to nearest whatever mode the run left.
QString Fmt(float value);
// The printing number format ("###0.000").
QString PrintNumber(float value);
// A whole number in the general number format.
QString General(int value);
// The text with its trailing blanks removed.
QString RightTrimmed(const std::string& text);

// The index names an element of a list kept from 1 (element 0 unused).
template <class T> bool InList(const std::vector<T>& list, int index)
{
  return index >= 1 && static_cast<std::size_t>(index) < list.size();
}

} // namespace Septrule::ResultCells
