/*
 * Prints the cross-section characteristics chapter of a report, for the gross or the net
 * scantlings. PrintCrossSection picks the matching hull girder record, gathers it with the print
 * target in a Chapter, and calls that struct's methods in page order: the area table, the property
 * block chosen by the symmetry flag, the note on the material, the point moduli where they apply
 * and, for gross scantlings, the lists of profiles and strakes. The methods share the target's
 * current line, so the order of the calls is the order on paper.
 */
#include "PrintGeoResult.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportFormat.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "Vbrt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace PrintGeoResult {
namespace {
using KespRule::HullGirderResults;
using PrintUtilities::TabToX;

// The columns of the property rows: label, qualifier, symbol, value, unit.
constexpr int QualifierColumn = 60;
constexpr int SymbolColumn = 70;
constexpr int ValueColumn = 85;
// Also the right end of the rules drawn under the headings of the property blocks.
constexpr int UnitColumn = 90;

// The area table's columns 1 to 19 as character columns (element 0 unused).
constexpr std::array<int, 20> AreaColumns = {0, 0, 2, 10, 17, 23, 29, 35, 41, 47, 53, 59, 65, 71, 77, 83, 89, 95, 101, 107};
// With all six materials shown the area table ends at column 2 * 6 + 6 = 18, still inside
// AreaColumns; a seventh would need a longer array.
constexpr int MaterialCount = 6;

// The point moduli' columns of Y, Z, D/1, D/2, W/1, W/2, and the rule's end.
constexpr std::array<int, 6> PointColumns = {15, 30, 45, 60, 75, 90};
constexpr int PointRuleColumn = 95;

void emptyLines(PrintTarget& target, int count)
{
  for (int i = 0; i < count; ++i)
    PrintUtilities::NewLine(target);
}

void heading(PrintTarget& target, const QString& text)
{
  PrintUtilities::PrintTitle(target, text, std::nullopt, 0.0);
}

void ruleTo(PrintTarget& target, int column)
{
  PrintUtilities::PrintRule(target, TabToX(target, column));
}

// One property row; a qualifier or a symbol left empty is left out.
void row(PrintTarget& target, const QString& label, const QString& qualifier, const QString& symbol, const QString& value,
         const QString& unit)
{
  PrintUtilities::PrintCellLeft(target, 0, label);
  if (!qualifier.isEmpty())
    PrintUtilities::PrintDotsRight(target, QualifierColumn, qualifier);
  if (!symbol.isEmpty())
    PrintUtilities::PrintDotsRight(target, SymbolColumn, symbol);
  PrintUtilities::PrintDotsRight(target, ValueColumn, value);
  PrintUtilities::PrintCellRight(target, UnitColumn, unit);
  PrintUtilities::NewLine(target);
}

// Short form for a plain number. The text given as symbol lands in the symbol column even when it
// is a remark such as "( / centre line)", and the pattern is F6 unless the caller passes another,
// as the angles and centres of gravity do.
void row(PrintTarget& target, const QString& label, const QString& symbol, float value, const char* unit, const char* pattern = F6)
{
  row(target, label, QString(), symbol, ReportFormat::Number(value, pattern), QString::fromLatin1(unit));
}

QString position(float height)
{
  return QStringLiteral("(") + ReportFormat::Number(height, F3) + QStringLiteral(" m)");
}

// "(Zvt = .. m; Vt = .. m; Yt = .. m; Zt = .. m)": where the top point lies.
void topPointLine(PrintTarget& target, const HullGirderResults& r)
{
  PrintUtilities::PrintCellLeft(target, 0,
                                QStringLiteral("(Zvt = ") + ReportFormat::Number(r.TopHeight, F3) + QStringLiteral(" m; Vt = ") +
                                    ReportFormat::Number(r.TopDistance, F3) + QStringLiteral(" m; Yt = ") +
                                    ReportFormat::Number(r.TopPointY, F3) + QStringLiteral(" m; Zt = ") +
                                    ReportFormat::Number(r.TopPointZ, F3) + QStringLiteral(" m)"));
  PrintUtilities::NewLine(target);
}

// Holds references, so it must not outlive the arguments of PrintCrossSection. It is filled by
// position there, which ties that initialiser to the order of these fields. The methods can be
// const and still move the target on, because they reach it through a reference.
struct Chapter
{
  PrintTarget& target;
  PrintSettings& settings;
  bool net;
  const SectionRecord& section;
  const BsdRecord& bsd;
  const KespRule::RuleRunResults& results;
  // The gross or the net record out of `results`. It has to be picked by the same flag as `net`,
  // or labels and figures would disagree.
  const HullGirderResults& r;

