/*
 * Turns the calculated rule results and hull girder curves into tables and plots, written line by
 * line at the cursor of a PrintTarget. PrintResults drives the report: it reads the chapter flags,
 * sets up the page, runs the chosen chapters in a fixed order and closes the report. The chapters
 * share the target's cursor and the page settings, so the order of calls is the order on paper. A
 * block reserves its lines before it is printed, and a table that runs on to a new page repeats
 * its headings there. Column positions come from Columns sets counted from 1.
 */
#include "MPrintResults.h"

#include "CalcPoint.h"
#include "CRuleKernel.h"
#include "DLL_GrKesp.h"
#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "GRLow.h"
#include "MPrShare.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Outils_Yarb.h"
#include "PrintUtilities.h"
#include "YarbPrintBlocks.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace PrintUtilities;
using YarbPrint::Columns;
using YarbPrint::EndLine;
using YarbPrint::Text;

namespace {
QString numberText(double value, const char* format)
{
  return Value(value).formatted(format);
}

// A page-break check that answers whether a new page was started.
bool reserve(PrintTarget& target, PrintSettings& settings, int lines)
{
  return CheckPageBreak(target, settings, lines);
}

// The margin depends on the target: the printer uses the one from the settings, the preview its
// own constant.
void roundedLineEnd(PrintTarget& target, PrintSettings& settings)
{
  // A final blank line only where it fits.
  const double margin = target.isPrinter() ? settings.BottomMargin : PreviewBottomMargin;
  if (FitsOnPage(target, margin, 1))
    EndLine(target);
}

int roundHalfEven(double value)
{
  // nearbyint follows the rounding mode in force, so this object has to exist before the call.
  // Rounding to nearest sends halves to the even number: 2.5 gives 2, 13.5 gives 14.
  const NearestRounding nearest;
  return static_cast<int>(std::nearbyint(value));
}
} // namespace

// Joined labels are built by recursion, while the lambda text fetches a single stored text. Where
// a label contains the text of its own number, as 67, 76 and 80 do, it must go through text, since
// BsdLabel would call itself without end.
std::string MPrintResults::BsdLabel(int n)
{
  auto text = [](int k) { return FiBSD2000::GetBsdText(2000 + k); };
  std::string joined;
  switch (n) {
  case 30:
  case 31:
  case 32:
  case 33: {
    // Indexed by n - 30, so label 32 is an opening bracket, label 61 and text 31. All four share
    // that last text.
    static const int conditions[] = {55, 56, 61, 57};
    joined = "(";
    joined += BsdLabel(conditions[n - 30]);
    joined += text(31);
    return joined;
  }
  // Both labels are texts 72, 76, 89 or 90, and 67 in that order; the third part alone tells them
  // apart.
  case 67:
  case 76:
    joined = BsdLabel(72);
    joined += text(76);
    joined += BsdLabel(n == 67 ? 89 : 90);
    joined += text(67);
    return joined;
  case 80:
    joined = BsdLabel(81);
    joined += text(80);
    joined += BsdLabel(84);
    joined += " ";
    joined += BsdLabel(85);
    return joined;
  case 87:
  // The first part varies and label 85 follows after a blank: 87 gives 69 and 85, 88 gives 71 and
  // 85, 91 gives 84 and 85.
  case 88:
  case 91:
    joined = BsdLabel(n == 87 ? 69 : n == 88 ? 71 : 84);
    joined += " ";
    joined += BsdLabel(85);
    return joined;
  default:
    return text(n);
  }
}

std::string MPrintResults::ResultChapterTitle(int index)
{
  static const char* const captions[] = {"Rul&e coefficients", "Ship &motions", "Rule modul&i", "Resultant &acceleration",
                                         "Rule &strength distributions"};
  if (index == 0)
    return MPrintData::DataChapterTitle(0);
  // The captions start at index 1, so index 5 reads captions[4]. Any other index, a negative one
  // included, falls through to the end mark.
  if (index >= 1 && index <= 5)
    return Outils::CaptionToTitle(captions[index - 1]);
  return "Cancel";
}

std::string MPrintResults::SwbmChoiceText(std::int16_t swbmChoice)
{
  // The proposal modulus choice loads the ship as the rule standard value
  // does, so it is named as that one.
  return swbmChoice == 1 ? "SWBM based on Builder's Proposal" : "SWBM based on Rule Standard Value";
}

