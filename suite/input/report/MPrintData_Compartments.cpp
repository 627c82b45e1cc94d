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
int tab(const std::vector<int>& tabs, int n)
{
  return tabs[static_cast<std::size_t>(n - 1)];
}

void endLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

int compartmentCount(const SectionRecord& section)
{
  return std::min<int>(section.NComp, SuiteList::upperBound(section.Compartments));
}

const CompartmentRecord& compartmentAt(const SectionRecord& section, int i)
{
  return section.Compartments[static_cast<std::size_t>(i)];
}

QString text(const std::string& value)
{
  return QString::fromStdString(value);
}

// A name prints as typed: its "_", "^" and "~" are no rich-text markers.
QString plainName(const std::string& name)
{
  QString escaped;
  for (const QChar c : QString::fromStdString(name)) {
    if (c == u'_' || c == u'^' || c == u'~')
      escaped += c;
    escaped += c;
  }
  return escaped;
}

using Header = void (*)(PrintTarget&, const std::vector<int>&, double);

// The frame every table of the chapter shares: the start height, the
// page-break test for its opening lines, its title over its width and its
// heading block; then each compartment's rows, followed by the page-break
// test that repeats the heading block on a new page; a closing rule and an
// empty line.
template <class Row>
void printTable(PrintTarget& target, MPrintData::ReportContext& context, MPrintData::StartHeight start, const std::vector<int>& tabs,
                int openingLines, const QString& title, Header header, Row row)
{
  if (start)
    target.CurrentY = *start;
  const double width = LastTabX(target, tabs);
  CheckPageBreak(target, context.settings, openingLines);
  PrintTitle(target, title, width);
  header(target, tabs, width);
  const int count = compartmentCount(context.section);
  for (int i = 1; i <= count; ++i) {
    row(i, compartmentAt(context.section, i), width);
    endLine(target);
    if (CheckPageBreak(target, context.settings, 0))
      header(target, tabs, width);
  }
  PrintRule(target, width);
  endLine(target);
}

const std::vector<int> ListTabs{5, 7, 40, 80, 102};
const std::vector<int> DimensionTabs{5, 10, 20, 30, 42, 52, 62, 74, 84, 94, 102};
const std::vector<int> HighestPointTabs{5, 10, 20, 34, 46, 62, 72, 88, 98, 102};
const std::vector<int> LoadingTabs{5, 7, 37, 47, 57, 67, 77, 87, 97, 102};
const std::vector<int> RequestTabs{5, 13, 25, 34, 41, 48, 52, 102};
const std::vector<int> FreeSurfaceTabs{5, 10, 30, 45, 55, 73, 91, 102};
} // namespace

namespace MPrintData {

void PrintCompartments(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  if (compartmentCount(context.section) < 1) {
    PrintTitle(target, text(DLL_GrKesp::GetResString(3638)));
    return;
  }
  PrintCompartmentList(target, context);
  PrintCompartmentDimensions(target, context);
  PrintCompartmentHighestPoints(target, context);
  PrintCompartmentLoading(target, context);
  PrintDynamicPressureRequest(target, context);
  PrintFreeSurfaces(target, context);
}

void PrintCompartmentListHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, tab(tabs, 1), "n°");
  PrintCellLeft(target, tab(tabs, 2), "Name");
  PrintCellLeft(target, tab(tabs, 3), "Node Circuit");
  PrintCellLeft(target, tab(tabs, 4), "Main destination");
  endLine(target);
  PrintCellLeft(target, tab(tabs, 4), "Type");
  endLine(target);
  PrintRule(target, width);
}

void PrintCompartmentList(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const SectionRecord& section = context.section;
  const int lines = (compartmentCount(section) + 3) * 2;
  printTable(target, context, start, ListTabs, lines, text(ChapterTitle(ChapterCompartments)), PrintCompartmentListHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, tab(ListTabs, 1), i);
               PrintCellLeft(target, tab(ListTabs, 2), plainName(c.Name));
               PrintCellLeft(target, tab(ListTabs, 3), text(Mgeneral::NodeListText(section, c)));
               PrintCellLeft(target, tab(ListTabs, 4), text(FIke2::MainDestinationText(c.MainDest)));
               endLine(target);
               PrintCellLeft(target, tab(ListTabs, 4), text(FIke2::CompartmentTypeText(c.Type)));
             });
}

void PrintCompartmentDimensionsHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, tab(tabs, 1), "n°");
  const char* const headings[] = {"Len.", "Breadth", "Height", "X_s_t_a_r_t", "X_G", "Y_G", "Z_G", "Z_m_i_n", "Z_t_o_p"};
  for (int k = 0; k < 9; ++k)
    PrintCellCentered(target, tab(tabs, k + 2), headings[k]);
  endLine(target);
  PrintCellCentered(target, 47, "from APP");
  PrintCellCentered(target, 89, "/BL");
  endLine(target);
  PrintRule(target, width);
}

