// The compartments chapter: six tables of what the compartment records hold,
// as stored; nothing is computed here.

#include "report/MPrintData_Compartments.h"

#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FM_ResKesp.h"
#include "MCCComp.h"
#include "Mgeneral.h"
#include "PrintUtilities.h"

#include <QRadioButton>

#include <algorithm>

using namespace PrintUtilities;

namespace {
// Tab n of a table, numbered from 1.
int compartmentTab(const std::vector<int>& tabs, int n)
{
  // n must lie between 1 and tabs.size(), as the subscript is not checked; tab 1 is stored at
  // index 0.
  return tabs[static_cast<std::size_t>(n - 1)];
}

// Several cells are placed on one line, so a row or heading line stays open until this call closes
// it.
void endCompartmentLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

// The smaller of the stored count and the last index the list holds, so that the loops never read
// past the vector: a count of 5 over a list ending at entry 3 gives 3.
int compartmentCount(const SectionRecord& section)
{
  return std::min<int>(section.NComp, SuiteList::upperBound(section.Compartments));
}

// i runs from 1 to compartmentCount; entry 0 is not a compartment, and nothing here checks the
// range.
const CompartmentRecord& compartmentAt(const SectionRecord& section, int i)
{
  return section.Compartments[static_cast<std::size_t>(i)];
}

QString compartmentText(const std::string& value)
{
  return QString::fromStdString(value);
}

// A name prints as typed: its "_", "^" and "~" are no rich-text markers.
QString plainCompartmentName(const std::string& name)
{
  QString escaped;
  for (const QChar c : QString::fromStdString(name)) {
    // A marker is written twice to print once as itself: "HOLD_2" becomes "HOLD__2". The headings
    // below use single markers on purpose and must not pass through here.
    if (c == u'_' || c == u'^' || c == u'~')
      escaped += c;
    escaped += c;
  }
  return escaped;
}

using CompartmentHeader = void (*)(PrintTarget&, const std::vector<int>&, double);

// The frame every table of the chapter shares: the start height, the
// page-break test for its opening lines, its title over its width and its
// heading block; then each compartment's rows, followed by the page-break
// test that repeats the heading block on a new page; a closing rule and an
// empty line.
template <class Row>
void printCompartmentTable(PrintTarget& target, MPrintData::ReportContext& context, MPrintData::StartHeight start, const std::vector<int>& tabs,
                int openingLines, const QString& title, CompartmentHeader header, Row row)
{
  // Set before the page-break test, so that the test measures from the requested height. Without a
  // start the table goes on from the present position.
  if (start)
    target.CurrentY = *start;
  // One width serves the title, the heading block, the rows that need it and the closing rule, so
  // they all end at the same place.
  const double width = LastTabX(target, tabs);
  CheckPageBreak(target, context.settings, openingLines);
  PrintTitle(target, title, width);
  header(target, tabs, width);
  const int count = compartmentCount(context.section);
  for (int i = 1; i <= count; ++i) {
    // A row leaves its last line open, because the call after it closes that line. This lets a row
    // return early, and a row of two lines ends only its first one itself.
    row(i, compartmentAt(context.section, i), width);
    endCompartmentLine(target);
    // Tested between compartments, after the line is closed, so the lines of one compartment are
    // not split by this test. A true result means a new page has begun and needs the heading block
    // again.
    if (CheckPageBreak(target, context.settings, 0))
      header(target, tabs, width);
  }
  PrintRule(target, width);
  endCompartmentLine(target);
}

// In each of these tables tab 1 is the right edge of the "n°" column and the last tab, 102, is the
// right edge of the table. Headings and rows both address the tabs by number, so inserting one
// shifts the numbers used in both. Some headings also use fixed positions worked out from these
// values.
const std::vector<int> CompartmentListTabs{5, 7, 40, 80, 102};
const std::vector<int> CompartmentDimensionTabs{5, 10, 20, 30, 42, 52, 62, 74, 84, 94, 102};
const std::vector<int> CompartmentHighestPointTabs{5, 10, 20, 34, 46, 62, 72, 88, 98, 102};
const std::vector<int> CompartmentLoadingTabs{5, 7, 37, 47, 57, 67, 77, 87, 97, 102};
const std::vector<int> CompartmentRequestTabs{5, 13, 25, 34, 41, 48, 52, 102};
const std::vector<int> CompartmentFreeSurfaceTabs{5, 10, 30, 45, 55, 73, 91, 102};
} // namespace