// Flag 0 is the front page and flags 1 to 5 are the chapters below. With no flag set it shows an
// error and returns before the page is initialised.
void MPrintResults::PrintResults(PrintTarget& target, MPrintData::ReportContext& context, const BsdRecord& bsd, std::int16_t swbmChoice,
                                 const BsdRuleResults& results, const HullGirderCurves& curves)
{
  PrintSettings& settings = context.settings;
  std::vector<std::int16_t>& flags = settings.PrintItems;
  if (NothingSelected(flags)) {
    DLL_GrKesp::ShowErrorRes(1075);
    return;
  }
  // A flag beyond the end of the vector counts as not chosen, so a short vector from the settings
  // is read within its bounds.
  auto flag = [&flags](int k) { return k < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(k)] != 0; };
  Outils::MouseWait();
  // Lets pending window events be handled before the printing occupies the thread.
  QCoreApplication::processEvents();
  InitPage(target, settings);
  MPrintData::SetPageHeader(settings, bsd, context.filePath);
  // Tells whether anything follows the front page. With flag 0 alone there is no page break after
  // it and no page header, and EndReport is told so too.
  bool others = false;
  for (int k = 1; k < static_cast<int>(flags.size()); ++k)
    others = others || flag(k);
  if (flag(0)) {
    MPrShare::PrintFrontPage(target, bsd, context.logo, settings);
    if (others)
      CheckPageBreak(target, settings, ForcedBreak, true);
  }
  if (others)
    PrintPageHeader(target, settings);
  // Needed for the load distribution, which starts on a fresh page when another chapter came
  // before it. If it comes first, the page is already new and no break is forced.
  bool printedBefore = false;
  // Cancelling is asked about before each chapter, so a chapter already begun runs to its end, and
  // EndReport is reached in either case.
  if (flag(1) && !PrintCancelled(target)) {
    PrintRuleCoefficients(target, settings, bsd, results.RuleParameters);
    printedBefore = true;
  }
  if (flag(2) && !PrintCancelled(target)) {
    PrintShipMotions(target, settings, bsd, results.ShipMotions);
    printedBefore = true;
  }
  if (flag(3) && !PrintCancelled(target)) {
    PrintSectionModulus(target, settings, bsd, results);
    printedBefore = true;
  }
  if (flag(4) && !PrintCancelled(target)) {
    PrintAccelerations(target, settings, bsd, results.PointAccelerations);
    printedBefore = true;
  }
  if (flag(5) && !PrintCancelled(target)) {
    if (printedBefore)
      CheckPageBreak(target, settings, ForcedBreak);
    PrintLoadDistribution(target, settings, bsd, curves, swbmChoice);
  }
  EndReport(target, settings, others);
}

