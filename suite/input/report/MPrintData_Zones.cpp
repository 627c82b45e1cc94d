/*
 * Prints the chapters on transverse stiffening, special spans and deck loads, whose entries each
 * apply to a zone of a panel between two ends. Each chapter stops if printing is cancelled, prints
 * an empty chapter if no panel has an entry, and otherwise prints title, headings and the entries
 * panel by panel. Lists are read from index 1. While the deck loads are printed, a flag records
 * whether one of them is a wheel load; if so, two further tables follow, one for strakes and one
 * for stiffeners. They collect their loads from the section anew with the same wheel-load test.
 */
#include "report/MPrintData.h"

#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "report/ReportCells.h"

#include <vector>

using namespace PrintUtilities;
using ReportCells::EndLine;

namespace {
// The lists only give LastTabX the width of each table. The cells use literal columns, which have
// to agree between a table's header and its rows.
const std::vector<int> TransTabs{7, 10, 20, 35, 50, 80, 88};
const std::vector<int> SpanTabs{7, 10, 20, 35, 45, 52};
const std::vector<int> DeckLoadTabs{7, 10, 16, 26, 41, 56, 68, 108};
const std::vector<int> StrakeWheelTabs{7, 11, 13, 48, 68, 100};
const std::vector<int> StiffWheelTabs{7, 11, 12, 37, 46, 85, 100};

// A deck load whose type is the wheel load of the program's rules: 7 under
// "/mil", 5 otherwise.
bool isWheelLoad(const DeckLoadRecord& load, bool military)
{
  // The stored type alone does not settle it: a load of type 5 is a wheel load without the
  // military flag and not with it. The table of deck loads and the wheel tables must therefore use
  // the same flag.
  return load.Type == (military ? 7 : DeckLoadRecord::WheelLoad);
}

// The list is chosen by a pointer to member, so one function serves all three kinds of entry.
// Panel 1 exists only if the vector holds more than one element; otherwise the count is 0.
template <class T> std::int16_t firstPanelCount(const SectionRecord& section, std::vector<T> PanelRecord::* list)
{
  return section.Panels.size() > 1 ? SuiteList::upperBound(section.Panels[1].*list) : 0;
}

// End 1 reads the fields ending in 1, and any other value those ending in 2. Deck loads pass false
// for the last parameter, while the other two chapters keep the default.
std::string zoneEnd(const SectionRecord& section, std::int16_t i, const ZoneLimits& zone, int end, bool stiffenerEnds = true)
{
  return end == 1 ? ReportCells::ZoneEnd(section, i, zone.Ipan1, zone.Inod1, zone.Igrp1, zone.Istf1, stiffenerEnds)
                  : ReportCells::ZoneEnd(section, i, zone.Ipan2, zone.Inod2, zone.Igrp2, zone.Istf2, stiffenerEnds);
}

// The four heading lines mirror the four lines of an ordinary entry: zone, spacing, side and
// material first, then the stiffener, the bracket at the start and the bracket at the end.
void printTransHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellCentered(target, 15, "Zone");
  PrintCellCentered(target, 35, "Spacing (m)");
  PrintCellLeft(target, 50, "Side");
  PrintCellCentered(target, 80, "Material");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellLeft(target, 10, "from");
  PrintCellLeft(target, 20, "to");
  PrintCellLeft(target, 35, "Type");
  PrintCellLeft(target, 50, "Stiffener Scantling (mm)");
  EndLine(target);
  PrintCellLeft(target, 35, " –");
  PrintCellLeft(target, 50, "Bracket at start");
  PrintCellCentered(target, 80, "Length");
  EndLine(target);
  PrintCellLeft(target, 35, " –");
  PrintCellLeft(target, 50, "Bracket at end");
  PrintCellCentered(target, 80, "–");
  EndLine(target);
  PrintRule(target, width);
}

void printSpanHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellCentered(target, 15, "Zone");
  PrintCellCentered(target, 35, "SpanS");
  PrintCellCentered(target, 45, "SpanR");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellLeft(target, 10, "from");
  PrintCellLeft(target, 20, "to");
  PrintCellCentered(target, 35, "(m)");
  PrintCellCentered(target, 45, "(m)");
  EndLine(target);
  PrintRule(target, width);
}

