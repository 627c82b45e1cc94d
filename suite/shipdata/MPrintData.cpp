/*
 * Prints the basic ship data as a report: an optional front page, then the chapters picked in
 * settings.PrintItems, each by a function of its own that reads the record. PrintBasicShipData
 * prepares the header texts and the page, runs the chapters in a fixed order and closes the
 * report. The chapters are linked through the target, whose CurrentY carries the position from one
 * block to the next, so a chapter has to leave it below what it printed. The record's arrays are
 * read from element 1, and Columns are numbered from 1.
 */
#include "MPrintData.h"

#include "DLL_GrKesp.h"
#include "FM_PrintScreen.h"
#include "FiBSD2000.h"
#include "MPrShare.h"
#include "MPrintResults.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "Outils_Yarb.h"
#include "PrintUtilities.h"
#include "ReportText.h"
#include "SuiteProgram.h"
#include "YarbPrintBlocks.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace PrintUtilities;
using YarbPrint::Columns;
using YarbPrint::EndLine;
using YarbPrint::LabelLine;
using YarbPrint::Text;

namespace {
QString pattern(double value, const char* format)
{
  return Value(value).formatted(format);
}

QString general(double value)
{
  return Value(value).text();
}

// The frame distance table: its title, the "X" over each abscissa column,
// the numbering and unit headings, and rules.
void printFrameDistanceHeader(PrintTarget& target, const Columns& columns, double width)
{
  // Odd columns hold frame numbers and even ones abscissae, so the X goes over columns 2, 4 and on
  // to 12. PrintFrames calls this again for each further table.
  PrintTitle(target, "Frame distances from AE", width, 0);
  PrintRule(target, width);
  for (int i = 2; i <= 12; i += 2)
    PrintCellCentered(target, columns(i), "X");
  EndLine(target);
  for (int i = 1; i <= 11; i += 2) {
    PrintCellRight(target, columns(i), YarbPrint::Label(65));
    PrintCellCentered(target, columns(i + 1), YarbPrint::Label(64));
  }
  EndLine(target);
  PrintRule(target, width);
}
} // namespace

// The index counts as in settings.PrintItems: 0 is the front page, 1 to 7 the chapters in the
// order of the table in PrintBasicShipData, so the two lists must change together. An index
// outside that range gives "Cancel".
std::string MPrintData::DataChapterTitle(int index)
{
  static const char* const titles[] = {"Front Page", "General Data", "Notation and Main Data", "Moment and Draught",
                                       "Bow flare",  "Materials",    "Frames",                 "Hopper wells"};
  return index >= 0 && index <= 7 ? titles[index] : "Cancel";
}

QString MPrintData::FormatMetres(double value)
{
  QString text = FormatNumber(value);
  text += " m";
  return text;
}

QString MPrintData::FormatMoment(double value)
{
  QString text = general(value);
  text += " kN.m";
  return text;
}

// Fills the settings and prints nothing, so it has to run before the page header is printed.
// Ident[1] is the ship's name and Ident[5] the section number, as PrintGeneralData labels them;
// the date is that of the printing.
void MPrintData::SetPageHeader(PrintSettings& settings, const BsdRecord& bsd, const std::string& filePath)
{
  std::string first = SuiteProgram::state().Title;
  first += " v ";
  first += Outils::FormatVersion();
  settings.HeaderLeft1 = first;
  std::string ship = "Ship : ";
  ship += ReportText::Plain(Outils::Trim(bsd.Ident[1])).toStdString();
  settings.HeaderLeft2 = ship;
  settings.HeaderLeft3 = ReportText::FileLine(filePath);
  settings.HeaderRight1 = ReportText::Plain(Outils::Trim(bsd.Ident[5])).toStdString();
  std::string length = "Length : ";
  length += pattern(bsd.Sd[1], "###0.0## m").toStdString();
  settings.HeaderRight2 = length;
  const QDate today = QDate::currentDate();
  settings.HeaderRight3 = Outils::FormatDate(today.year(), today.month(), today.day(), true);
}