void MPrintResults::PrintRuleCoefficients(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const RuleParameters& rp)
{
  const Columns c{1, 65};
  const double width = c.width(target);
  reserve(target, settings, 7);
  PrintTitle(target, "Rule Coefficients", width);
  EndLine(target);
  PrintTitle(target, "Navigation Coefficients", std::nullopt, 0);
  PrintRule(target, width);
  YarbPrint::LabelLine(target, c(1), c(2), "Navigation Coefficient (n)", numberText(rp.n, "0.00"));
  // Unlike n, which comes with the results, n_1 is worked out here from the navigation entry of
  // the record.
  YarbPrint::LabelLine(target, c(1), c(2), "Navigation Coefficient (n_1)", numberText(CRuleKernel::NavigationCoefficientN1(bsd.SdN[2]), "0.00"));
  EndLine(target);

  reserve(target, settings, 7);
  PrintTitle(target, "Parameters", std::nullopt, 0);
  PrintRule(target, width);
  YarbPrint::LabelLine(target, c(1), c(2), "Froude's number", numberText(rp.F, "###0.000"));
  YarbPrint::LabelLine(target, c(1), c(2), "Wave Parameter (C)", numberText(rp.C, "###0.000"));
  // Written cell by cell because the unit follows the value, one position to the right of the
  // column where the dots and number end.
  PrintCellLeft(target, c(1), "Wave Parameter (h_W)");
  PrintDotsRight(target, c(2), numberText(rp.hW, "###0.000"));
  PrintCellLeft(target, c(2) + 1, "m");
  EndLine(target);
  YarbPrint::LabelLine(target, c(1), c(2), "Motion and acceleration parameter (a_B)", numberText(rp.aB, "###0.000"));
  EndLine(target);

  const Columns m{5, 10, 35, 45, 55, 58};
  const double tableWidth = m.width(target);
  // Kept as a lambda because the same heading lines are needed again whenever the material rows
  // move to a new page.
  auto headings = [&] {
    PrintRule(target, tableWidth);
    PrintCellCentered(target, m(1), YarbPrint::Label(65));
    PrintCellLeft(target, m(2), "Type");
    PrintCellCentered(target, m(3), "Yield stress");
    PrintCellCentered(target, m(4), "k");
    PrintCellCentered(target, m(5), "R_Y");
    EndLine(target);
    PrintCellCentered(target, m(3), "N/mm^2");
    PrintCellCentered(target, m(5), "N/mm^2");
    EndLine(target);
    PrintRule(target, tableWidth);
  };
  reserve(target, settings, 6);
  PrintTitle(target, YarbPrint::Label(4), std::nullopt, 0);
  headings();
  // The stored count is limited to 0 to 6, which bounds the index into the material arrays below.
  // They are read from index 1.
  const int count = std::clamp<int>(bsd.SdN[9], 0, 6);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k) {
    // Two lines are asked for: the row itself and the rule that closes the table after the last
    // row.
    if (reserve(target, settings, 2))
      headings();
    const float yield = bsd.MatProps[k][1];
    PrintCellCentered(target, m(1), static_cast<int>(k));
    PrintCellLeft(target, m(2), Text(FiBSD2000::GetMaterialTypeText(roundHalfEven(bsd.MaterialIndexes[k]))));
    PrintCellNumber(target, m(3), yield, "###0.0#");
    // Without a yield stress the factor k and R_Y are not calculated and their cells stay empty;
    // the number, type and stress are still printed.
    if (yield > 0.0f) {
      PrintCellNumber(target, m(4) - 2, CRuleKernel::MaterialFactor(yield), "###0.000");
      PrintCellNumber(target, m(5), CRuleKernel::EquivalentYield(yield), "###0.0");
    }
    EndLine(target);
  }
  PrintRule(target, tableWidth);
  EndLine(target);
}