  // Read from the rule check and not from r, so the gross and the net chapter of one run show the
  // same modulus rows.
  bool topModulus() const { return results.Global.Check.ThirdFibre; }

  // --- Area table --------------------------------------------------------

  double areaX(int column) const { return TabToX(target, AreaColumns[static_cast<std::size_t>(column)]); }
  void mark(int column) const { PrintUtilities::DrawColumnLine(target, AreaColumns[static_cast<std::size_t>(column)]); }
  void centred(int column, const QString& text) const
  {
    PrintUtilities::PrintCellCentered(target, AreaColumns[static_cast<std::size_t>(column)], text);
  }

  std::vector<int> shownMaterials() const
  {
    std::vector<int> shown;
    // A material is left out only when both its areas are exactly zero. The numbers come back in
    // rising order, and every row of the table uses this one list so that the columns line up.
    for (int k = 1; k <= MaterialCount; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (r.StrakeArea[i] != 0.0f || r.StiffenerArea[i] != 0.0f)
        shown.push_back(k);
    }
    return shown;
  }

  // A row of areas: its label, one value per shown material and the total.
  void areaRow(const QString& label, const std::vector<int>& shown, const std::vector<float>& values, float total) const
  {
    mark(1);
    PrintUtilities::PrintCellLeft(target, AreaColumns[2], label);
    mark(4);
    // Material n is centred in column 2n + 3 and closed by a line at 2n + 4, and the total takes
    // the next pair. With two materials the values stand in columns 5 and 7 and the total in 9,
    // closed at 10. `values` needs an entry for each shown material.
    for (std::size_t n = 1; n <= shown.size(); ++n) {
      centred(2 * int(n) + 3, ReportFormat::Number(values[n - 1], F6));
      mark(2 * int(n) + 4);
    }
    const int m = int(shown.size());
    centred(2 * m + 5, ReportFormat::Number(total, F6));
    mark(2 * m + 6);
    PrintUtilities::NewLine(target);
  }

  void areaTable() const
  {
    const std::vector<int> shown = shownMaterials();
    const int m = int(shown.size());
    // The right edge moves with the number of materials: column 8 for one, 10 for two. With none
    // shown only the total column remains, closed at 6.
    const double xe = areaX(2 * m + 6);

    // The two heading lines have no text over the row labels, so this rule and their first
    // vertical line start at column 4.
    PrintUtilities::PrintRule(target, xe, areaX(4));
    mark(4);
    for (int n = 1; n <= m; ++n) {
      const auto k = static_cast<std::size_t>(shown[std::size_t(n - 1)]);
      // Rounding takes the nearest type code: 1.9999 would give 2, where a plain cast would give
      // 1.
      centred(2 * n + 3, MaterialTypeName(static_cast<std::int32_t>(std::lround(bsd.MaterialIndexes[k]))));
      mark(2 * n + 4);
    }
    centred(2 * m + 5, QStringLiteral("Total"));
    mark(2 * m + 6);
    PrintUtilities::NewLine(target);
    mark(4);
    for (int n = 1; n <= m; ++n) {
      const auto k = static_cast<std::size_t>(shown[std::size_t(n - 1)]);
      // The yield stress, in brackets under the material's name.
      centred(2 * n + 3, ReportFormat::Number(bsd.MatProps[k][1], "(000)"));
      mark(2 * n + 4);
    }
    centred(2 * m + 5, QStringLiteral("Area"));
    mark(2 * m + 6);
    PrintUtilities::NewLine(target);
    PrintUtilities::PrintRule(target, xe);

    std::vector<float> strakes, longitudinals, totals;
    float strakeSum = 0.0f, longitudinalSum = 0.0f;
    // The total of each material is taken from the record, while the row sums, and with them the
    // corner total, are added up here. Materials left out by shownMaterials have zero in both
    // areas, so the sums lack nothing.
    for (int k : shown) {
      const auto i = static_cast<std::size_t>(k);
      strakes.push_back(r.StrakeArea[i]);
      longitudinals.push_back(r.StiffenerArea[i]);
      totals.push_back(r.MaterialArea[i]);
      strakeSum += r.StrakeArea[i];
      longitudinalSum += r.StiffenerArea[i];
    }
    areaRow(QStringLiteral("Strakes"), shown, strakes, strakeSum);
    areaRow(QStringLiteral("Longitudinals"), shown, longitudinals, longitudinalSum);
    PrintUtilities::PrintRule(target, xe);
    areaRow(QStringLiteral("Total (m^2)"), shown, totals, strakeSum + longitudinalSum);
    PrintUtilities::PrintRule(target, xe);
  }