void MPrintData::PrintBasicShipData(PrintTarget& target, ReportContext& context, const BsdRecord& bsd)
{
  PrintSettings& settings = context.settings;
  std::vector<std::int16_t>& flags = settings.PrintItems;
  // Tested ahead of the wait cursor and the page setup, so this return leaves the target
  // untouched.
  if (NothingSelected(flags)) {
    DLL_GrKesp::ShowErrorRes(1075);
    return;
  }
  // A flag beyond the end of the vector reads as not selected, so a short vector is allowed.
  auto flag = [&flags](int k) { return k < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(k)] != 0; };
  Outils::MouseWait();
  QCoreApplication::processEvents();
  SetPageHeader(settings, bsd, context.filePath);
  // Whether a chapter besides the front page is chosen. It decides on the break after the front
  // page and on the page header and title, and is passed on to EndReport.
  bool others = false;
  for (int k = 1; k <= 7; ++k)
    others = others || flag(k);
  InitPage(target, settings);
  if (flag(0)) {
    MPrShare::PrintFrontPage(target, bsd, context.logo, settings);
    if (others)
      CheckPageBreak(target, settings, ForcedBreak, true);
  }
  if (others) {
    PrintPageHeader(target, settings);
    PrintTitle(target, "YARB Basic Ship Data");
    EndLine(target);
  }
  using Chapter = void (*)(PrintTarget&, PrintSettings&, const BsdRecord&);
  // Entry k - 1 belongs to flag k, the front page having flag 0 and no entry.
  const Chapter chapters[] = {PrintGeneralData, PrintNotationAndMainData, PrintMomentAndDraught, PrintBowFlare,
                              PrintMaterials,   PrintFrames,              PrintHopperWells};
  for (int k = 1; k <= 7; ++k) {
    // Cancelling skips the remaining chapters but still reaches EndReport, which a return from
    // here would miss.
    if (!flag(k) || PrintCancelled(target))
      continue;
    if (k == 7 && !FiBSD2000::IsDredger(bsd))
      continue;
    chapters[k - 1](target, settings, bsd);
  }
  EndReport(target, settings, others);
}

void MPrintData::PrintGeneralData(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  const Columns a{1, 70};
  YarbPrint::BlockTitle(target, settings, 8, "Identification", a.width(target));
  const char* const labels[] = {"Ship Name :", "Builder :", "Hull number :", "Description :", "Section number :"};
  for (std::size_t k = 1; k <= 5; ++k)
    LabelLine(target, a(1), a(2), labels[k - 1], Text(Outils::Trim(bsd.Ident[k])));
  EndLine(target);

  const Columns b{1, 85};
  YarbPrint::BlockTitle(target, settings, 6, "Miscellaneous", b.width(target));
  LabelLine(target, b(1), b(2), "Number of inner decks :", general(bsd.SdN[5]));
  LabelLine(target, b(1), b(2), "Standard for bulb plate :", Text(FiBSD2000::GetBulbStandardText(bsd.SdN[7])));
  LabelLine(target, b(1), b(2), "Sailing factor :", pattern(bsd.SailingFactor, "##0.000"));
  EndLine(target);
}