namespace {
void printRollHeader(PrintTarget& target, const Columns& c, float scantling, float ballast)
{
  PrintCellLeft(target, c(1), "Roll");
  QString s = "Scantling draught = ";
  s += numberText(scantling, "#0.000");
  PrintCellLeft(target, c(3), s);
  QString b = "Ballast draught = ";
  b += numberText(ballast, "#0.000");
  PrintCellLeft(target, c(5), b);
  EndLine(target);
}

// In the value arrays index 1 belongs to the scantling draught and index 2 to the ballast draught,
// matching the header columns above them.
void printRollAndPitch(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const ShipMotions& motions)
{
  const Columns c{0, 25, 30, 45, 60, 75, 78, 85};
  const double width = c.width(target);
  reserve(target, settings, 6);
  printRollHeader(target, c, bsd.Sd[6], bsd.Sd[27]);
  PrintRule(target, width);
  auto row = [&](const char* name, const char* symbol, const OneBased<float, 3>& values, const char* unit, bool end) {
    PrintCellLeft(target, c(1), name);
    PrintCellRight(target, c(2), symbol);
    PrintCellRight(target, c(4), numberText(values[1], "#0.000"));
    PrintCellRight(target, c(6), numberText(values[2], "#0.000"));
    PrintCellLeft(target, c(7), unit);
    if (end)
      EndLine(target);
  };
  row("Amplitude", "(A_R)", motions.RollAmplitude, "(rad)", true);
  row("Period", "(T_R)", motions.RollPeriod, "(s)", true);
  row("Acceleration", "(~a_R)", motions.RollAcceleration, "(rad/s^2)", true);
  EndLine(target);
  PrintCellLeft(target, c(1), "Pitch");
  EndLine(target);
  PrintRule(target, width);
  row("Amplitude", "(A_p)", motions.PitchAmplitude, "(rad)", true);
  row("Period", "(T_p)", motions.PitchPeriod, "(s)", true);
  // The last row leaves its line open. The caller's two EndLine calls then finish it and add one
  // blank line, so changing this flag shifts the layout below.
  row("Acceleration", "(~a_p)", motions.PitchAcceleration, "(rad/s^2)", false);
}

void printRelativeMotion(PrintTarget& target, PrintSettings& settings, const ShipMotions& motions)
{
  const Columns c{0, 2, 45, 50, 54, 55, 64, 65, 74, 75, 80};
  const double width = c.width(target);
  reserve(target, settings, 6);
  // Bold applies to the caption alone and is switched off before the column headings are written
  // on the same line.
  target.FontBold = true;
  PrintCellLeft(target, c(1), "Ship relative motion (m)");
  target.FontBold = false;
  PrintCellCentered(target, c(5), "Aft");
  PrintCellCentered(target, c(7), "Mid");
  PrintCellCentered(target, c(9), "Fore");
  EndLine(target);
  PrintRule(target, width);
  // The separators lie midway between neighbouring columns: (55 + 65) / 2 gives 60 and (65 + 75) /
  // 2 gives 70, which with 50 and 80 makes the three value cells equally wide.
  const int between1 = roundHalfEven((c(6) + c(8)) / 2.0), between2 = roundHalfEven((c(8) + c(10)) / 2.0);
  // The aft and fore values are pointers so that null can mean an empty cell; the inclined
  // conditions have a midship value only. The vertical lines are drawn again for each row, before
  // EndLine moves the cursor on.
  auto row = [&](const char* name, const char* symbol, const float* aft, float mid, const float* fore) {
    for (int column : {c(1), c(4), between1, between2, c(11)})
      DrawColumnLine(target, column);
    PrintCellLeft(target, c(2), name);
    PrintCellRight(target, c(3), symbol);
    if (aft)
      PrintCellNumber(target, c(5), *aft, "#0.000");
    PrintCellNumber(target, c(7), mid, "#0.000");
    if (fore)
      PrintCellNumber(target, c(9), *fore, "#0.000");
    EndLine(target);
  };
  row("Upright ship condition", "(h_1)", &motions.RelativeAft, motions.RelativeMid, &motions.RelativeFore);
  row("Inclined ship condition (Scantling)", "(h_2)", nullptr, motions.H2Mid[1], nullptr);
  row("Inclined ship condition (Ballast)", "(h_2)", nullptr, motions.H2Mid[2], nullptr);
  PrintRule(target, width);
}
} // namespace

void MPrintResults::PrintShipMotions(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const ShipMotions& motions)
{
  const Columns c{0, 40, 60, 75, 76};
  reserve(target, settings, 10);
  // The chapter title is for the printer; the preview starts directly with the first table.
  if (target.isPrinter()) {
    EndLine(target);
    PrintTitle(target, "Ship Motions");
    EndLine(target);
  }
  PrintTitle(target, "Ship absolute motions", std::nullopt, 0);
  // Local to this table: it pairs each name and symbol with its value so that one loop can print
  // the four lines alike.
  struct Row
  {
    const char* name;
    const char* symbol;
    float value;
  };
  const Row rows[] = {{"Surge acceleration", "(a_s_u)", motions.Surge},
                      {"Sway acceleration", "(a_s_w)", motions.Sway},
                      {"Heave acceleration", "(a_H)", motions.Heave},
                      {"Yaw acceleration", "(~a_Y)", motions.Yaw}};
  for (const Row& row : rows) {
    PrintCellLeft(target, c(1), row.name);
    PrintDotsRight(target, c(3), row.symbol);
    PrintDotsRight(target, c(4), numberText(row.value, "#0.000"));
    PrintCellLeft(target, c(5), "m/s^2");
    EndLine(target);
  }
  EndLine(target);
  printRollAndPitch(target, settings, bsd, motions);
  // Ends the pitch acceleration row left open by printRollAndPitch; the next call makes the blank
  // line.
  EndLine(target);
  EndLine(target);
  printRelativeMotion(target, settings, motions);
  roundedLineEnd(target, settings);
}