namespace MPrintData {

// The tables follow one another down the page: no start height is passed, so each begins where the
// one before left the print position. Cancelling is tested once, before the first table.
void PrintCompartments(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  // Tested here because the tables do not test it themselves: with no compartments each would
  // print its title and headings over no rows.
  if (compartmentCount(context.section) < 1) {
    PrintTitle(target, compartmentText(DLL_GrKesp::GetResString(3638)));
    return;
  }
  PrintCompartmentList(target, context);
  PrintCompartmentDimensions(target, context);
  PrintCompartmentHighestPoints(target, context);
  PrintCompartmentLoading(target, context);
  PrintDynamicPressureRequest(target, context);
  PrintFreeSurfaces(target, context);
}

// Two heading lines match the two lines of each row: "Type" stands under "Main destination" in the
// same column.
void PrintCompartmentListHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, compartmentTab(tabs, 1), "n°");
  PrintCellLeft(target, compartmentTab(tabs, 2), "Name");
  PrintCellLeft(target, compartmentTab(tabs, 3), "Node Circuit");
  PrintCellLeft(target, compartmentTab(tabs, 4), "Main destination");
  endCompartmentLine(target);
  PrintCellLeft(target, compartmentTab(tabs, 4), "Type");
  endCompartmentLine(target);
  PrintRule(target, width);
}

void PrintCompartmentList(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const SectionRecord& section = context.section;
  // Two lines for each compartment and six more for the title and heading block: 4 compartments
  // ask for 14 lines.
  const int lines = (compartmentCount(section) + 3) * 2;
  printCompartmentTable(target, context, start, CompartmentListTabs, lines, compartmentText(ChapterTitle(ChapterCompartments)), PrintCompartmentListHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, compartmentTab(CompartmentListTabs, 1), i);
               PrintCellLeft(target, compartmentTab(CompartmentListTabs, 2), plainCompartmentName(c.Name));
               PrintCellLeft(target, compartmentTab(CompartmentListTabs, 3), compartmentText(Mgeneral::NodeListText(section, c)));
               PrintCellLeft(target, compartmentTab(CompartmentListTabs, 4), compartmentText(FIke2::MainDestinationText(c.MainDest)));
               // Closes the first line only; the type goes below the destination, and
               // printCompartmentTable closes that second line.
               endCompartmentLine(target);
               PrintCellLeft(target, compartmentTab(CompartmentListTabs, 4), compartmentText(FIke2::CompartmentTypeText(c.Type)));
             });
}

void PrintCompartmentDimensionsHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, compartmentTab(tabs, 1), "n°");
  // In the order of the entries array in PrintCompartmentDimensions; change the two together. The
  // underscores are markers here, each acting on the letter after it.
  const char* const headings[] = {"Len.", "Breadth", "Height", "X_s_t_a_r_t", "X_G", "Y_G", "Z_G", "Z_m_i_n", "Z_t_o_p"};
  // Heading k stands at tab k + 2, since tab 1 holds the number: "Len." at tab 2, "Z_t_o_p" at tab
  // 10.
  for (int k = 0; k < 9; ++k)
    PrintCellCentered(target, compartmentTab(tabs, k + 2), headings[k]);
  endCompartmentLine(target);
  // Midway between tabs 5 and 6 (42 and 52), so that it serves both X columns; 89 likewise lies
  // midway between tabs 9 and 10 (84 and 94). Both must follow if those tabs move.
  PrintCellCentered(target, 47, "from APP");
  PrintCellCentered(target, 89, "/BL");
  endCompartmentLine(target);
  PrintRule(target, width);
}