void MPrintData::PrintNotationAndMainData(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  const Columns a{1, 85};
  YarbPrint::BlockTitle(target, settings, 7, "Notation", a.width(target));
  QString service = Text(FiBSD2000::GetServiceText(bsd.SdN[1]));
  // SdN[4] counts only together with service 1; for other services it is not looked at.
  if (bsd.SdN[1] == 1 && bsd.SdN[4] == 1)
    service += " (with heavy cargo mark)";
  LabelLine(target, a(1), a(2), "Service :", service);
  LabelLine(target, a(1), a(2), "Navigation :", Text(FiBSD2000::GetNavigationText(bsd.SdN[2])));
  if (FiBSD2000::IsDredger(bsd))
    LabelLine(target, a(1), a(2), "Operating area :", Text(FiBSD2000::GetOperatingAreaText(bsd.SdN[3])));
  EndLine(target);

  const Columns b{1, 60};
  YarbPrint::BlockTitle(target, settings, 6, "Dimensions", b.width(target));
  LabelLine(target, b(1), b(2), "Scantling length :", FormatMetres(bsd.Sd[1]));
  LabelLine(target, b(1), b(2), "Breadth moulded :", FormatMetres(bsd.Sd[2]));
  LabelLine(target, b(1), b(2), "Block coefficient :", pattern(bsd.Sd[9], "###0.000"));
  LabelLine(target, b(1), b(2), "Contractual service speed :", pattern(bsd.Sd[10], "##0.0 knots"));
  SkipLine(target);
  CheckPageBreak(target, settings, 5);
  PrintCellLeft(target, b(1), "Depths :", true);
  EndLine(target);
  LabelLine(target, b(1), b(2), "At strength deck :", FormatMetres(bsd.Sd[3]));
  LabelLine(target, b(1), b(2), "At freeboard deck :", FormatMetres(bsd.Sd[4]));
  LabelLine(target, b(1), b(2), "At top of continuous member :", FormatMetres(bsd.Sd[5]));
  SkipLine(target);
  CheckPageBreak(target, settings, 3);
  PrintCellLeft(target, b(1), "Location of hold regions :", true);
  EndLine(target);
  LabelLine(target, b(1), b(2), "Aft end :", FormatMetres(bsd.Sd[19]));
  LabelLine(target, b(1), b(2), "Fore end :", FormatMetres(bsd.Sd[20]));
  EndLine(target);
}

// A dredger has two sets of still-water moments, j = 1 for navigation and j = 2 under label 57;
// another ship prints the first alone, without a sub-heading. In Swbm the first subscript picks
// hogging, sagging or the minimum in hogging, the second the set. The wave moments are printed
// once for both sets.
void MPrintData::PrintMomentAndDraught(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  const bool dredger = FiBSD2000::IsDredger(bsd);
  const Columns c{1, 5, 85};
  YarbPrint::BlockTitle(target, settings, dredger ? 18 : 11, "Bending Moments", c.width(target));
  for (std::size_t j = 1; j <= (dredger ? 2u : 1u); ++j) {
    if (j == 2)
      SkipLine(target);
    if (dredger) {
      PrintCellLeft(target, c(1), j == 1 ? QString("Navigation") : YarbPrint::Label(57), true);
      EndLine(target);
    }
    QString still = YarbPrint::Label(87);
    still += " (SWBM)";
    PrintCellLeft(target, c(1), still);
    EndLine(target);
    LabelLine(target, c(2), c(3), "Hogging condition", FormatMoment(bsd.Swbm[1][j]));
    LabelLine(target, c(2), c(3), "Sagging condition", FormatMoment(bsd.Swbm[2][j]));
    LabelLine(target, c(1), c(3), "Ship behavior", Text(FiBSD2000::GetBehaviourText(static_cast<int>(j), bsd)));
    LabelLine(target, c(1), c(3), "Min SWBM in hogging condition", FormatMoment(bsd.Swbm[3][j]));
  }
  SkipLine(target);
  PrintCellLeft(target, c(1), YarbPrint::Label(88), true);
  EndLine(target);
  LabelLine(target, c(2), c(3), "Hogging condition", FormatMoment(bsd.Vwbm[1]));
  LabelLine(target, c(2), c(3), "Sagging condition", FormatMoment(bsd.Vwbm[2]));
  EndLine(target);

  YarbPrint::BlockTitle(target, settings, dredger ? 16 : 12, "Draught", c.width(target));
  // One condition per row. heading is a label number and the rest are subscripts into Sd, because
  // the values of a condition lie apart in the record: the first row takes its draught from Sd[6],
  // GM from Sd[11] and roll radius from Sd[12].
  struct Condition
  {
    int heading;
    // A ballast of 0 means that the condition has no such line; only the second row has one, from
    // Sd[17].
    int draught, ballast, gm, roll;
  };
  const Condition conditions[] = {{55, 6, 0, 11, 12}, {56, 7, 17, 13, 14}, {57, 8, 0, 15, 16}};
  // The third row, headed by label 57 like the second still-water set, is for dredgers only.
  const int count = dredger ? 3 : 2;
  for (int k = 0; k < count; ++k) {
    const Condition& cond = conditions[k];
    PrintCellLeft(target, c(1), YarbPrint::Label(cond.heading), true);
    EndLine(target);
    LabelLine(target, c(1), c(3), "Draught", FormatMetres(bsd.Sd[static_cast<std::size_t>(cond.draught)]));
    if (cond.ballast != 0)
      LabelLine(target, c(1), c(3), "Heavy ballast draught", FormatMetres(bsd.Sd[static_cast<std::size_t>(cond.ballast)]));
    LabelLine(target, c(1), c(3), "GM transverse metacentre", FormatMetres(bsd.Sd[static_cast<std::size_t>(cond.gm)]));
    LabelLine(target, c(1), c(3), "Roll radius of gyration (~d)", FormatMetres(bsd.Sd[static_cast<std::size_t>(cond.roll)]));
    // Two conditions get one blank line between them, while a dredger gets one after each of its
    // three.
    if (dredger || k + 1 < count)
      SkipLine(target);
  }
  EndLine(target);
}