// In both modulus arrays index 1 is the hogging value, 2 the sagging value and 3 the minimum,
// though the minimum is printed first.
void MPrintResults::PrintSectionModulus(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const BsdRuleResults& results)
{
  const Columns c{1, 30, 41, 47, 53, 63, 67, 79, 83, 95, 99, 100};
  const char* const format = "#0.0000";
  EndLine(target);
  reserve(target, settings, 10);
  QString title = YarbPrint::Label(37);
  // The title ends with half of Sd[1] in metres: 180 gives 90.000 m.
  title += MPrintData::FormatMetres(bsd.Sd[1] / 2.0);
  PrintTitle(target, title);
  EndLine(target);
  // Runs from position 59 to 83, under the deck and bottom columns, and leaves the column of names
  // free.
  auto shortRule = [&] { PrintRule(target, TabToX(target, c(9)), TabToX(target, c(6) - 4)); };
  reserve(target, settings, 3);
  PrintCellCentered(target, c(6), "Deck");
  PrintCellCentered(target, c(8), "Bottom");
  EndLine(target);
  shortRule();
  auto line = [&](const QString& name, float deck, float bottom) {
    PrintCellLeft(target, c(1), name);
    PrintDotsRight(target, c(7), numberText(deck, format));
    PrintCellRight(target, c(9), numberText(bottom, format));
    EndLine(target);
  };
  line("Minimum section modulus", results.ModuliDeck[3], results.ModuliBottom[3]);
  QString hog = "Modulus based on design SWBM, Hog (";
  hog += Text(Outils::VarToStr(bsd.Swbm[1][1]));
  hog += " kNm)";
  line(hog, results.ModuliDeck[1], results.ModuliBottom[1]);
  QString sag = "Modulus based on design SWBM, Sag (";
  sag += Text(Outils::VarToStr(bsd.Swbm[2][1]));
  sag += " kNm)";
  line(sag, results.ModuliDeck[2], results.ModuliBottom[2]);
  shortRule();
  // Deck and bottom are treated separately, so their rule moduli can come from different lines.
  // Deck values of 2.1, 1.8 and 2.0 give 2.1.
  auto largest = [](const OneBased<float, 3>& m) { return std::max({m[1], m[2], m[3]}); };
  line("Rule Modulus", largest(results.ModuliDeck), largest(results.ModuliBottom));
  EndLine(target);
}

