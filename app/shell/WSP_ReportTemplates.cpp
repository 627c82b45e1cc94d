/*
 * Supplies the fixed HTML and text frames of the reports, with placeholders left in them for the
 * caller to fill. The compact report is a bare page holding thirteen placeholders; tableTemplate
 * builds the frame for one of the five table placeholders, and that frame in turn holds a row
 * placeholder for the object rows. The class name ties the parts together: tableTemplate looks it
 * up in headers(), and buildTable looks it up in `kinds` to find the row placeholder. The index
 * page and the two IACS headers are independent of these tables. All the data is constant, so the
 * functions can be called in any order.
 */
#include "WSP_ReportTemplates.h"

#include <QStringList>
#include <cstring>
#include <vector>

namespace WSP_ReportTemplates {
namespace {
// The order here is the order of the parts in the compact report, since compactReport joins the
// list as it stands. No entry is contained in another: "__TAG_Section__" has two underscores where
// the longer names have one, so replacing it as text leaves "__TAG_Section_Moduli_Results__"
// whole.
const std::array<const char*, 13> placeholders = {"__TAG_CoverPage__",
                                                  "__TAG_BSD__",
                                                  "__TAG_Section__",
                                                  "__TAG_Section_NetGross_Results__",
                                                  "__TAG_Section_Geom_Results__",
                                                  "__TAG_Section_HGLoads_Results__",
                                                  "__TAG_Section_Moduli_Results__",
                                                  "__TAG_Section_ShipMot_Results__",
                                                  "__TAG_SM_Tech_LongStiffener_Table__",
                                                  "__TAG_SM_Tech_Strake_Table__",
                                                  "__TAG_SM_Tech_Epp_Table__",
                                                  "__TAG_SM_Tech_TransvStiffener_Table__",
                                                  "__TAG_SM_Tech_TransvSpan_Table__"};

// Each entry holds the class name, the placeholder of the whole table and that of its rows. The
// table placeholder must be spelled as in `placeholders`, or the page has no place for the table;
// the class name must be spelled as in headers().
const std::array<TableKind, 5> kinds = {{
    {"SM_Tech_LongStiffener", "__TAG_SM_Tech_LongStiffener_Table__", "__TAG_SM_Tech_LongStiffener_Row__"},
    {"SM_Tech_Strake", "__TAG_SM_Tech_Strake_Table__", "__TAG_SM_Tech_Strake_Row__"},
    {"SM_Tech_Epp", "__TAG_SM_Tech_Epp_Table__", "__TAG_SM_Tech_Epp_Row__"},
    {"SM_Tech_TransvStiffener", "__TAG_SM_Tech_TransvStiffener_Table__", "__TAG_SM_Tech_TransvStiffener_Row__"},
    {"SM_Tech_TransvSpan", "__TAG_SM_Tech_TransvSpan_Table__", "__TAG_SM_Tech_TransvSpan_Row__"},
}};

// One table header: the identification cell at both ends spans every header
// row; each row has the 9 cells between, "-" for an empty one. A cell's
// subscript follows an underscore and runs to the next blank.
struct TableHeader
{
  const char* className;
  // Read as Latin-1 and put into the page without cellText, so Greek letters and "_" subscripts
  // work in the cells but not here.
  const char* title;
  QStringList identification; // the paragraphs of the identification cell
  // Entry 0 is the left identification cell, 1 to 9 are the cells between and 10 is the right
  // identification cell.
  std::array<int, 11> widths; // per cent, both identification cells included
  std::vector<std::array<const char*, 9>> rows;
};

// The second and third header rows shared by both transverse tables. They differ from the
// longitudinal stiffeners' rows only in the fourth cell of the second row, which is empty here and
// "σ_X" there.
const std::array<const char*, 9> transvRow2 = {"w_NET,A", "w_NET,R", "-", "-", "p_S", "p_W", "lca;lco", "p.cond.", "source"};
const std::array<const char*, 9> transvRow3 = {"A_SH,NET,A", "A_SH,NET,R", "-", "-", "p_S", "p_W", "lca;lco", "p.cond.", "source"};

const std::vector<TableHeader>& headers()
{
  // Built at the first call and kept. The number of rows given for a class sets the height of its
  // identification cells: six for the longitudinal stiffeners, four for the strakes, three for the
  // transverse stiffeners.
  static const std::vector<TableHeader> all = {
      {"SM_Tech_LongStiffener",
       "Longitudinal Stiffeners",
       {"Id"},
       {5, 18, 12, 5, 10, 6, 5, 11, 15, 13, 5},
       {{"type", "h_W x t_W", "h_F x t_F", "mat, R_eH", "B_eff", "b_P x t_P", "t_C", "t_WebMIN,A", "t_WebMIN,R"},
        {"w_NET,A", "w_NET,R", "-", "σ_X", "p_S", "p_W", "lca;lco", "p.cond.", "source"},
        {"A_SH,NET,A", "A_SH,NET,R", "-", "-", "p_S", "p_W", "lca;lco", "p.cond.", "source"},
        {"rt.lat.buck", "σ_A", "σ_B", "σ_R,BUCK", "p_S", "p_W", "lca;lco", "HG.cond.", "-"},
        {"rt.tors.buck", "σ_X", "-", "σ_R,BUCK", "-", "-", "lca;lco", "HG.cond.", "κ_T"},
        {"fat. Damage", "fat. Life", "K_gh", "K_gl", "K_S", "K_f", "-", "-", "-"}}},
      {"SM_Tech_Strake",
       "Strakes",
       {"Id"},
       {4, 9, 10, 10, 9, 10, 10, 13, 13, 13, 4},
       {{"-", "-", "t_GROSS", "mat, R_eH", "B_eff", "t_C", "t_NET,HG", "t_NET,LOC", "t_MIN,R"},
        {"σ_1HG,A", "σ_1HG,R", "τ_1HG,A", "τ_1HG,R", "-", "-", "-", "-", "-"},
        {"-", "t_LOAD,R", "-", "σ_X", "p_S", "p_W", "lca;lco", "p.cond.", "source"},
        {"rt. σ_BUCK", "σ_BUCK,A", "σ_BUCK,R", "rt. τ_BUCK", "τ_BUCK,A", "τ_BUCK,R", "rt.comb.", "rt.norm.", "rt.shear"}}},
      {"SM_Tech_Epp",
       "Elementary Plate Panels",
       {"EppId", "for StrakeId"},
       {12, 12, 12, 11, 8, 5, 9, 9, 13, 10, 12},
       {{"span", "spacing", "t_GROSS", "mat, R_eH", "B_eff", "t_C", "t_NET,HG", "t_NET,LOC", "t_MIN,R"},
        {"σ_1HG,A", "σ_1HG,R", "τ_1HG,A", "τ_1HG,R", "-", "-", "-", "-", "-"},
        {"-", "t_LOAD,R", "-", "σ_X", "p_S", "p_W", "lca;lco", "p.cond.", "source"},
        {"rt. σ_BUCK", "σ_BUCK,A", "σ_BUCK,R", "-", "-", "comb.", "lca;lco", "HG.cond.", "κ_X"},
        {"rt. τ_BUCK", "τ_BUCK,A", "τ_BUCK,R", "-", "-", "comb.", "lca;lco", "HG.cond.", "κ_T"},
        {"rt.comb.", "rt.norm.", "rt.shear", "-", "-", "comb.", "lca;lco", "HG.cond.", "-"}}},
      {"SM_Tech_TransvStiffener",
       "Transverse Stiffeners",
       {"Id"},
       {5, 14, 14, 5, 9, 5, 6, 12, 14, 15, 5},
       {{"type", "h_W x t_W", "h_F x t_F", "mat, R_eH", "-", "-", "-", "t_WebMIN,A", "t_WebMIN,R"}, transvRow2, transvRow3}},
      {"SM_Tech_TransvSpan",
       "Transverse Stiffener's Spans",
       {"SpanId", "of TransvId"},
       {15, 13, 13, 5, 8, 5, 5, 11, 13, 13, 15},
       {{"type", "h_W x t_W", "h_F x t_F", "mat, R_eH", "-", "b_P x t_P", "t_C", "t_WebMIN,A", "t_WebMIN,R"}, transvRow2, transvRow3}},
  };
  return all;
}

// A header text as shown: Greek letters as entities (the file's code page
// has none), "_x" as a subscript running to the next blank, "-" empty.
QString cellText(const char* text)
{
  // Only a text that is exactly "-" counts as empty; a hyphen inside a longer text is shown. The
  // blank gives the cell content, so it keeps the height of a line.
  if (std::strcmp(text, "-") == 0)
    return "&nbsp;";
  QString in = QString::fromUtf8(text);
  // Only these three letters are turned into entities. A header text using another Greek letter
  // needs its own replacement here.
  in.replace(QString::fromUtf8("σ"), "&sigma;");
  in.replace(QString::fromUtf8("τ"), "&tau;");
  in.replace(QString::fromUtf8("κ"), "&kappa;");
  QString out;
  bool subscript = false;
  for (const QChar c : in) {
    // "h_W x t_W" becomes "h<SUB>W</SUB> x t<SUB>W</SUB>". An underscore inside an open subscript
    // is kept as a character, and commas do not end it: "A_SH,NET,R" puts "SH,NET,R" into one
    // subscript.
    if (c == '_' && !subscript) {
      out += "<SUB>";
      subscript = true;
    } else if (c == ' ' && subscript) {
      out += "</SUB> ";
      subscript = false;
    } else
      out += c;
  }
  // Closes a subscript that runs to the end of the text, as in "w_NET,A", where no blank follows.
  if (subscript)
    out += "</SUB>";
  return out;
}

QString headerCell(const QString& paragraphs, int width, int rowSpan)
{
  // Width 5 and a span of 6 give "<TD ROWSPAN=6 WIDTH=5% BGCOLOR='#cccccc'>"; the second "%" after
  // the 2 is literal. The paragraphs are appended after the arg calls, so a "%1" in them would not
  // be taken for a marker.
  QString cell =
      QString("<TD%1 WIDTH=%2% BGCOLOR='#cccccc'>").arg(rowSpan > 1 ? QString(" ROWSPAN=%1").arg(rowSpan) : QString()).arg(width);
  return cell + paragraphs + "</TD>";
}

QString paragraph(const QString& text)
{
  return "<P ALIGN=CENTER LANG='en-GB'><FONT FACE='Verdana'><FONT SIZE=3>" + text + "</FONT></FONT></P>";
}

QString buildTable(const TableHeader& header)
{
  QString identification;
  for (const QString& line : header.identification)
    identification += paragraph(line);
  const int rowCount = static_cast<int>(header.rows.size());
  QString table = "<P STYLE='margin-bottom: 0in'><FONT FACE='Tahoma, sans-serif'><FONT SIZE=4 COLOR='#198a8a'><B>" +
                  QString::fromLatin1(header.title) + "</B></FONT></FONT></P>\n";
  table += "<TABLE WIDTH=100% BORDER=1 BORDERCOLOR='#000000' CELLPADDING=0 CELLSPACING=0>\n";
  for (int r = 0; r < rowCount; ++r) {
    table += "<TR VALIGN=TOP>";
    // The identification cells are written in the first row alone and reach down over the others
    // by ROWSPAN. Later rows therefore have 9 cells of their own, and the table keeps 11 columns.
    if (r == 0)
      table += headerCell(identification, header.widths[0], rowCount);
    for (int c = 0; c < 9; ++c)
      table += headerCell(paragraph(cellText(header.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])),
                          header.widths[static_cast<std::size_t>(c) + 1], 1);
    if (r == 0)
      table += headerCell(identification, header.widths[10], rowCount);
    table += "</TR>\n";
  }
  // The row placeholder goes after the header rows and before the closing tag, so the object rows
  // put there belong to the same table. A class name not found in `kinds` would give a table with
  // no place for rows.
  for (const TableKind& kind : kinds)
    if (std::strcmp(kind.className, header.className) == 0)
      table += QString::fromLatin1(kind.rowPlaceholder) + "\n";
  return table + "</TABLE>\n";
}
} // namespace