  // --- Property tables ---------------------------------------------------

  // Neutral axis and the moduli at deck, bottom and, when it exists, top.
  void moduliRows() const
  {
    row(target, QStringLiteral("Position of neutral axis"), QStringLiteral("(above base line)"), QStringLiteral("(N)"),
        ReportFormat::Number(r.NeutralAxis, F5), QStringLiteral("m "));
    row(target, QStringLiteral("Modulus at deck"), position(r.DeckHeight), QStringLiteral("(Z_A_D)"),
        ReportFormat::Number(r.ModulusDeck, F6), QStringLiteral("m^3"));
    row(target, QStringLiteral("Modulus at bottom"), position(r.BottomHeight), QStringLiteral("(Z_A_B)"),
        ReportFormat::Number(r.ModulusBottom, F6), QStringLiteral("m^3"));
    if (!topModulus())
      return;
    PrintUtilities::NewLine(target);
    // A dredger's top is the given top of its continuous members, not a
    // point found in the section.
    const QString qualifier = FiBSD2000::IsDredger(bsd)
                                  ? position(r.TopHeight)
                                  : QStringLiteral("(Z_V_t = ") + ReportFormat::Number(r.TopHeight, F3) + QStringLiteral(" m)");
    row(target, QStringLiteral("Modulus at top"), qualifier, QStringLiteral("(Z_A_T)"), ReportFormat::Number(r.ModulusTop, F6),
        QStringLiteral("m^3"));
  }

  // The whole area of the section's elements, on the scantlings the
  // chapter prints.
  QString areaLabel() const { return net ? QStringLiteral("Net area of cross-section") : QStringLiteral("Gross area of cross-section"); }

  void halfSection() const
  {
    PrintUtilities::CheckPageBreak(target, settings, 3);
    row(target, QStringLiteral("Geometric area of cross-section"), QString(), r.GrossArea, "m^2");
    row(target, QStringLiteral("Effective area"), QString(), r.EffectiveArea, "m^2");
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Single moment above neutral axis"), QStringLiteral("( / neutral axis)"), r.MomentAboveNeutralAxis, "m^3");
    row(target, QStringLiteral("Single moment of half section"), QStringLiteral("( / centre line)"), r.PartMomentAboutCentreLine, "m^3");
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Moment of inertia / G_y axis"), QStringLiteral("(IG_y)"), r.InertiaY, "m^4");
    row(target, QStringLiteral("Moment of inertia / G_z axis"), QStringLiteral("(IG_z)"), r.InertiaZ, "m^4");
    PrintUtilities::NewLine(target);
    // Keeps the neutral axis and its moduli together: moduliRows prints three lines, or five when
    // the empty line and the top modulus are added.
    PrintUtilities::CheckPageBreak(target, settings, 7);
    moduliRows();
    // The line tells where the top point was found. A dredger's top is a given height with no such
    // point, and the net chapter omits the line.
    if (topModulus() && !FiBSD2000::IsDredger(bsd) && !net) {
      emptyLines(target, 2);
      topPointLine(target, r);
    }
  }