void MPrintResults::PrintAccelerations(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd,
                                       const std::vector<CompartmentAccelerations>& accelerations)
{
  const Columns c{5, 11, 16, 34, 35, 44, 45, 54, 55, 69, 70, 79, 80, 89, 90, 95};
  const double width = c.width(target);
  const char* const format = "#0.000";
  // Midway between the draught value and its name: (11 + 16) / 2 is 13.5, rounded to 14.
  const int draughtColumn = roundHalfEven((c(2) + c(3)) / 2.0);
  auto headings = [&] {
    PrintRule(target, width);
    PrintCellCentered(target, c(6), "Upright ship condition");
    PrintCellCentered(target, c(12), "Inclined ship condition");
    EndLine(target);
    PrintCellCentered(target, c(1), "Point");
    PrintCellCentered(target, draughtColumn, "Draught");
    const char* const names[] = {"a_X_1", "a_Y_1", "a_Z_1", "a_X_2", "a_Y_2", "a_Z_2"};
    // The steps of two pick positions 35, 45, 55, 70, 80 and 90, each one to the right of the
    // position used for the values in the rows below.
    for (int k = 0; k < 6; ++k)
      PrintCellCentered(target, c(5 + 2 * k), names[k]);
    EndLine(target);
    PrintCellCentered(target, c(1), "n°");
    PrintCellCentered(target, draughtColumn, "(m)");
    for (int k = 0; k < 6; ++k)
      PrintCellCentered(target, c(5 + 2 * k), "(m/s^2)");
    EndLine(target);
    PrintRule(target, width);
  };
  reserve(target, settings, 9);
  PrintTitle(target, "Accelerations", width, 1);
  headings();
  // The entries are read from index 1, so the vector holds one point fewer than its size. An empty
  // vector gives -1 and the loop prints no rows.
  const int count = std::min<int>(bsd.NbCg, static_cast<int>(accelerations.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    // A point takes two lines, scantling and ballast, and reserving both keeps them on one page
    // under the number printed on the first.
    if (reserve(target, settings, 2))
      headings();
    const CompartmentAccelerations& a = accelerations[static_cast<std::size_t>(k)];
    PrintCellRight(target, c(1), k);
    for (int condition = 1; condition <= 2; ++condition) {
      PrintCellNumber(target, c(2), condition == 1 ? bsd.Sd[6] : bsd.Sd[27], format);
      PrintCellLeft(target, c(3), condition == 1 ? "Scantling" : "Ballast");
      // The last argument of acc selects the ship condition: 0 fills the three upright columns, 1
      // the three inclined ones.
      for (int component = 1; component <= 3; ++component)
        PrintCellNumber(target, c(2 + 2 * component), a.acc(component, condition, 0), format);
      for (int component = 1; component <= 3; ++component)
        PrintCellNumber(target, c(8 + 2 * component), a.acc(component, condition, 1), format);
      EndLine(target);
    }
  }
  PrintRule(target, width);
  EndLine(target);

  // The coordinates of the points.
  const Columns p{5, 19, 20, 29, 30, 39, 40, 45};
  const double pointsWidth = p.width(target);
  auto pointHeadings = [&] {
    PrintRule(target, pointsWidth);
    PrintCellCentered(target, p(1), "Point");
    PrintCellCentered(target, p(3), "X_G");
    PrintCellCentered(target, p(5), "Y_G");
    PrintCellCentered(target, p(7), "Z_G");
    EndLine(target);
    PrintCellCentered(target, p(1), "n°");
    for (int column : {p(3), p(5), p(7)})
      PrintCellCentered(target, column, "(m)");
    EndLine(target);
    PrintRule(target, pointsWidth);
  };
  reserve(target, settings, 5);
  PrintTitle(target, "Coordinates of calculation points", std::nullopt, 0);
  pointHeadings();
  // The limit here is 10 points and does not depend on the accelerations, so coordinates are
  // listed even for points that have no row in the table above.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(std::clamp<int>(bsd.NbCg, 0, 10)); ++k) {
    if (reserve(target, settings, 1))
      pointHeadings();
    PrintCellRight(target, p(1), static_cast<int>(k));
    PrintCellNumber(target, p(2), bsd.Cg1[k], format);
    PrintCellNumber(target, p(4), bsd.Cg2[k], format);
    PrintCellNumber(target, p(6), bsd.Cg3[k], format);
    EndLine(target);
  }
  PrintRule(target, pointsWidth);
  roundedLineEnd(target, settings);
}

namespace {
// Each heading line is a row of label numbers, the first for the right-aligned column and the rest
// for the centred ones. 0 leaves a cell empty and -1 prints an X, so the second line reads label
// 68, X and three more labels.
void printLoadTableHeader(PrintTarget& target, const Columns& c, double width, bool wave, const QString& title)
{
  PrintTitle(target, title, width, 0);
  PrintRule(target, width);
  const int still[3][5] = {{0, 0, 69, 71, 73}, {68, -1, 70, 70, 74}, {65, 64, 75, 75, 75}};
  const int waves[3][5] = {{0, 0, 81, 81, 84}, {68, -1, 82, 83, 85}, {65, 64, 86, 86, 75}};
  // Both tables must keep the same dimensions: with different ones the choice would yield a
  // pointer, which the loop below cannot run over.
  const auto& table = wave ? waves : still;
  for (const auto& line : table) {
    if (line[0] != 0)
      PrintCellRight(target, c(1), YarbPrint::Label(line[0]));
    for (int k = 1; k < 5; ++k) {
      if (line[k] == -1)
        PrintCellCentered(target, c(k + 1), "X");
      else if (line[k] != 0)
        PrintCellCentered(target, c(k + 1), YarbPrint::Label(line[k]));
    }
    EndLine(target);
  }
  PrintRule(target, width);
}
} // namespace

