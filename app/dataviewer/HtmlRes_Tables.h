#pragma once
// Cells and rows of the result tables, in the style of the data tables:
// header and title cells on grey, labels and units on light grey, values on
// white, Tahoma size 3, an empty cell a non-breaking space.
#include <QString>

namespace HtmlRes_Tables {

QString table(const QString& rows);
// A title row over the whole width.
QString titleRow(const QString& text, int span);
// A header cell on grey.
QString th(const QString& text, int colspan = 1, int rowspan = 1);
// A label or unit cell on light grey.
QString label(const QString& text, int colspan = 1, int rowspan = 1);
// A value cell on white.
QString value(const QString& text, int colspan = 1);
// A row of cells.
QString tr(const QString& cells);

} // namespace HtmlRes_Tables