  // The symbol of the angle is an argument because halfCrossSection prints a different one from
  // the whole-section blocks.
  void mainAxesRows(float angle, const char* angleSymbol, float inertia1, float inertia2) const
  {
    row(target, QStringLiteral("Angle G_y,G_m_a_i_n axis 1"), QString::fromLatin1(angleSymbol), angle, "deg", F3);
    row(target, QStringLiteral("Moment of inertia / G_m_a_i_n axis 1"), QStringLiteral("(I_1)"), inertia1, "m^4");
    row(target, QStringLiteral("Moment of inertia / G_m_a_i_n axis 2"), QStringLiteral("(I_2)"), inertia2, "m^4");
  }

  void fullSection() const
  {
    PrintUtilities::CheckPageBreak(target, settings, 2);
    // The field keeps its name in the net record too; areaLabel tells the reader which scantlings
    // the area stands for.
    row(target, areaLabel(), QString(), r.GrossArea, "m^2");
    row(target, QStringLiteral("Effective area"), QString(), r.EffectiveArea, "m^2");
    PrintUtilities::NewLine(target);
    // These axes pass through G', on Y = 0 at the height of the centre of gravity, while the last
    // block uses the main axes through G itself. The two origins are Y_g apart, so they coincide
    // only when Y_g is zero.
    heading(target, QStringLiteral("Result in reference axes centered at G' (0.,Z_g)"));
    ruleTo(target, UnitColumn);
    row(target, QStringLiteral("Single moment above neutral axis"), QStringLiteral("( / neutral axis)"), r.MomentAboveNeutralAxis, "m^3");
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Moment of inertia / G'_y axis"), QStringLiteral("(IG'_y)"), r.InertiaY, "m^4");
    row(target, QStringLiteral("Moment of inertia / G'_z axis"), QStringLiteral("(IG'_z)"), r.InertiaZ, "m^4");
    PrintUtilities::NewLine(target);
    PrintUtilities::CheckPageBreak(target, settings, 7);
    moduliRows();
    // The top point is shown for every gross full section, found or not.
    if (!net) {
      emptyLines(target, 2);
      topPointLine(target, r);
    }
    emptyLines(target, 2);
    heading(target, QStringLiteral("Result in main axes centered at G (Y_g,Z_g)"));
    ruleTo(target, UnitColumn);
    mainAxesRows(r.PrincipalAngle, "(Alpha)", r.Inertia1, r.Inertia2);
  }

  // Prints no moduli at deck, bottom or top, unlike the other two whole-section blocks; the moduli
  // of this kind of section come from pointModuli, called after it.
  void thinWalled() const
  {
    PrintUtilities::CheckPageBreak(target, settings, 2);
    row(target, areaLabel(), QString(), r.GrossArea, "m^2");
    row(target, QStringLiteral("Effective area"), QString(), r.EffectiveArea, "m^2");
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Centre of gravity / Y axis"), QStringLiteral("(Y_g)"), r.Yg, "m ", F5);
    // The height of the neutral axis doubles as Z_g of the whole section; halfCrossSection has
    // PartZg for its own.
    row(target, QStringLiteral("Centre of gravity / Z axis"), QStringLiteral("(Z_g)"), r.NeutralAxis, "m ", F5);
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Moment of inertia / G_y axis"), QStringLiteral("(IG_y)"), r.InertiaY, "m^4");
    row(target, QStringLiteral("Moment of inertia / G_z axis"), QStringLiteral("(IG_z)"), r.InertiaZ, "m^4");
    row(target, QStringLiteral("Product of inertia / G_y,G_z"), QStringLiteral("(IG_y_z)"), r.ProductOfInertia, "m^4");
    PrintUtilities::NewLine(target);
    mainAxesRows(r.PrincipalAngle, "(Alpha)", r.Inertia1, r.Inertia2);
  }