void PrintCompartmentDimensions(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 4;
  printTable(target, context, start, DimensionTabs, lines, text(DLL_GrKesp::GetResString(3637)), PrintCompartmentDimensionsHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, tab(DimensionTabs, 1), i);
               // Length, breadth, height, start and X_G as entered; the
               // centre's Y and Z and the heights may be computed ones.
               const int entries[] = {1, 3, 10, 19, 5, 6, 7, 8, 9};
               for (int k = 0; k < 9; ++k) {
                 const bool computed = k >= 5 && c.UseCalcYZ != 0;
                 PrintCellNumber(target, tab(DimensionTabs, k + 2), c.VcoG[static_cast<std::size_t>(entries[k])], "", computed);
               }
             });
}

void PrintCompartmentHighestPointsHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, tab(tabs, 1), "n°");
  PrintCellCentered(target, 27, "case 'c'");
  PrintCellCentered(target, 80, "case 'd'");
  endLine(target);
  PrintCellCentered(target, 15, "a_T_Y (+)");
  PrintCellCentered(target, 40, "a_T_Y (-)");
  PrintCellCentered(target, 67, "a_T_Y (+)");
  PrintCellCentered(target, 93, "a_T_Y (-)");
  endLine(target);
  for (int k = 2; k <= 9; ++k)
    PrintCellCentered(target, tab(tabs, k), text(DLL_GrKesp::GetResString(k % 2 == 0 ? 271 : 272)));
  endLine(target);
  PrintRule(target, width);
}

void PrintCompartmentHighestPoints(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 5;
  printTable(target, context, start, HighestPointTabs, lines, text(DLL_GrKesp::GetResString(3751)),
             PrintCompartmentHighestPointsHeader, [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, tab(HighestPointTabs, 1), i);
               if (c.UseCalcRoll != 0) {
                 PrintCellLeft(target, tab(HighestPointTabs, 2), text(DLL_GrKesp::GetResString(3752)));
                 return;
               }
               for (int k = 2; k <= 9; ++k)
                 PrintCellNumber(target, tab(HighestPointTabs, k), c.VcoG[static_cast<std::size_t>(k + 9)]);
             });
}

void PrintCompartmentLoadingHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, tab(tabs, 1), "n°");
  PrintCellLeft(target, tab(tabs, 2), "Type");
  const char* const first[] = {"Load test", "Air", "Density", "Setting", "Load", "Density", "Friction"};
  for (int k = 0; k < 7; ++k)
    PrintCellCentered(target, tab(tabs, k + 3), first[k]);
  endLine(target);
  const char* const second[] = {"Height", "pipe", "liquid", "press.", "in hold", "Bulk", "angle"};
  for (int k = 0; k < 7; ++k)
    PrintCellCentered(target, tab(tabs, k + 3), second[k]);
  endLine(target);
  PrintCellCentered(target, tab(tabs, 3), "(m/BL)");
  PrintCellCentered(target, tab(tabs, 4), "(m/BL)");
  PrintCellCentered(target, tab(tabs, 6), "(bar)");
  PrintCellCentered(target, tab(tabs, 7), "(t)");
  PrintCellCentered(target, tab(tabs, 8), "/spoil");
  PrintCellCentered(target, tab(tabs, 9), " deg");
  endLine(target);
  PrintRule(target, width);
}

void PrintCompartmentLoading(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 5;
  printTable(target, context, start, LoadingTabs, lines, text(DLL_GrKesp::GetResString(3636)), PrintCompartmentLoadingHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, tab(LoadingTabs, 1), i);
               PrintCellLeft(target, tab(LoadingTabs, 2), text(MCCComp::CargoTypeName(c.VloaT)));
               if (c.VloaT < 1)
                 return;
               for (int k = 1; k <= 7; ++k)
                 PrintCellNumber(target, tab(LoadingTabs, k + 2), c.Vload[static_cast<std::size_t>(k)]);
             });
}

void PrintDynamicPressureRequestHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  const int before = tab(tabs, 4) - 3, after = tab(tabs, 6) + 3;
  PrintRule(target, width);
  PrintCellRight(target, tab(tabs, 1), "n°");
  PrintCellCentered(target, tab(tabs, 2), "Effective");
  PrintCellCentered(target, tab(tabs, 3), "Effective");
  DrawColumnLine(target, before);
  PrintCellCentered(target, tab(tabs, 5), "Dynamic pressure");
  DrawColumnLine(target, after);
  PrintCellLeft(target, tab(tabs, 7) + 5, "Tank geometry");
  endLine(target);
  PrintCellCentered(target, tab(tabs, 2), "length");
  PrintCellCentered(target, tab(tabs, 3), "breadth");
  DrawColumnLine(target, before);
  PrintCellCentered(target, tab(tabs, 5), "due to");
  DrawColumnLine(target, after);
  endLine(target);
  PrintCellCentered(target, tab(tabs, 2), "(m)");
  PrintCellCentered(target, tab(tabs, 3), "(m)");
  DrawColumnLine(target, before);
  PrintCellCentered(target, tab(tabs, 4), "roll");
  PrintCellCentered(target, tab(tabs, 5), "sway");
  PrintCellCentered(target, tab(tabs, 6), "pitch");
  DrawColumnLine(target, after);
  endLine(target);
  PrintRule(target, width);
}