// The picture is the same for every ship: its coordinates are fixed pixels, y growing downwards,
// and none comes from the record. The ship's own values stand in the lines that PrintBowFlare
// prints above it.
QImage MPrintData::BowFlareSketch()
{
  // A bow section above the waterline: the flare from the waterline to the
  // deck edge, its breadth b at the deck and the heights a0, a1, a2.
  QImage sketch(520, 400, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the background is filled before painting starts.
  sketch.fill(Qt::white);
  QPainter painter(&sketch);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("Arial");
  font.setPixelSize(22);
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 3));
  const QPointF keel(120, 360), water(170, 250), deck(440, 60);
  // Two cubic curves joined at the waterline point (170, 250); the second is the flare up to the
  // deck edge at (440, 60).
  QPainterPath hull(keel);
  hull.cubicTo(QPointF(150, 330), QPointF(160, 280), water);
  hull.cubicTo(QPointF(230, 180), QPointF(340, 100), deck);
  painter.drawPath(hull);
  painter.drawLine(QPointF(120, 60), QPointF(120, 380)); // centre line
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawLine(QPointF(100, 250), QPointF(500, 250)); // waterline
  painter.drawLine(QPointF(170, 250), QPointF(170, 40));
  painter.setPen(QPen(Qt::black, 1.5));
  // The last argument is the left end of the text's baseline, not a corner of its box.
  auto dimension = [&](QPointF a, QPointF b, const QString& text, QPointF at) {
    painter.drawLine(a, b);
    painter.drawText(at, text);
  };
  // b runs from x = 170 to 440, where the flare starts and ends; a0 runs from the waterline at y =
  // 250 to the deck at 60.
  dimension({170, 40}, {440, 40}, "b", {300, 32});
  dimension({470, 250}, {470, 60}, "a0", {478, 160});
  dimension({250, 250}, {250, 184}, "a1", {258, 222});
  dimension({340, 250}, {340, 114}, "a2", {348, 190});
  painter.drawText(QPointF(380, 275), "WL");
  return sketch;
}

void MPrintData::PrintBowFlare(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  const Columns c{1, 40};
  YarbPrint::BlockTitle(target, settings, 6, "Bow Flare", c.width(target));
  const char* const labels[] = {"b :", "a0 :", "a1 :", "a2 :"};
  for (std::size_t k = 1; k <= 4; ++k)
    LabelLine(target, c(1), c(2), labels[k - 1], FormatMetres(bsd.BowFlare[k]));
  // The 13 is the picture's height in text lines as used just below, so the two must stay equal.
  CheckPageBreak(target, settings, 13);
  const QImage sketch = BowFlareSketch();
  double height = 13.0 * target.TextHeight("Ég");
  {
    const NearestRounding nearest;
    // A whole number of the target's units: hundredths of a millimetre.
    height = std::nearbyint(height * 1000.0) / 1000.0;
  }
  // Keeps the sketch's proportions of 520 to 400: a height of 5.2 cm gives a width of 6.76 cm.
  // height is a double and comes first, so the pixel counts are not divided as integers.
  const double width = height * sketch.width() / sketch.height();
  const double top = target.CurrentY;
  target.PaintPicture(sketch, 0.0, top, width, top + height);
  // Sets the position under the picture, so that the next block does not print over it.
  target.CurrentY = top + height;
  EndLine(target);
}