  // Reads only the Part fields, which describe one half on its own. Its areas and inertias
  // therefore differ in meaning from the rows of the same name in halfSection, which cover the
  // whole section.
  void halfCrossSection() const
  {
    PrintUtilities::CheckPageBreak(target, settings, 2);
    ruleTo(target, UnitColumn);
    row(target, QStringLiteral("Effective area"), QString(), r.PartEffectiveArea, "m^2");
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Centre of gravity / Y axis"), QStringLiteral("(Y_g)"), r.PartYg, "m ", F5);
    row(target, QStringLiteral("Centre of gravity / Z axis"), QStringLiteral("(Z_g)"), r.PartZg, "m ", F5);
    PrintUtilities::NewLine(target);
    row(target, QStringLiteral("Moment of inertia / G_y axis"), QStringLiteral("(IG_y)"), r.PartInertiaY, "m^4");
    row(target, QStringLiteral("Moment of inertia / G_z axis"), QStringLiteral("(IG_z)"), r.PartInertiaZ, "m^4");
    row(target, QStringLiteral("Product of inertia / G_y,G_z"), QStringLiteral("(IG_y_z)"), r.PartProductOfInertia, "m^4");
    PrintUtilities::NewLine(target);
    mainAxesRows(r.PartPrincipalAngle, "(~a)", r.PartInertia1, r.PartInertia2);
  }

  void materialNote() const
  {
    // Three empty lines and two lines of text make up the five asked for, so the sentence is not
    // split between pages.
    PrintUtilities::CheckPageBreak(target, settings, 5);
    emptyLines(target, 3);
    PrintUtilities::PrintCellLeft(target, 0,
                                  QStringLiteral("These characteristic (except geometric area) are") +
                                      QStringLiteral(" effective values assuming an homogeneous"));
    PrintUtilities::NewLine(target);
    PrintUtilities::PrintCellLeft(
        target, 0, QStringLiteral("material of ") + YoungModulusText(bsd.SdN[8]) + QStringLiteral(" (N/mm^2) as Young modulus."));
    PrintUtilities::NewLine(target);
  }

  // --- Point moduli ------------------------------------------------------

  void pointHeading() const
  {
    ruleTo(target, PointRuleColumn);
    PrintUtilities::PrintCellLeft(target, 0, QStringLiteral("Ref."));
    const std::array<const char*, 6> names = {"Y", "Z", "D/1 Axis", "D/2 Axis", "W/1 Axis", "W/2 Axis"};
    for (std::size_t c = 0; c < names.size(); ++c)
      PrintUtilities::PrintCellCentered(target, PointColumns[c], QString::fromLatin1(names[c]));
    PrintUtilities::NewLine(target);
    // The first four columns are coordinates and distances, the last two are moduli.
    for (std::size_t c = 0; c < PointColumns.size(); ++c)
      PrintUtilities::PrintCellCentered(target, PointColumns[c], c < 4 ? QStringLiteral("(m)") : QStringLiteral("(m^3)"));
    PrintUtilities::NewLine(target);
    ruleTo(target, PointRuleColumn);
  }

  void pointModuli() const
  {
    PrintUtilities::CheckPageBreak(target, settings, 6);
    heading(target, QStringLiteral("Section Moduli as per axes 1 and 2 - Alpha = ") + ReportFormat::Number(r.PartPrincipalAngle, F3) +
                        QStringLiteral(" Deg"));
    pointHeading();
    // The four extreme fibres sit in elements 1 to 4, and the labels P1 to P4 come from the same
    // index.
    for (std::size_t k = 1; k <= 4; ++k) {
      // After a page change the column titles are printed again, so rows on the new page can still
      // be read.
      if (PrintUtilities::CheckPageBreak(target, settings, 2))
        pointHeading();
      const KespRule::ExtremeFibreRecord& p = r.ExtremeFibre[k];
      PrintUtilities::PrintCellLeft(target, 0, QStringLiteral("P") + QString::number(k));
      const std::array<QString, 6> values = {ReportFormat::Number(p.Y, F3),  ReportFormat::Number(p.Z, F3),
                                             ReportFormat::Number(p.D1, F3), ReportFormat::Number(p.D2, F3),
                                             ReportFormat::Number(p.W1, F5), ReportFormat::Number(p.W2, F5)};
      for (std::size_t c = 0; c < values.size(); ++c)
        PrintUtilities::PrintCellCentered(target, PointColumns[c], values[c]);
      PrintUtilities::NewLine(target);
    }
    PrintUtilities::NewLine(target);
    ruleTo(target, PointRuleColumn);
  }

  // --- Lists of the gross section -----------------------------------------

  // Three empty lines between two blocks, or a new page when even they
  // would not fit.
  void gap() const
  {
    if (!PrintUtilities::CheckPageBreak(target, settings, 3))
      emptyLines(target, 3);
  }