void PrintDynamicPressureRequest(PrintTarget& target, ReportContext& context, StartHeight start)
{
  // The tank-geometry texts are the captions of the resonance dialog's
  // options, from a hidden instance of it.
  const FM_ResKesp dialog{CompartmentEditing{}};
  auto caption = [](const QRadioButton* option) { return option->text(); };
  auto yesNo = [](std::int16_t flag) { return flag != 0 ? "Yes" : "No"; };
  printTable(target, context, start, RequestTabs, 8,
             "Request for calculation of dynamic pressure (no restrictions on the filling level)", PrintDynamicPressureRequestHeader,
             [&](int i, const CompartmentRecord& c, double) {
               PrintCellRight(target, tab(RequestTabs, 1), i);
               PrintCellNumber(target, tab(RequestTabs, 2), c.VcoG[2]);
               PrintCellNumber(target, tab(RequestTabs, 3), c.VcoG[4]);
               // The requests are stored pitch, roll, sway.
               PrintCellCentered(target, tab(RequestTabs, 4), yesNo(c.LoadFlag[2]));
               PrintCellCentered(target, tab(RequestTabs, 5), yesNo(c.LoadFlag[3]));
               PrintCellCentered(target, tab(RequestTabs, 6), yesNo(c.LoadFlag[1]));
               PrintCellLeft(target, tab(RequestTabs, 7), caption(dialog.OP_LongiSmooth[c.LoadFlag4 != 0 ? 0 : 1]));
               endLine(target);
               PrintCellLeft(target, tab(RequestTabs, 7), caption(dialog.OP_TransSmooth[c.LoadFlag5 != 0 ? 0 : 1]));
             });
}

void PrintFreeSurfacesHeader(PrintTarget& target, const std::vector<int>& tabs, double width)
{
  PrintRule(target, width);
  PrintCellLeft(target, 8, "Compartment");
  DrawColumnLine(target, 38);
  PrintCellCentered(target, tab(tabs, 4), "n°");
  PrintCellCentered(target, tab(tabs, 5), "Filling level");
  PrintCellCentered(target, 82, "Free surface");
  endLine(target);
  PrintCellRight(target, tab(tabs, 1), "n°");
  PrintCellLeft(target, tab(tabs, 2), "Name");
  DrawColumnLine(target, 38);
  PrintCellCentered(target, tab(tabs, 5), "(m)");
  PrintCellCentered(target, tab(tabs, 6), "length (m)");
  PrintCellCentered(target, tab(tabs, 7), "breadth (m)");
  endLine(target);
  PrintRule(target, width);
}

void PrintFreeSurfaces(PrintTarget& target, ReportContext& context, StartHeight start)
{
  const int lines = compartmentCount(context.section) + 5;
  printTable(target, context, start, FreeSurfaceTabs, lines, "Free surface dimensions for evaluation of risk of resonance",
             PrintFreeSurfacesHeader, [&](int i, const CompartmentRecord& c, double width) {
               PrintCellRight(target, tab(FreeSurfaceTabs, 1), i);
               PrintCellLeft(target, tab(FreeSurfaceTabs, 2), plainName(c.Name));
               if (c.Levels.empty()) {
                 PrintCellLeft(target, tab(FreeSurfaceTabs, 4), "nothing");
                 return;
               }
               // Entry 1 on the compartment's line, each further one on a
               // line of its own: its first cell lies left of the last.
               for (int j = 1; j <= SuiteList::upperBound(c.Levels); ++j) {
                 const FillingLevelRecord& level = c.Levels[static_cast<std::size_t>(j)];
                 PrintCellRight(target, tab(FreeSurfaceTabs, 4), j);
                 PrintCellNumber(target, tab(FreeSurfaceTabs, 5), level.Level);
                 PrintCellNumber(target, tab(FreeSurfaceTabs, 6), level.FreeLength);
                 PrintCellNumber(target, tab(FreeSurfaceTabs, 7), level.FreeBreadth);
                 if (CheckPageBreak(target, context.settings, 0))
                   PrintFreeSurfacesHeader(target, FreeSurfaceTabs, width);
               }
             });
}

} // namespace MPrintData