void printDeckLoadHeader(PrintTarget& target, double width)
{
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellLeft(target, 21, "Zone");
  PrintCellCentered(target, 41, "Load");
  PrintCellCentered(target, 56, "Number of wheels");
  PrintCellLeft(target, 68, "Type");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellRight(target, 10, "n°");
  PrintCellLeft(target, 16, "from");
  PrintCellLeft(target, 26, "to");
  PrintCellCentered(target, 41, "t/m^2 or t");
  PrintCellCentered(target, 56, "on the axle");
  EndLine(target);
  PrintRule(target, width);
}

// Every wheel load of the section with its panel and its number there.
struct WheelLoadAt
{
  std::int16_t i = 0, d = 0;
  // Points into the section's deck loads, so the section must stay unchanged while the list is in
  // use.
  const DeckLoadRecord* load = nullptr;
};

// Collects in order of panel, then of load. The number kept is the place among all deck loads of
// the panel: if only the second load of a panel is a wheel load, it is stored as 2, which matches
// its number in the deck load table.
std::vector<WheelLoadAt> wheelLoads(const SectionRecord& section, bool military)
{
  std::vector<WheelLoadAt> result;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    for (std::int16_t d = 1; d <= SuiteList::upperBound(panel.DeckLoads); ++d)
      if (isWheelLoad(panel.DeckLoads[static_cast<std::size_t>(d)], military))
        result.push_back({i, d, &panel.DeckLoads[static_cast<std::size_t>(d)]});
  }
  return result;
}

// Called once the deck load table is closed, and only if that table met a wheel load, so the list
// is not empty. It neither checks for cancelling nor creates a rounding object; the caller's
// object is still alive during the call.
void PrintWheelLoads(PrintTarget& target, MPrintData::ReportContext& context)
{
  const std::vector<WheelLoadAt> loads = wheelLoads(context.section, context.military);

  double width = LastTabX(target, StrakeWheelTabs);
  MPrintData::StartChapter(target, context);
  CheckPageBreak(target, context.settings, 6);
  PrintTitle(target, "Wheel load data for strakes scantling", width);
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellLeft(target, 13, "Calculation case");
  PrintCellCentered(target, 48, "Tyre print area");
  PrintCellCentered(target, 68, "Number of wheels");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellRight(target, 11, "n°");
  PrintCellLeft(target, 13, "(tyre print direction)");
  PrintCellCentered(target, 48, "m²");
  PrintCellCentered(target, 68, "on the plate panel");
  EndLine(target);
  PrintRule(target, width);
  for (const WheelLoadAt& at : loads) {
    PrintCellRight(target, 7, static_cast<int>(at.i));
    PrintCellRight(target, 11, static_cast<int>(at.d));
    PrintCellLeft(target, 13, MCompute::TyreDirectionText(at.load->TyreDir));
    PrintCellNumber(target, 48, at.load->TyrArea);
    PrintCellRight(target, 68, static_cast<int>(at.load->nWhEpp));
    EndLine(target);
    CheckPageBreak(target, context.settings, 0);
  }
  PrintRule(target, width);
  EndLine(target);

  // The second table has its own tabs, so the width is taken again before its title and rules. It
  // goes through the same loads in the same order, which keeps panel and load numbers comparable
  // between the two tables.
  width = LastTabX(target, StiffWheelTabs);
  CheckPageBreak(target, context.settings, 6);
  PrintTitle(target, "Wheel load data for stiffeners scantling", width);
  PrintRule(target, width);
  PrintCellRight(target, 7, "Pan.");
  PrintCellLeft(target, 12, "Calculation case");
  PrintCellCentered(target, 37, "Axles distance");
  PrintCellLeft(target, 46, "Wheel configuration");
  PrintCellCentered(target, 85, "Distance from the ext. wheel to");
  EndLine(target);
  PrintCellRight(target, 7, "n°");
  PrintCellRight(target, 11, "n°");
  PrintCellLeft(target, 12, "(axle)");
  PrintCellCentered(target, 37, "m");
  PrintCellCentered(target, 85, "the center of the group (m)");
  EndLine(target);
  PrintRule(target, width);
  for (const WheelLoadAt& at : loads) {
    PrintCellRight(target, 7, static_cast<int>(at.i));
    PrintCellRight(target, 11, static_cast<int>(at.d));
    PrintCellLeft(target, 12, MCompute::AxleCaseText(at.load->AxleCase));
    // The distance between axles is printed for axle case 1 only; in other cases the cell stays
    // blank, whatever value the record holds.
    if (at.load->AxleCase == 1)
      PrintCellNumber(target, 37, at.load->dAxle);
    PrintCellLeft(target, 46, MCompute::WheelConfigText(at.load->WhConfig));
    // Configuration 0 has no distance to the centre of a wheel group to show, so the cell is left
    // blank.
    if (at.load->WhConfig != 0)
      PrintCellNumber(target, 85, at.load->dWhGroup);
    EndLine(target);
    CheckPageBreak(target, context.settings, 0);
  }
  PrintRule(target, width);
  EndLine(target);
}
} // namespace