void MPrintData::PrintMaterials(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  const Columns a{1, 70};
  YarbPrint::BlockTitle(target, settings, 7, "Materials", a.width(target));
  LabelLine(target, a(1), a(2), "Ship built in :", Text(FiBSD2000::GetHullMaterialText(bsd.SdN[8])));
  SkipLine(target);
  for (std::size_t z = 1; z <= 3; ++z) {
    // The catalogue names a zone with its word "zone" (the result legends
    // show it alone); the line says it once.
    QString name = Text(FiBSD2000::GetMaterialZoneText(static_cast<int>(z)));
    // Drops five characters, the blank and the word: "Deck zone" becomes "Deck" and the line reads
    // "In Deck zone :".
    if (name.endsWith(" zone", Qt::CaseInsensitive))
      name.chop(5);
    QString zone = "In ";
    zone += name;
    zone += " zone :";
    QString material = general(bsd.MatIndexes[z]);
    material += " - ";
    material += Text(FiBSD2000::GetMaterialName(bsd.MatIndexes[z], bsd));
    LabelLine(target, a(1), a(2), zone, material);
  }
  EndLine(target);

  const Columns b{4, 6, 40, 55, 70, 77};
  // Limits the table to six materials whatever number the record holds, and the figure given to
  // the block title grows with the rows.
  const int count = std::clamp<int>(bsd.SdN[9], 0, 6);
  YarbPrint::BlockTitle(target, settings, count + 6, "Material definition", b.width(target));
  PrintCellRight(target, b(1), YarbPrint::Label(65));
  PrintCellLeft(target, b(2), "Material type");
  PrintCellCentered(target, b(3), "Yield");
  PrintCellCentered(target, b(4), "Young");
  PrintCellCentered(target, b(5), "Butt");
  EndLine(target);
  PrintCellCentered(target, b(3), "stress");
  PrintCellCentered(target, b(4), "modulus");
  PrintCellCentered(target, b(5), "weld coef");
  EndLine(target);
  PrintCellCentered(target, b(3), "N/mm^2");
  PrintCellCentered(target, b(4), "N/mm^2");
  EndLine(target);
  PrintRule(target, b.width(target));
  for (std::size_t m = 1; m <= static_cast<std::size_t>(count); ++m) {
    const NearestRounding nearest;
    // The type is stored as a float and rounded for its text, while the tests below compare the
    // stored value itself.
    const int type = static_cast<int>(std::nearbyint(bsd.MaterialIndexes[m]));
    PrintCellRight(target, b(1), static_cast<int>(m));
    PrintCellLeft(target, b(2), Text(FiBSD2000::GetMaterialTypeText(type)));
    PrintCellNumber(target, b(3), bsd.MatProps[m][1], "###0.0#");
    // The columns fill up with the type: 1 shows the yield stress alone, 2 adds Young's modulus
    // and 3 the butt weld coefficient as well. A cell left out stays blank.
    if (bsd.MaterialIndexes[m] > 1.0f)
      PrintCellNumber(target, b(4), bsd.MatProps[m][2], "###0.0#");
    if (bsd.MaterialIndexes[m] > 2.0f)
      PrintCellNumber(target, b(5), bsd.MatProps[m][3], "##0.0##");
    EndLine(target);
  }
  PrintRule(target, b.width(target));
  EndLine(target);
}

