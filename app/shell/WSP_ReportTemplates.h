#pragma once
// The fixed texts of the report files: the compact report's document with
// one placeholder per place a page goes, the result tables' headers, the
// index page of the web pages and the headers of the IACS text tables.
#include <QString>
#include <array>

namespace WSP_ReportTemplates {
// The compact report: a whole HTML document whose body holds only the
// placeholders of compactPlaceholders, in that order.
QString compactReport();
// The 13 placeholders of the compact report, in document order.
const std::array<const char*, 13>& compactPlaceholders();

// The five kinds of object that go into the compact report as table rows.
struct TableKind
{
  const char* className;        // the kind of the object's path
  const char* tablePlaceholder; // "__TAG_<kind>_Table__"
  const char* rowPlaceholder;   // "__TAG_<kind>_Row__"
};
const std::array<TableKind, 5>& tableKinds();
// The table of a kind: title, header rows and the row placeholder; a null
// text for another class name.
QString tableTemplate(const char* className);

// The index page of the web pages, with "__index_item__<BR>__next_item__"
// where the links go.
QString indexPage();

// The headers of the IACS tables, with the placeholders my_Date, my_Time,
// my_AppName, my_ShipName and my_ShipBuilder; lines end with CR LF, the
// column line without one (each object line begins with its own).
QString iacsStrakeHeader();
QString iacsStiffenerHeader();
} // namespace WSP_ReportTemplates