namespace {
// How many entries of the list the panels hold in all.
template <class T> int totalCount(const SectionRecord& section, std::vector<T> PanelRecord::* list)
{
  // Summed as int, because the 16-bit counts of several panels could together exceed the range of
  // one.
  int total = 0;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i)
    total += SuiteList::upperBound(section.Panels[static_cast<std::size_t>(i)].*list);
  return total;
}
} // namespace

namespace MPrintData {
// Prints each entry as a block of lines: four for an ordinary stiffener, two for a primary member.
void PrintTransStiffenings(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  // Named so that it lives until the function returns; a temporary would be gone after this
  // statement.
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, TransTabs);
  if (totalCount(section, &PanelRecord::Trans) == 0) {
    PrintEmptyChapter(target, context, QString::fromStdString(ChapterTitle(ChapterTransverse)), QStringLiteral("none: the section has no transverse stiffening"), width);
    return;
  }
  StartChapter(target, context);
  // Five lines per entry cover its four lines and the blank one between entries; six more are
  // added for title and headings. Three entries on the first panel ask for 21.
  CheckPageBreak(target, context.settings, firstPanelCount(section, &PanelRecord::Trans) * 5 + 6);
  PrintChapterTitle(target, ChapterTransverse, width);
  printTransHeader(target, width);

  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    const std::int16_t count = SuiteList::upperBound(panel.Trans);
    // Asks for the panel's whole block at once, so that it starts on a new page if it would not
    // fit. Two entries need 4 + 1 + 4 = 9 lines and ask for 10.
    if (CheckPageBreak(target, context.settings, count * 5))
      printTransHeader(target, width);
    for (std::int16_t k = 1; k <= count; ++k) {
      const TransStiffRecord& trans = panel.Trans[static_cast<std::size_t>(k)];
      // The blank line separates entries of one panel, so it comes before the second and later
      // ones but not before the first.
      if (k > 1)
        SkipLine(target);
      if (k == 1)
        PrintCellRight(target, 7, static_cast<int>(i));
      PrintCellLeft(target, 10, zoneEnd(section, i, trans, 1));
      PrintCellLeft(target, 20, zoneEnd(section, i, trans, 2));
      PrintCellNumber(target, 35, trans.Spac);
      PrintCellLeft(target, 50, MCompute::SideText(trans.Side));
      // Type 6 in the first profile slot marks a primary member. Its material, dimensions and
      // brackets are not printed, only the name of the type on a second line.
      const bool primaryMember = trans.Scant[1].Type == 6;
      if (!primaryMember)
        PrintCellCentered(target, 80, FiBSD2000::GetMaterialName(trans.Mater, context.bsd));
      EndLine(target);
      if (primaryMember) {
        PrintCellLeft(target, 35, MHyperShared::ProfileTypeName(6));
        EndLine(target);
      } else {
        // Slot 1 is the stiffener, slot 2 the bracket at the start and slot 3 the one at the end,
        // in the order of the headings. Only brackets have a length here, so BrackLen is read from
        // index 2.
        for (std::size_t p = 1; p <= 3; ++p) {
          PrintCellLeft(target, 35, MHyperShared::ProfileTypeName(trans.Scant[p].Type));
          PrintCellLeft(target, 50, MHyperShared::ProfileToText(trans.Scant[p], context.bsd, true));
          if (p > 1)
            PrintCellLeft(target, 80, ReportCells::Plain(trans.BrackLen[p]));
          EndLine(target);
        }
      }
      CheckPageBreak(target, context.settings, 0);
    }
  }
  PrintRule(target, width);
  EndLine(target);
}