  void profileHeading() const
  {
    PrintUtilities::PrintCellLeft(target, 5, QStringLiteral("Type"));
    PrintUtilities::PrintCellCentered(target, 38, QStringLiteral("Scantling"));
    PrintUtilities::PrintCellCentered(target, 64, QStringLiteral("Number"));
    PrintUtilities::NewLine(target);
    ruleTo(target, 68);
  }

  void profileTable() const
  {
    // The list holds its entries from element 1; the count never reads past it.
    const std::size_t count =
        std::min<std::size_t>(std::size_t(std::max<int>(r.ProfileCount, 0)), r.ProfileList.empty() ? 0 : r.ProfileList.size() - 1);
    // Leaves before the title, so an empty list prints nothing at all.
    if (count == 0)
      return;
    // Asks for room for the title, an empty line, the column titles and a first row, so that a
    // heading is not left alone at the foot of a page.
    PrintUtilities::CheckPageBreak(target, settings, 6);
    heading(target, QStringLiteral("Profiles"));
    PrintUtilities::NewLine(target);
    profileHeading();
    const QString times(QChar(0x00D7));
    for (std::size_t i = 1; i <= count; ++i) {
      const KespRule::ProfileEntry& entry = r.ProfileList[i];
      const ProfileDimensions& p = entry.Profile;
      // No scantling and null profiles add nothing to the section.
      if (p.ProfileType == 0 || p.ProfileType == 5)
        continue;
      if (PrintUtilities::CheckPageBreak(target, settings, 3))
        profileHeading();
      PrintUtilities::PrintCellLeft(target, 5, QString::fromStdString(MHyperShared::ProfileTypeName(p.ProfileType)));
      PrintUtilities::PrintCellRight(target, 25, ReportFormat::Plain(p.WebHeight));
      PrintUtilities::PrintCellCentered(target, 28, times);
      // The gross thickness is printed without a look at `net`, which holds because
      // PrintCrossSection calls this table for the gross chapter only.
      PrintUtilities::PrintCellRight(target, 35, ReportFormat::Number(p.WebThicknessGross, F1));
      // Only angles and tees get flange dimensions; flat bars and bulbs show height and thickness
      // of the web alone.
      if (p.ProfileType == 3 || p.ProfileType == 4) {
        PrintUtilities::PrintCellRight(target, 45, ReportFormat::Plain(p.FlangeBreadth));
        PrintUtilities::PrintCellCentered(target, 48, times);
        PrintUtilities::PrintCellRight(target, 55, ReportFormat::Number(p.FlangeThicknessGross, F1));
      }
      PrintUtilities::PrintCellRight(target, 64, QString::number(entry.Number));
      PrintUtilities::NewLine(target);
    }
    PrintUtilities::NewLine(target);
    ruleTo(target, 68);
  }

  void thicknessHeading() const
  {
    PrintUtilities::PrintCellCentered(target, 15, QStringLiteral("Thickness (mm)"));
    PrintUtilities::PrintCellCentered(target, 38, QStringLiteral("Length (m)"));
    PrintUtilities::NewLine(target);
    ruleTo(target, 43);
  }

  void thicknessTable() const
  {
    // Bounded as in profileTable: a count of 5 against a list of four elements gives three rows,
    // since element 0 is not an entry, and a negative count gives none.
    const std::size_t count =
        std::min<std::size_t>(std::size_t(std::max<int>(r.ThicknessCount, 0)), r.ThicknessList.empty() ? 0 : r.ThicknessList.size() - 1);
    if (count == 0)
      return;
    PrintUtilities::CheckPageBreak(target, settings, 6);
    heading(target, QStringLiteral("Strakes"));
    PrintUtilities::NewLine(target);
    thicknessHeading();
    for (std::size_t i = 1; i <= count; ++i) {
      if (PrintUtilities::CheckPageBreak(target, settings, 3))
        thicknessHeading();
      const KespRule::ThicknessEntry& entry = r.ThicknessList[i];
      // The thickness is held in metres here, so 0.0125 is printed as 12.5 mm; the length stays in
      // metres.
      PrintUtilities::PrintCellRight(target, 17, ReportFormat::Number(entry.Thickness * 1000.0f, F3));
      PrintUtilities::PrintCellRight(target, 40, ReportFormat::Number(entry.Length, F3));
      PrintUtilities::NewLine(target);
    }
    PrintUtilities::NewLine(target);
    ruleTo(target, 43);
    PrintUtilities::NewLine(target);
    PrintUtilities::PrintCellLeft(
        target, 0, QStringLiteral("The length indicated is the total length") + QStringLiteral(" for the strakes having same thickness."));
    PrintUtilities::NewLine(target);
  }
};
} // namespace