void MPrintData::PrintFrames(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  const int groups = std::clamp<int>(bsd.NbFrameGroups, 0, 40);
  if (groups == 0) {
    PrintTitle(target, "No frame defined", std::nullopt, 0);
    EndLine(target);
    return;
  }
  Outils::FrameArray spacings, x;
  // x is read further down by frame number, x(n) taking the number itself, so it need not start at
  // 0.
  Outils::ComputeFramePositions(bsd, spacings, x);

  const Columns a{1, 60, 61};
  YarbPrint::BlockTitle(target, settings, 5, "Frames", a.width(target));
  LabelLine(target, a(1), a(2), "Distance from Aft Perpendicular (AE) to frame n°0 :", FormatMetres(bsd.FrameX0));
  LabelLine(target, a(1), a(2), "First frame number :", general(bsd.FirstFrame));
  EndLine(target);

  const Columns b{8, 23, 38, 53};
  YarbPrint::BlockTitle(target, settings, 7, "Frame spacing", b.width(target));
  PrintCellCentered(target, b(1), "From");
  PrintCellCentered(target, b(2), "To");
  EndLine(target);
  PrintCellCentered(target, b(1), "frame");
  PrintCellCentered(target, b(2), "frame");
  PrintCellCentered(target, b(3), "Spacing");
  EndLine(target);
  PrintCellCentered(target, b(1), YarbPrint::Label(65));
  PrintCellCentered(target, b(2), YarbPrint::Label(65));
  PrintCellCentered(target, b(3), YarbPrint::Label(64));
  EndLine(target);
  PrintRule(target, b.width(target));
  // A group starts at the frame where the one before ended. With a first frame of 0 and last
  // frames 10 and 50, the rows read 0 to 10 and 10 to 50.
  for (int g = 1; g <= groups; ++g) {
    CheckPageBreak(target, settings, 1);
    PrintCellRight(target, b(1), g == 1 ? bsd.FirstFrame : bsd.FrameGroupLast[static_cast<std::size_t>(g - 1)]);
    PrintCellRight(target, b(2), bsd.FrameGroupLast[static_cast<std::size_t>(g)]);
    PrintCellNumber(target, b(3), bsd.FrameSpacing[static_cast<std::size_t>(g)], "##0.000");
    EndLine(target);
  }
  PrintRule(target, b.width(target));
  EndLine(target);

  // Six pairs of columns (frame number, abscissa), then the block's width.
  std::vector<int> list(13);
  // Gives 5, 10, 22, 27, 39, 44 and so on to 90, 95: the two columns of a pair are 5 apart and the
  // next pair starts 12 further on. The width comes to 103.
  list[0] = 5;
  for (int i = 2; i <= 12; i += 2) {
    list[static_cast<std::size_t>(i - 1)] = list[static_cast<std::size_t>(i - 2)] + 5;
    if (i < 12)
      list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i - 1)] + 12;
  }
  list[12] = list[11] + 8;
  const Columns c{list[0], list[1], list[2], list[3], list[4],  list[5], list[6],
                  list[7], list[8], list[9], list[10], list[11], list[12]};
  const double width = c.width(target);
  if (!x.isDimensioned()) {
    // Without frame 0 the positions are unknown.
    EndLine(target);
    return;
  }
  const int last = x.upper();
  const int frames = last - bsd.FirstFrame;
  int rows = 0;
  {
    const NearestRounding nearest;
    // Rounding to nearest takes off at most a half, so six times the rows is at least frames + 3,
    // enough for the frames + 1 numbers to print. Frames 0 to 120 give 120 / 6 + 1 = 21 rows, or
    // 126 places for 121 frames.
    rows = static_cast<int>(std::nearbyint(frames / 6.0 + 1.0));
  }
  // The break comes first, as it may give a fresh page; only a table too long even then loses
  // rows, down to one at the least. rows is captured by reference, so the reduced count also
  // governs the filling loop and the tables that follow.
  auto startTable = [&] {
    CheckPageBreak(target, settings, rows + 7);
    while (rows > 1 && !FitsOnPage(target, settings.BottomMargin, rows + 7))
      --rows;
    printFrameDistanceHeader(target, c, width);
  };
  startTable();
  double top = target.CurrentY, bottom = top;
  int pair = 0, row = 0;
  for (int n = bsd.FirstFrame; n <= last; ++n) {
    // The pair is full, so printing goes back up to the top for the next one: with 21 rows, frame
    // 21 opens the second pair. This test must precede the one on pair, which it can raise to 6.
    if (row == rows) {
      target.CurrentY = top;
      ++pair;
      row = 0;
    }
    // Reached only when rows was cut to fit the page. CurrentY has just gone back to top, so it
    // must return to bottom before the new table starts.
    if (pair == 6) {
      target.CurrentY = bottom;
      startTable();
      top = bottom = target.CurrentY;
      pair = 0;
      row = 0;
    }
    ++row;
    PrintCellRight(target, c(2 * pair + 1), n);
    PrintCellNumber(target, c(2 * pair + 2), x(n), "##0.000");
    EndLine(target);
    // The last pair may be short, so the lowest line of all pairs is kept. With frames 0 to 120 in
    // 21 rows, the last pair has 16 entries and the closing rule still goes under the 21st row.
    bottom = std::max(bottom, target.CurrentY);
  }
  target.CurrentY = bottom;
  target.CurrentX = 0.0;
  PrintRule(target, width);
  EndLine(target);
}