// Prints one line per span area, with the panel number beside the first of each panel.
void PrintSpecialSpans(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, SpanTabs);
  if (totalCount(section, &PanelRecord::Spans) == 0) {
    PrintEmptyChapter(target, context, QString::fromStdString(ChapterTitle(ChapterSpecialSpans)), QStringLiteral("none: no special span area is defined"), width);
    return;
  }
  StartChapter(target, context);
  // Room for the first panel's areas plus five lines: three areas ask for 8. If panel 1 has none,
  // 5 are still asked for.
  CheckPageBreak(target, context.settings, firstPanelCount(section, &PanelRecord::Spans) + 5);
  PrintChapterTitle(target, ChapterSpecialSpans, width);
  printSpanHeader(target, width);

  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    const std::int16_t count = SuiteList::upperBound(panel.Spans);
    // Keeps a panel's areas together where a page allows it, and repeats the headings if a new
    // page was begun.
    if (CheckPageBreak(target, context.settings, count))
      printSpanHeader(target, width);
    for (std::int16_t k = 1; k <= count; ++k) {
      const SpecialSpanRecord& span = panel.Spans[static_cast<std::size_t>(k)];
      if (k == 1)
        PrintCellRight(target, 7, static_cast<int>(i));
      PrintCellLeft(target, 10, zoneEnd(section, i, span, 1));
      PrintCellLeft(target, 20, zoneEnd(section, i, span, 2));
      PrintCellNumber(target, 35, span.SpanS);
      PrintCellNumber(target, 45, span.SpanL);
      EndLine(target);
      CheckPageBreak(target, context.settings, 0);
    }
  }
  PrintRule(target, width);
  EndLine(target);
}

// Prints the loads of each panel and then, if needed, the wheel load tables, which depend on what
// this loop finds.
void PrintDeckLoads(PrintTarget& target, ReportContext& context)
{
  if (PrintCancelled(target))
    return;
  const NearestRounding nearest;
  const SectionRecord& section = context.section;
  const double width = LastTabX(target, DeckLoadTabs);
  if (totalCount(section, &PanelRecord::DeckLoads) == 0) {
    PrintEmptyChapter(target, context, QString::fromStdString(ChapterTitle(ChapterDeckLoads)), QStringLiteral("none: no deck load is defined"), width);
    return;
  }
  StartChapter(target, context);
  CheckPageBreak(target, context.settings, 7);
  PrintChapterTitle(target, ChapterDeckLoads, width);
  printDeckLoadHeader(target, width);

  bool anyWheelLoad = false;
  for (std::int16_t i = 1; i <= SuiteList::upperBound(section.Panels); ++i) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    const std::int16_t count = SuiteList::upperBound(panel.DeckLoads);
    if (CheckPageBreak(target, context.settings, count))
      printDeckLoadHeader(target, width);
    for (std::int16_t d = 1; d <= count; ++d) {
      const DeckLoadRecord& load = panel.DeckLoads[static_cast<std::size_t>(d)];
      const bool wheel = isWheelLoad(load, context.military);
      // Once set, the flag stays set for the rest of the section, so a single wheel load on any
      // panel brings in the extra tables.
      anyWheelLoad = anyWheelLoad || wheel;
      if (d == 1)
        PrintCellRight(target, 7, static_cast<int>(i));
      PrintCellRight(target, 10, static_cast<int>(d));
      PrintCellLeft(target, 16, zoneEnd(section, i, load, 1, false));
      PrintCellLeft(target, 26, zoneEnd(section, i, load, 2, false));
      // The load value is shown for wheel loads and type 1 only, and the number of wheels for
      // wheel loads only. Other types leave these cells blank and are described by their type text
      // alone.
      if (wheel || load.Type == 1)
        PrintCellNumber(target, 41, load.Load);
      if (wheel)
        PrintCellRight(target, 56, static_cast<int>(load.Wheel));
      PrintCellLeft(target, 68, Outils::ShortenText(MCompute::DeckLoadTypeText(load.Type), 43));
      EndLine(target);
      CheckPageBreak(target, context.settings, 0);
    }
  }
  PrintRule(target, width);
  EndLine(target);
  // Comes after the closing rule, since PrintWheelLoads starts a chapter of its own and must not
  // break into the open table.
  if (anyWheelLoad)
    PrintWheelLoads(target, context);
}
} // namespace MPrintData
