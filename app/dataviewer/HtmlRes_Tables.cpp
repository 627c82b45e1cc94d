/*
 * Builds the HTML of the result tables from the inside out: a cell function makes one TH or TD
 * element, tr() wraps joined cells into a row and table() wraps joined rows. The functions keep no
 * state and return plain strings, so callers concatenate them in display order.
 */
#include "HtmlRes_Tables.h"

#include "HtmlRes_Frame.h"

namespace HtmlRes_Tables {

namespace {
QString cell(const char* tag, const char* color, const QString& text, int colspan, int rowspan)
{
  QString attributes = QString(" BGCOLOR=\"%1\"").arg(color);
  // A span of 1 is HTML's default, so the attribute is left out.
  if (colspan > 1)
    attributes += QString(" COLSPAN=%1").arg(colspan);
  if (rowspan > 1)
    attributes += QString(" ROWSPAN=%1").arg(rowspan);
  // The three-argument arg() replaces all markers in one pass, so a "%2" inside the cell's text
  // stays as it is.
  return QString("<%1%2>%3</%1>").arg(tag, attributes, HtmlRes::cellText(text));
}
} // namespace

QString table(const QString& rows)
{
  return "<TABLE WIDTH=100% BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0>\n" + rows + "</TABLE>\n";
}

QString titleRow(const QString& text, int span)
{
  return tr(cell("TH", "#cccccc", "<B>" + text + "</B>", span, 1));
}

QString th(const QString& text, int colspan, int rowspan)
{
  return cell("TH", "#cccccc", text, colspan, rowspan);
}

QString label(const QString& text, int colspan, int rowspan)
{
  return cell("TD", "#e6e6e6", text, colspan, rowspan);
}

QString value(const QString& text, int colspan)
{
  return cell("TD", "#ffffff", text, colspan, 1);
}

QString tr(const QString& cells)
{
  return "<TR>" + cells + "</TR>\n";
}

} // namespace HtmlRes_Tables