// A split hopper dredger gets rows 1 to 5 for both wells, another dredger row 4 alone, and a ship
// of another kind nothing.
void MPrintData::PrintHopperWells(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd)
{
  if (!FiBSD2000::IsDredger(bsd))
    return;
  const Columns c{1, 62, 85, 95};
  const double width = c.width(target);
  auto headings = [&] {
    PrintCellCentered(target, c(2), "Hopper Well 1");
    PrintCellCentered(target, c(3), "Hopper Well 2");
    EndLine(target);
    PrintCellCentered(target, c(2), YarbPrint::Label(64));
    PrintCellCentered(target, c(3), YarbPrint::Label(64));
    EndLine(target);
    PrintRule(target, width);
  };
  // A label over 40 characters takes two lines. The position stays on the second, so the values
  // the caller prints next stand beside it. The length is taken from the QString, since the
  // std::string would count the bytes of an accented letter separately.
  auto rowLabel = [&](int r, bool alwaysSplit) {
    const std::string text = FiBSD2000::GetWellRowText(r);
    if (alwaysSplit || QString::fromStdString(text).size() > 40) {
      std::string first, second;
      Outils::SplitAtMiddleBlank(text, first, second);
      PrintCellLeft(target, c(1), Text(first));
      EndLine(target);
      PrintCellLeft(target, c(1), Text(second));
    } else {
      PrintCellLeft(target, c(1), Text(text));
    }
  };
  if (FiBSD2000::IsSplitHopperDredger(bsd)) {
    YarbPrint::BlockTitle(target, settings, 17, "Hopper well for split hopper dredger", width);
    headings();
    for (std::size_t r = 1; r <= 5; ++r) {
      rowLabel(static_cast<int>(r), false);
      // Row 1 holds the type of well, a number kept in a float and printed as text; rows 2 to 5
      // are printed as numbers.
      if (r == 1) {
        const NearestRounding nearest;
        PrintCellCentered(target, c(2), Text(FiBSD2000::GetWellTypeText(static_cast<int>(std::nearbyint(bsd.Well[1][1])))));
        PrintCellCentered(target, c(3), Text(FiBSD2000::GetWellTypeText(static_cast<int>(std::nearbyint(bsd.Well[2][1])))));
      } else {
        PrintCellNumber(target, c(2), bsd.Well[1][r], "###0.000");
        PrintCellNumber(target, c(3), bsd.Well[2][r], "###0.000");
      }
      EndLine(target);
      SkipLine(target);
    }
  } else {
    YarbPrint::BlockTitle(target, settings, 8, "Hopper well for dredger", width);
    headings();
    rowLabel(4, true);
    PrintCellNumber(target, c(2), bsd.Well[1][4], "###0.000");
    PrintCellNumber(target, c(3), bsd.Well[2][4], "###0.000");
    EndLine(target);
  }
  PrintRule(target, width);
  EndLine(target);
}