QString compactReport()
{
  // The page declares windows-1252, so its bytes must be written in that code page, and characters
  // outside it have to be entities, as cellText makes of the Greek letters.
  QString page = "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\n"
                 "<HTML>\n<HEAD>\n"
                 "<META HTTP-EQUIV='CONTENT-TYPE' CONTENT='text/html; charset=windows-1252'>\n"
                 "<TITLE></TITLE>\n"
                 "<STYLE>\n"
                 "@page { size: 8.27in 11.69in; margin-left: 1.25in; margin-right: 1.25in; margin-top: 1in; margin-bottom: 1in }\n"
                 "P { margin-bottom: 0.08in }\n"
                 "TD P { margin-bottom: 0.08in }\n"
                 "TH P { margin-bottom: 0.08in; font-style: italic }\n"
                 "</STYLE>\n"
                 "</HEAD>\n"
                 "<BODY LANG='en-US' DIR='LTR'>\n";
  QStringList places;
  for (const char* placeholder : placeholders)
    places << QString::fromLatin1(placeholder);
  return page + places.join(' ') + "\n</BODY>\n</HTML>\n";
}

const std::array<const char*, 13>& compactPlaceholders()
{
  return placeholders;
}

const std::array<TableKind, 5>& tableKinds()
{
  return kinds;
}