// Without curve points the tables are left out but the three plots are still called. The printed
// report keeps its main title even then, the preview does not.
void MPrintResults::PrintLoadDistribution(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd, const HullGirderCurves& curves,
                                          std::int16_t swbmChoice)
{
  const Columns c{10, 15, 35, 55, 75, 85};
  const double width = c.width(target);
  const int n = curves.NbPoints;
  reserve(target, settings, 6);
  if (FiBSD2000::IsShortShip(bsd) && swbmChoice == 2) {
    PrintTitle(target, "Only for information - Not a Pelk Rule Requirement", width);
    EndLine(target);
  }
  if (target.isPrinter() || n > 0) {
    PrintTitle(target, "Hull Girder Loads Distribution", width);
    EndLine(target);
  }
  if (n > 0) {
    QString subtitle = "(";
    subtitle += Text(SwbmChoiceText(swbmChoice));
    subtitle += ")";
    PrintTitle(target, subtitle, width, 0.5);
    EndLine(target);
    EndLine(target);
    // The columns are pointers into the caller's curves, so nothing is copied and the curves must
    // outlive the loop, which the reference parameter ensures.
    struct Table
    {
      QString title;
      bool wave;
      const std::vector<float>* values[3];
    };
    const Table tables[] = {{YarbPrint::Label(67), false, {&curves.SwHog, &curves.WaveHog, &curves.TotalHog}},
                            {YarbPrint::Label(76), false, {&curves.SwSag, &curves.WaveSag, &curves.TotalSag}},
                            {"Wave Shear Forces and Horizontal Wave Bending Moments", true,
                             {&curves.ShearPos, &curves.ShearNeg, &curves.WaveHoriz}}};
    for (int t = 0; t < 3; ++t) {
      const Table& table = tables[t];
      // The first two tables may break across pages and ask for little more than their heading.
      // The third asks for all its rows at once: 21 points need 26 lines.
      reserve(target, settings, t < 2 ? 6 : n + 5);
      printLoadTableHeader(target, c, width, table.wave, table.title);
      // The curve vectors are read from 1 to n, so they need at least n + 1 elements.
      for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        // The first row is left out of the check because its room was reserved with the heading.
        // Later rows repeat the heading when they open a new page.
        if (i > 1 && reserve(target, settings, 0))
          printLoadTableHeader(target, c, width, table.wave, table.title);
        // A point that lies on no frame keeps its X position but gets an empty frame cell.
        if (curves.PointFrame[i] != CalcPoint::NoFrame)
          PrintCellRight(target, c(1), curves.PointFrame[i]);
        PrintCellNumber(target, c(2), curves.PointX[i], "###0.000");
        // The curves are singles; widened to a double, a moment of seven
        // digits and more keeps the decimal it has rather than the ".0"
        // the formatting of a single's seven digits would add.
        for (int k = 0; k < 3; ++k)
          PrintCellNumber(target, c(3 + k), double((*table.values[k])[i]), "#####0.0");
        EndLine(target);
      }
      PrintRule(target, width);
      EndLine(target);
    }
  }
  // The plots.
  const double h = roundHalfEven(std::min(11.5, target.ScaleHeight()));
  // The height h is whole: where the page allows it, 11.5 is rounded to 12. The reservation must
  // come before the area is set up, since a page break changes CurrentY.
  reserve(target, settings, 26);
  const double W = target.ScaleWidth();
  // The side margins scale with the page: a width of 20 starting at 0 gives a left edge of 0.5 and
  // an extent of 19.
  const GRLow::PlotArea area{0.025 * W, target.CurrentY, target.ScaleLeft() + W - 0.05 * W, h};
  GRLow::DrawBendingMoments(target, curves, bsd, area, swbmChoice);
  // The plot height in text lines, cut to a whole number: a height of 12 with lines of 0.5 gives
  // 24.
  const int lines = static_cast<int>(h / target.TextHeight("AgÉ"));
  // The cursor is moved past the plot by hand, with a gap of 0.5, so that the next reservation
  // starts below it.
  target.CurrentY += h + 0.5;
  reserve(target, settings, lines);
  // The top is read again because the reservation may have started a new page; left edge, extent
  // and height stay the same so that the plots line up.
  GRLow::DrawWaveShearForces(target, curves, bsd, {area.left, target.CurrentY, area.extent, h});
  target.CurrentY += h + 0.5;
  reserve(target, settings, lines);
  GRLow::DrawHorizontalMoments(target, curves, bsd, {area.left, target.CurrentY, area.extent, h});
  target.CurrentY += h + 0.5;
  target.CurrentX = 0.0;
}