void PrintCompartmentDimensions(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 4;
  printCompartmentTable(target, context, start, CompartmentDimensionTabs, lines, compartmentText(DLL_GrKesp::GetResString(3637)), PrintCompartmentDimensionsHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, compartmentTab(CompartmentDimensionTabs, 1), i);
               // Length, breadth, height, start and X_G as entered; the
               // centre's Y and Z and the heights may be computed ones.
               const int entries[] = {1, 3, 10, 19, 5, 6, 7, 8, 9};
               // Column k takes its value from VcoG[entries[k]]: k = 3, the start, reads VcoG[19]
               // and prints at tab 5. From k = 5 on, VcoG[6] to VcoG[9] are passed as computed
               // when UseCalcYZ is set; the first five columns never are.
               for (int k = 0; k < 9; ++k) {
                 const bool computed = k >= 5 && c.UseCalcYZ != 0;
                 PrintCellNumber(target, compartmentTab(CompartmentDimensionTabs, k + 2), c.VcoG[static_cast<std::size_t>(entries[k])], "", computed);
               }
             });
}

void PrintCompartmentHighestPointsHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, compartmentTab(tabs, 1), "n°");
  // Each case spans four value columns: 27 is the middle of tabs 3 and 4 (20 and 34), 80 that of
  // tabs 7 and 8 (72 and 88).
  PrintCellCentered(target, 27, "case 'c'");
  PrintCellCentered(target, 80, "case 'd'");
  endCompartmentLine(target);
  // Each sign heads a pair of columns, at about the middle of its two tabs: 15 lies between 10 and
  // 20, 40 between 34 and 46.
  PrintCellCentered(target, 15, "a_T_Y (+)");
  PrintCellCentered(target, 40, "a_T_Y (-)");
  PrintCellCentered(target, 67, "a_T_Y (+)");
  PrintCellCentered(target, 93, "a_T_Y (-)");
  endCompartmentLine(target);
  // The two captions alternate, 271 at even tabs and 272 at odd ones, so each pair shows both.
  for (int k = 2; k <= 9; ++k)
    PrintCellCentered(target, compartmentTab(tabs, k), compartmentText(DLL_GrKesp::GetResString(k % 2 == 0 ? 271 : 272)));
  endCompartmentLine(target);
  PrintRule(target, width);
}

void PrintCompartmentHighestPoints(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 5;
  printCompartmentTable(target, context, start, CompartmentHighestPointTabs, lines, compartmentText(DLL_GrKesp::GetResString(3751)),
             PrintCompartmentHighestPointsHeader, [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, compartmentTab(CompartmentHighestPointTabs, 1), i);
               // One text replaces the eight values when this flag is set. The early return is
               // enough, as the caller closes the line.
               if (c.UseCalcRoll != 0) {
                 PrintCellLeft(target, compartmentTab(CompartmentHighestPointTabs, 2), compartmentText(DLL_GrKesp::GetResString(3752)));
                 return;
               }
               // Tab k shows VcoG[k + 9], so tabs 2 to 9 show VcoG[11] to VcoG[18]. These lie
               // between the height (10) and the start (19) of the dimensions table.
               for (int k = 2; k <= 9; ++k)
                 PrintCellNumber(target, compartmentTab(CompartmentHighestPointTabs, k), c.VcoG[static_cast<std::size_t>(k + 9)]);
             });
}

void PrintCompartmentLoadingHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, compartmentTab(tabs, 1), "n°");
  PrintCellLeft(target, compartmentTab(tabs, 2), "Type");
  const char* const first[] = {"Load test", "Air", "Density", "Setting", "Load", "Density", "Friction"};
  // first[k] and second[k] are read downwards as one heading at tab k + 3: k = 0 gives "Load test"
  // over "Height" at tab 3. The arrays must keep the same length and order.
  for (int k = 0; k < 7; ++k)
    PrintCellCentered(target, compartmentTab(tabs, k + 3), first[k]);
  endCompartmentLine(target);
  const char* const second[] = {"Height", "pipe", "liquid", "press.", "in hold", "Bulk", "angle"};
  for (int k = 0; k < 7; ++k)
    PrintCellCentered(target, compartmentTab(tabs, k + 3), second[k]);
  endCompartmentLine(target);
  // The third line holds mostly units. Tab 5, the liquid density, has none, and "/spoil" at tab 8
  // carries on the bulk density heading.
  PrintCellCentered(target, compartmentTab(tabs, 3), "(m/BL)");
  PrintCellCentered(target, compartmentTab(tabs, 4), "(m/BL)");
  PrintCellCentered(target, compartmentTab(tabs, 6), "(bar)");
  PrintCellCentered(target, compartmentTab(tabs, 7), "(t)");
  PrintCellCentered(target, compartmentTab(tabs, 8), "/spoil");
  PrintCellCentered(target, compartmentTab(tabs, 9), " deg");
  endCompartmentLine(target);
  PrintRule(target, width);
}