QString tableTemplate(const char* className)
{
  // Compares the characters and not the pointers, so the caller may pass its own copy of the name.
  // An unknown class gives a null string.
  for (const TableHeader& header : headers())
    if (std::strcmp(header.className, className) == 0)
      return buildTable(header);
  return QString();
}

QString indexPage()
{
  // Both markers, __index_item__ and __next_item__, are still in the returned text. They stand
  // inside a paragraph, so what replaces them should be inline markup.
  return "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'> <HTML> <BODY LANG='en-US' DIR='LTR'> <P STYLE='margin-bottom: "
         "0in; font-weight: medium; text-decoration: none'> <FONT COLOR='#198a8a'><FONT FACE='Tahoma, sans-serif'><FONT SIZE=5>Index of "
         "Results</FONT></FONT></FONT></P> <P STYLE='margin-bottom: 0in'><BR> __index_item__<BR>__next_item__</P> </BODY> </HTML> ";
}

namespace {
// Every line ends with CR LF like the object lines, which bring their own
// line break in front; the column line therefore ends without one.
QString iacsHeader(const char* title, const char* columns)
{
  // The my_ names are the ones buildIacsText fills through the composer and must be spelled the
  // same there. "Date" and "Time" take two tabs and "Application" one, so that with tab stops
  // every 8 characters all three colons stand in column 16.
  const QString rule(36, '-');
  return QString("Date\t\t: my_Date\r\n"
                 "Time\t\t: my_Time\r\n"
                 "Application\t: my_AppName\r\n"
                 "my_ShipName\r\n"
                 "my_ShipBuilder\r\n"
                 "\r\n") +
         rule + "\r\n" + title + "\r\n" + rule + "\r\n" + columns;
}
} // namespace

QString iacsStrakeHeader()
{
  // A double tab leaves an unnamed column after the heading, so "Scant.Net" stands over columns 4
  // and 5 and "Notes" is column 14. The object lines must have the same number of tabs to stay
  // under their headings.
  return iacsHeader("Longitudinal Plating",
                    "Item\tItem Description\tMaterial\tScant.Net\t\tReq.Net\t\tBasis\tReference\tRenewal\t\tCor.Add.\t\tNotes");
}

QString iacsStiffenerHeader()
{
  // Counted the same way, this table has 17 columns: "Net W Act" stands over 4 and 5, "Net ASh
  // Act" over 9 and 10, and "Notes" is the last.
  return iacsHeader("Longitudinal Stiffeners", "Item\tItem Description\tMaterial\tNet W Act\t\tNet W Rq\t\tBasis W\tNet ASh Act\t\tNet "
                                               "ASh Rq\t\tBasis ASh\tReference\tRenewal (web)\tRenewal (flange)\tNotes");
}
} // namespace WSP_ReportTemplates