// The name over a material's column in the area table. Codes 3 and 4 share one name, and a code
// outside 0 to 4 falls back on a resource text instead of failing.
QString MaterialTypeName(std::int32_t typeCode)
{
  switch (typeCode) {
  case 0:
    return QStringLiteral("Not Spec.");
  case 1:
    return QString::fromStdString(FiBSD2000::GetBsdText(301));
  case 2:
    return QStringLiteral("Stain.");
  case 3:
  case 4:
    return QStringLiteral("Alum.");
  default:
    return QString::fromStdString(DLL_GrKesp::GetResString(125));
  }
}

// Gives the bare figure in N/mm^2, as materialNote adds the unit itself. Codes other than 1 and 2
// give an empty text.
QString YoungModulusText(std::int32_t hullMaterialCode)
{
  switch (hullMaterialCode) {
  case 1:
    return QStringLiteral("206000");
  case 2:
    return QStringLiteral("70000");
  default:
    return QString();
  }
}

void PrintCrossSection(PrintTarget& target, PrintSettings& settings, bool net, const SectionRecord& section, const BsdRecord& bsd,
                       const KespRule::RuleRunResults& results)
{
  const NearestRounding nearest;
  // Both records have the same type, so one set of methods serves both chapters; `net` then
  // changes only labels and which parts are printed.
  const HullGirderResults& record = net ? results.Global.NetProperties : results.Global.GrossProperties;
  const Chapter chapter{target, settings, net, section, bsd, results, record};

  const double x100 = TabToX(target, 100);
  PrintUtilities::PrintTitle(target, QStringLiteral("Cross Section Characteristics"), x100, 1.0);
  // Only a run of kind 1 has the scantlings named under the title.
  if (results.Options.RunKind == 1)
    PrintUtilities::PrintTitle(target, net ? QStringLiteral("Net scantling") : QStringLiteral("Gross scantling"), x100, 1.0);
  emptyLines(target, 3);
  heading(target, QStringLiteral("Geometric Properties (For the whole cross-section)"));
  emptyLines(target, 2);
  heading(target, QStringLiteral("Geometric Area of Cross-Section"));
  chapter.areaTable();
  emptyLines(target, 2);

  // The flag selects the block: 0 for a half section, 1 for a full one, 2 for a thin-walled one.
  // With any other value no properties are printed, but the area table and the gross lists still
  // are.
  switch (section.Main.SymFlag) {
  case 0:
    chapter.halfSection();
    // For a split hopper dredger the half is also described on its own. The note waits until after
    // that second block, so it appears once for both, and the point moduli follow it; other half
    // sections have no point moduli.
    if (FiBSD2000::IsSplitHopperDredger(bsd)) {
      emptyLines(target, 3);
      heading(target, QStringLiteral("Geometric Properties (For an half cross-section)"));
      chapter.halfCrossSection();
      chapter.materialNote();
      emptyLines(target, 3);
      chapter.pointModuli();
    } else {
      chapter.materialNote();
    }
    break;
  case 1:
    chapter.fullSection();
    chapter.materialNote();
    emptyLines(target, 3);
    chapter.pointModuli();
    break;
  case 2:
    chapter.thinWalled();
    chapter.materialNote();
    emptyLines(target, 3);
    chapter.pointModuli();
    break;
  default:
    break;
  }

  // The lists describe gross scantlings, so the net chapter goes without them. Each gap is made
  // before its table is known to have rows, so it is there even when the list is empty.
  if (!net) {
    chapter.gap();
    chapter.profileTable();
    chapter.gap();
    chapter.thicknessTable();
  }
}

} // namespace PrintGeoResult