void PrintCompartmentLoading(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 5;
  printCompartmentTable(target, context, start, CompartmentLoadingTabs, lines, compartmentText(DLL_GrKesp::GetResString(3636)), PrintCompartmentLoadingHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, compartmentTab(CompartmentLoadingTabs, 1), i);
               PrintCellLeft(target, compartmentTab(CompartmentLoadingTabs, 2), compartmentText(MCCComp::CargoTypeName(c.VloaT)));
               // Below 1 only the type's name is printed and the seven value columns stay blank.
               if (c.VloaT < 1)
                 return;
               // Tab k + 2 shows Vload[k]: Vload[1] is the load test height at tab 3, Vload[7] the
               // friction angle at tab 9.
               for (int k = 1; k <= 7; ++k)
                 PrintCellNumber(target, compartmentTab(CompartmentLoadingTabs, k + 2), c.Vload[static_cast<std::size_t>(k)]);
             });
}

void PrintDynamicPressureRequestHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  // The column lines enclose the three pressure columns: with the present tabs they stand at 31,
  // left of "roll" at 34, and at 51, right of "pitch" at 48. They are drawn again on each heading
  // line.
  const int before = compartmentTab(tabs, 4) - 3, after = compartmentTab(tabs, 6) + 3;
  PrintRule(target, width);
  PrintCellRight(target, compartmentTab(tabs, 1), "n°");
  PrintCellCentered(target, compartmentTab(tabs, 2), "Effective");
  PrintCellCentered(target, compartmentTab(tabs, 3), "Effective");
  DrawColumnLine(target, before);
  PrintCellCentered(target, compartmentTab(tabs, 5), "Dynamic pressure");
  DrawColumnLine(target, after);
  PrintCellLeft(target, compartmentTab(tabs, 7) + 5, "Tank geometry");
  endCompartmentLine(target);
  PrintCellCentered(target, compartmentTab(tabs, 2), "length");
  PrintCellCentered(target, compartmentTab(tabs, 3), "breadth");
  DrawColumnLine(target, before);
  PrintCellCentered(target, compartmentTab(tabs, 5), "due to");
  DrawColumnLine(target, after);
  endCompartmentLine(target);
  PrintCellCentered(target, compartmentTab(tabs, 2), "(m)");
  PrintCellCentered(target, compartmentTab(tabs, 3), "(m)");
  DrawColumnLine(target, before);
  // The rows fill these columns in the same order, which is not the stored order of the flags.
  PrintCellCentered(target, compartmentTab(tabs, 4), "roll");
  PrintCellCentered(target, compartmentTab(tabs, 5), "sway");
  PrintCellCentered(target, compartmentTab(tabs, 6), "pitch");
  DrawColumnLine(target, after);
  endCompartmentLine(target);
  PrintRule(target, width);
}

void PrintDynamicPressureRequest(PrintTarget& target, ReportContext& context, StartHeight start)
{
  // The tank-geometry texts are the captions of the resonance dialog's
  // options, from a hidden instance of it.
  const FM_ResKesp dialog{CompartmentEditing{}};
  auto caption = [](const QRadioButton* option) { return option->text(); };
  auto yesNo = [](std::int16_t flag) { return flag != 0 ? "Yes" : "No"; };
  // A fixed 8 lines, whatever the number of compartments: the table may begin low on a page and go
  // on over the next.
  printCompartmentTable(target, context, start, CompartmentRequestTabs, 8,
             "Request for calculation of dynamic pressure (no restrictions on the filling level)", PrintDynamicPressureRequestHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, compartmentTab(CompartmentRequestTabs, 1), i);
               // The effective length and breadth are VcoG[2] and VcoG[4]; the dimensions table
               // shows VcoG[1] and VcoG[3] instead.
               PrintCellNumber(target, compartmentTab(CompartmentRequestTabs, 2), c.VcoG[2]);
               PrintCellNumber(target, compartmentTab(CompartmentRequestTabs, 3), c.VcoG[4]);
               // The requests are stored pitch, roll, sway.
               PrintCellCentered(target, compartmentTab(CompartmentRequestTabs, 4), yesNo(c.LoadFlag[2]));
               PrintCellCentered(target, compartmentTab(CompartmentRequestTabs, 5), yesNo(c.LoadFlag[3]));
               PrintCellCentered(target, compartmentTab(CompartmentRequestTabs, 6), yesNo(c.LoadFlag[1]));
               // A flag that is not zero picks option 0, zero picks option 1. The same rule gives
               // the transverse text on the second line from LoadFlag5.
               PrintCellLeft(target, compartmentTab(CompartmentRequestTabs, 7), caption(dialog.OP_LongiSmooth[c.LoadFlag4 != 0 ? 0 : 1]));
               endCompartmentLine(target);
               PrintCellLeft(target, compartmentTab(CompartmentRequestTabs, 7), caption(dialog.OP_TransSmooth[c.LoadFlag5 != 0 ? 0 : 1]));
             });
}

void PrintFreeSurfacesHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellLeft(target, 8, "Compartment");
  // The line at 38 separates the name, which starts at tab 2, from the level's number at tab 4;
  // tab 3 holds no cell.
  DrawColumnLine(target, 38);
  PrintCellCentered(target, compartmentTab(tabs, 4), "n°");
  PrintCellCentered(target, compartmentTab(tabs, 5), "Filling level");
  // Midway between tabs 6 and 7 (73 and 91), over both the length and the breadth.
  PrintCellCentered(target, 82, "Free surface");
  endCompartmentLine(target);
  PrintCellRight(target, compartmentTab(tabs, 1), "n°");
  PrintCellLeft(target, compartmentTab(tabs, 2), "Name");
  DrawColumnLine(target, 38);
  PrintCellCentered(target, compartmentTab(tabs, 5), "(m)");
  PrintCellCentered(target, compartmentTab(tabs, 6), "length (m)");
  PrintCellCentered(target, compartmentTab(tabs, 7), "breadth (m)");
  endCompartmentLine(target);
  PrintRule(target, width);
}

void PrintFreeSurfaces(PrintTarget& target, ReportContext& context, StartHeight start)
{
  // Counts one line for each compartment. Further filling levels take lines that are not in this
  // figure, which is why the row tests for a page break itself.
  const int lines = compartmentCount(context.section) + 5;
  printCompartmentTable(target, context, start, CompartmentFreeSurfaceTabs, lines, "Free surface dimensions for evaluation of risk of resonance",
             PrintFreeSurfacesHeader, [&](int i, const CompartmentRecord& c, double width) {
               PrintCellRight(target, compartmentTab(CompartmentFreeSurfaceTabs, 1), i);
               PrintCellLeft(target, compartmentTab(CompartmentFreeSurfaceTabs, 2), plainCompartmentName(c.Name));
               // The compartment still gets its line, with this word in place of a level number.
               if (c.Levels.empty()) {
                 PrintCellLeft(target, compartmentTab(CompartmentFreeSurfaceTabs, 4), "nothing");
                 return;
               }
               // Entry 1 on the compartment's line, each further one on a
               // line of its own: its first cell lies left of the last.
               for (int j = 1; j <= SuiteList::upperBound(c.Levels); ++j) {
                 const FillingLevelRecord& level = c.Levels[static_cast<std::size_t>(j)];
                 // Moving back from tab 7 to tab 4 is what starts the next level's line, so this
                 // cell must stay first and the breadth last.
                 PrintCellRight(target, compartmentTab(CompartmentFreeSurfaceTabs, 4), j);
                 PrintCellNumber(target, compartmentTab(CompartmentFreeSurfaceTabs, 5), level.Level);
                 PrintCellNumber(target, compartmentTab(CompartmentFreeSurfaceTabs, 6), level.FreeLength);
                 PrintCellNumber(target, compartmentTab(CompartmentFreeSurfaceTabs, 7), level.FreeBreadth);
                 // Tested after each level, because one compartment's levels may run past the
                 // page. Only the heading block is repeated: the levels that follow stand without
                 // the compartment's number and name.
                 if (CheckPageBreak(target, context.settings, 0))
                   PrintFreeSurfacesHeader(target, CompartmentFreeSurfaceTabs, width);
               }
             });
}

} // namespace MPrintData
