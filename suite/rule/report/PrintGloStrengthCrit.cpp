/*
 * Lays out the global strength chapter: the hull girder loads first, then, after a forced page
 * break, the rule moduli, their check against the actual section, and the comparison of gross with
 * net or as-built with corroded moduli. PrintGlobalStrength sets up the rounding, builds a
 * GlobalChapter over the caller's records and calls its print. Nearly all figures are read from
 * the finished run, so the calculation has to come first. The methods share the target's current
 * line: some rows end it and others leave it open, so the order of calls fixes the layout.
 */
#include "PrintGloStrengthCrit.h"

#include "BsdRecord.h"
#include "CHulGirdLocalCriteria.h"
#include "CManagerGlo.h"
#include "FIResultText.h"
#include "CRuleKernel.h"
#include "CStresses.h"
#include "NearestRounding.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ReportFormat.h"
#include "ReportNotes.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "Vbrt.h"

#include <array>
#include <optional>
#include <utility>

namespace PrintGloStrengthCrit {
namespace {
using PrintUtilities::TabToX;

// The chapter's character columns c1 to c12.
constexpr int C1 = 1, C2 = 30, C3 = 41, C5 = 53, C6 = 63, C7 = 67, C8 = 79, C9 = 83, C10 = 95, C11 = 99, C12 = 100;

constexpr const char* MomentFormat = "# ### ##0.";    // moments and forces
constexpr const char* TorqueFormat = "# ### ### ##0"; // torque results: no point, each ends on its column
constexpr const char* ModulusFormat = "#0.0000";      // moduli and inertia
constexpr const char* AbscissaFormat = "##0.000";
constexpr const char* PointFormat = "###0.000";
constexpr const char* CompareFormat = "##0.0000";
constexpr const char* PercentFormat = "##0.0";

// Gives a height in the form "( 12.500 m)"; the check and the net/gross table both use it, so a
// fibre reads the same in each.
QString pointText(float z)
{
  return QStringLiteral("( ") + ReportFormat::Number(z, PointFormat) + QStringLiteral(" m)");
}

// Holds references into the caller's records and copies none of them, so the records must outlive
// the object. The methods read them and write to the print target; the values worked out at
// construction are x and xe.
class GlobalChapter
{
public:
  // The right edge xe is measured once here, whereas rule() converts its columns again at each
  // call.
  GlobalChapter(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                const KespRule::RuleRunResults& results)
      : t(target), settings(settings), section(section), bsd(bsd), run(results), global(results.Global), loads(results.Global.Loads),
        check(results.Global.Check), gross(results.Global.GrossProperties), x(ReportFormat::Plain(section.Main.SectX)),
        xe(TabToX(target, C12))
  {
  }

  void print()
  {
    hullGirderLoads();
    PrintUtilities::CheckPageBreak(t, settings, PrintUtilities::ForcedBreak);
    sectionModuli();
  }

private:
  void endLine() { PrintUtilities::NewLine(t); }
  void emptyLines(int n)
  {
    for (int i = 0; i < n; ++i)
      endLine();
  }
  // Callers give the columns left to right, but PrintRule takes the right edge first, so the two
  // are swapped here.
  void rule(int fromColumn, int toColumn) { PrintUtilities::PrintRule(t, TabToX(t, toColumn), TabToX(t, fromColumn)); }
  // Subheadings pass no right edge and 0.0, where the titles of the two main parts pass xe and
  // 1.0.
  void heading(const QString& text) { PrintUtilities::PrintTitle(t, text, std::nullopt, 0.0); }
  // Two column heads centred on c6 and c8, a unit line under them and the
  // rule under both.
  void twoColumnHeading(const QString& first, const QString& second, const QString& unit, int lines)
  {
    // The check comes before the first cell, so that a page break cannot fall between the column
    // heads and their units.
    PrintUtilities::CheckPageBreak(t, settings, lines);
    PrintUtilities::PrintCellCentered(t, C6, first);
    PrintUtilities::PrintCellCentered(t, C8, second);
    endLine();
    PrintUtilities::PrintCellCentered(t, C6, unit);
    PrintUtilities::PrintCellCentered(t, C8, unit);
    endLine();
    // The rule runs from column 58 to column 83, the column on which the second value of a pairRow
    // ends.
    rule(C5 + 5, C9);
  }
  // A label with a pair of values: the first dotted to c7, the second
  // ending on c9; the label alone when `values` is false.
  void pairRow(const QString& label, float first, float second, bool values = true)
  {
    PrintUtilities::PrintCellLeft(t, C1, label);
    if (values) {
      PrintUtilities::PrintDotsRight(t, C7, ReportFormat::Number(first, MomentFormat));
      PrintUtilities::PrintCellRight(t, C9, ReportFormat::Number(second, MomentFormat));
    }
    // The line is ended even when the values are left out, so a row with a label alone still takes
    // its place in the table.
    endLine();
  }
  // The label brings its own "X = " with the trailing space; with x as 120.5, "S.W.B.M.
  // preliminary value at X = " ends in "X = 120.5 m".
  QString atX(const char* label) const { return QString::fromLatin1(label) + x + QStringLiteral(" m"); }

  // --- Hull girder loads ---------------------------------------------------

  void hullGirderLoads()
  {
    PrintUtilities::PrintTitle(t, QStringLiteral("Hull Girder Loads"), xe, 1.0);
    emptyLines(3);
    verticalBendingMoments();
    emptyLines(3);
    designLoads();
    emptyLines(2);
    // designLoads does not test this option itself, so its vertical shear rows are already on the
    // page when this remark is added beneath them.
    if (!run.Options.UseDesignShear) {
      PrintUtilities::PrintCellLeft(t, C1, "* Shear forces are not taking into account");
      endLine();
      emptyLines(2);
    }
    endLine();
    // The torque table is filled from the check's DaririvValues and the functions of CStresses,
    // and is left out altogether when the run did not use those results.
    if (run.Options.UseDaririvResults) {
      PrintUtilities::CheckPageBreak(t, settings, 4);
      torqueLoads();
    }
  }

  void verticalBendingMoments()
  {
    heading(QStringLiteral("Vertical Bending Moment"));
    twoColumnHeading(QStringLiteral("Hogging"), QStringLiteral("Sagging"), QStringLiteral("(kNm)"), 3);
    // With the option false the builder gave the moments at the section;
    // with it true the rules' preliminary values stand in for them.
    const bool preliminary = section.Main.UseCalcMoments != 0;
    // In the moment arrays of this table index 1 is hogging and index 2 sagging. This row shows
    // its values whatever the option says; of the next three, either the builder's row or the two
    // preliminary rows carry numbers, and the others keep their label alone.
    pairRow(QStringLiteral("S.W.B.M. Builder's proposal in Basic Ship Data"), bsd.Swbm[1][1], bsd.Swbm[2][1]);
    pairRow(atX("S.W.B.M. Builder's proposal at X = "), section.Main.BS[1][1], section.Main.BS[2][1], !preliminary);
    pairRow(QStringLiteral("S.W.B.M. preliminary value at midship"), loads.RuleSwbmMid[1], loads.RuleSwbmMid[2], preliminary);
    pairRow(atX("S.W.B.M. preliminary value at X = "), loads.RuleSwbmSection[1], loads.RuleSwbmSection[2], preliminary);
    pairRow(atX("Rule Vertical Wave Bending Moment at X = "), loads.WaveSection[1], loads.WaveSection[2]);
    // An empty note means that the ship data and the run hold the same block coefficient, and then
    // neither the note nor the blank line before it is printed.
    const QString note = WaveMomentsNote(bsd, run);
    if (!note.isEmpty()) {
      endLine();
      PrintUtilities::PrintCellLeft(t, C1, note);
      endLine();
    }
  }

  void designLoads()
  {
    heading(atX("Design Hull Girder Loads at X = "));
    twoColumnHeading(QStringLiteral("Hogging"), QStringLiteral("Sagging"), QStringLiteral("(kNm)"), 3);
    pairRow(QStringLiteral("S.W.B.M."), loads.DesignSwbm[1], loads.DesignSwbm[2]);
    pairRow(QStringLiteral("Wave bending moment (rule)"), loads.WaveUsed[1], loads.WaveUsed[2]);
    endLine();
    PrintUtilities::PrintCellLeft(t, C1, "Horizontal wave bending moment");
    // There is one horizontal moment with no hogging and sagging pair, so it stands under the
    // first column.
    PrintUtilities::PrintDotsRight(t, C7, ReportFormat::Number(loads.HorizontalUsed, MomentFormat));
    emptyLines(2);

    twoColumnHeading(QStringLiteral("Positive"), QStringLiteral("Negative"), QStringLiteral("(KN)"), 5);
    // The design still water shear force stands in the column of its sign.
    const float shear = section.Main.ShearStrength[1];
    PrintUtilities::PrintCellLeft(t, C1, "Vertical still water shear force");
    // Zero counts as positive. A force of -1200 goes to column 83 under Negative and keeps its
    // minus sign; a force of 0 goes to column 67 under Positive.
    PrintUtilities::PrintDotsRight(t, shear >= 0.0f ? C7 : C9, ReportFormat::Number(shear, MomentFormat));
    endLine();
    pairRow(QStringLiteral("Vertical wave shear force"), loads.WaveShearSection[1], loads.WaveShearSection[2]);
    emptyLines(2);

    PrintUtilities::CheckPageBreak(t, settings, 6);
    heading(QStringLiteral("Admissible Vertical Shear Forces"));
    // C8 + 4 is column 83, the same as C9, so the rule ends where the single value of each row
    // below ends.
    rule(C1, C8 + 4);
    endLine();
    // The order is tied to the results: label i belongs to AdmissibleShear[i + 1], since element 0
    // of that array is not used here. Moving a label without its value would put a force under the
    // wrong name.
    const std::array<const char*, 3> labels = {"Total Admissible Vert. Shear Force", "Positive Admissible Vert. Still Water Shear Force",
                                               "Negative Admissible Vert. Still Water Shear Force"};
    // Forces the run did not derive are said to be missing, not printed
    // as 0 and as the wave shear forces.
    const std::string why = KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      PrintUtilities::PrintCellLeft(t, C1, labels[i]);
      PrintUtilities::PrintDotsRight(t, C5 + 12, "(KN)");
      // One reason covers all three forces: if it is not empty, none of the three numbers is
      // shown.
      PrintUtilities::PrintDotsRight(t, C8 + 4,
                                     why.empty() ? ReportFormat::Number(loads.AdmissibleShear[i + 1], MomentFormat) : QStringLiteral("not computed"));
      endLine();
    }
    if (!why.empty()) {
      // The full stop is added here, so the reason itself should come without one.
      std::string note = "* Not computed: ";
      note += why;
      note += ".";
      emptyLines(1);
      PrintUtilities::PrintCellLeft(t, C1, QString::fromStdString(note));
      endLine();
    }
  }

  void torqueLoads()
  {
    namespace CStresses = KespRule::CStresses;
    // First index into DaririvValues, selecting the horizontal shear force; the second index is
    // the load case.
    constexpr std::size_t HorizontalShearKind = 2;
    heading(QStringLiteral("Loads induced by torque"));
    PrintUtilities::CheckPageBreak(t, settings, 3);
    PrintUtilities::PrintCellCentered(t, C6, QStringLiteral("Wave 60\u00B0"));
    PrintUtilities::PrintCellCentered(t, C8, QStringLiteral("Wave 120\u00B0"));
    PrintUtilities::PrintCellCentered(t, C10, QStringLiteral("Containers"));
    endLine();
    PrintUtilities::PrintRule(t, xe);

    std::array<float, 3> shear{}, saintVenant{}, warping{}, total{}, bimoment{};
    // Load cases count from 1 in the run and from 0 in these arrays. Cases 1, 2 and 3 must keep
    // the order of the heads above: wave 60°, wave 120°, containers. The total adds the Saint
    // Venant and warping torques only; the shear force and the bimoment are separate quantities in
    // other units.
    for (int c = 1; c <= 3; ++c) {
      const std::size_t i = std::size_t(c - 1);
      shear[i] = check.DaririvValues[HorizontalShearKind][std::size_t(c)];
      saintVenant[i] = CStresses::SaintVenantTorque(check, c);
      warping[i] = CStresses::WarpingTorque(check, c);
      total[i] = saintVenant[i] + warping[i];
      bimoment[i] = CStresses::Bimoment(check, c);
    }
    const auto row = [this](const char* label, const char* unit, const std::array<float, 3>& values) {
      PrintUtilities::PrintCellLeft(t, C1, label);
      PrintUtilities::PrintCellRight(t, C3, unit);
      // These are columns 67, 83 and 99, equal to C7, C9 and C11, so the numbers end a little to
      // the right of the centred heads.
      const std::array<int, 3> columns = {C6 + 4, C8 + 4, C10 + 4};
      for (std::size_t i = 0; i < 3; ++i)
        PrintUtilities::PrintCellNumber(t, columns[i], values[i], TorqueFormat);
      endLine();
    };
    row("Horizontal shear force", "(KN)", shear);
    endLine();
    row("Torque due to Saint Venant", "(KN.m)", saintVenant);
    row("Torque due to warping", "(KN.m)", warping);
    // Marks the sum: the two torques above it add up to the total below.
    rule(C5, C11);
    row("Total Torque", "(KN.m)", total);
    endLine();
    row("Bimoment", "(KN.m^2)", bimoment);
  }

  // --- Section moduli and inertia ------------------------------------------

  void sectionModuli()
  {
    // Run kind 1 is the as-built run; other kinds are titled as corroded here, and netGross makes
    // the same test for its own heads.
    const QString title = run.Options.RunKind == 1 ? QStringLiteral("Section moduli and Inertia")
                                                   : QStringLiteral("Section moduli and Inertia - Corroded scantling");
    PrintUtilities::PrintTitle(t, title, xe, 1.0);
    emptyLines(2);
    // Sd[1] is the ship's length. Midship lies at 0.5 L, so 0.2 L to either side gives 0.3 L and
    // 0.7 L: for a length of 100 m, 30 m and 70 m.
    const float L = bsd.Sd[1];
    const std::array<std::pair<const char*, float>, 3> positions = {
        {{"X section", section.Main.SectX}, {"X mid - 0.2 L", 0.3f * L}, {"X mid + 0.2 L", 0.7f * L}}};
    for (const auto& [label, value] : positions) {
      PrintUtilities::PrintCellLeft(t, C1, label);
      PrintUtilities::PrintDotsRight(t, C10, ReportFormat::Number(value, AbscissaFormat));
      PrintUtilities::PrintCellLeft(t, C10 + 1, "(m)");
      endLine();
    }
    emptyLines(3);
    ruleModuli();
    emptyLines(3);
    // The tables vary in length with the third fibre, the footnote and the warning, so the space
    // left is checked again before each of the next two.
    PrintUtilities::CheckPageBreak(t, settings, 4);
    checkModuli();
    emptyLines(3);
    PrintUtilities::CheckPageBreak(t, settings, 4);
    netGross();
  }

  // Decides whether the third fibre is shown. The heads, the widths of the rules and the rows all
  // ask this one method; a different test in one of them would leave a head without values or
  // values without a head.
  bool top() const { return check.ThirdFibre; }

  void deckBottomTopHeading()
  {
    PrintUtilities::CheckPageBreak(t, settings, 3);
    PrintUtilities::PrintCellCentered(t, C6, "Deck");
    PrintUtilities::PrintCellCentered(t, C8, "Bottom");
    if (top())
      PrintUtilities::PrintCellCentered(t, C10, "Top");
    endLine();
    rule(C6 - 4, top() ? C11 : C9);
  }

  // Deck dotted to c7, bottom ending on c9 and the top, when there is one,
  // ending on c11. The row stays open: the next one begins a line below.
  void moduliRow(const QString& label, float deck, float bottom, float topValue)
  {
    PrintUtilities::PrintCellLeft(t, C1, label);
    PrintUtilities::PrintDotsRight(t, C7, ReportFormat::Number(deck, ModulusFormat));
    PrintUtilities::PrintCellRight(t, C9, ReportFormat::Number(bottom, ModulusFormat));
    // Callers pass the top value in every case; it is dropped here when there is no third fibre.
    if (top())
      PrintUtilities::PrintCellRight(t, C11, ReportFormat::Number(topValue, ModulusFormat));
  }

  void ruleModuli()
  {
    heading(QStringLiteral("Rule section moduli"));
    endLine();
    const ::RuleParameters& rp = global.RulePar;
    PrintUtilities::PrintCellLeft(t, C1,
                                  QStringLiteral("Minimum section modulus (k=1, n_1=") + ReportFormat::Plain(rp.n1) + QStringLiteral(")"));
    // This figure is not read from the check's results but evaluated here from the ship data and
    // the rule parameters, then cast to float for the formatter.
    PrintUtilities::PrintDotsRight(t, C10,
                                   ReportFormat::Number(static_cast<float>(CRuleKernel::SaggingMomentTerm(bsd, rp)), ModulusFormat));
    PrintUtilities::PrintCellLeft(t, C10 + 1, "(m^3)");
    emptyLines(2);
    deckBottomTopHeading();

    const auto& req = check.ReqGroup; // [1 deck, 2 bottom, 3 top][1 hogging, 2 sagging, 3 minimum]
    // The minimum modulus governs amidships only: over the middle zone for
    // full ships, at midship itself for the others.
    const float cb = bsd.Sd[9];
    const bool midship = CRuleKernel::IsMidshipSection(section.Main.SectX, bsd);
    // With Cb 0.85 the row appears throughout length zone 3, even away from midship; with Cb 0.70
    // it needs the midship section. Exactly 0.8 falls in the second case. The coefficient is the
    // one in the ship data, not RulePar.CB, which the run may have changed.
    if ((CRuleKernel::GetLengthZone(section, bsd) == 3 && cb > 0.8f) || (midship && cb <= 0.8f))
      moduliRow(QStringLiteral("Minimum section modulus"), req[1][3], req[2][3], req[3][3]);
    moduliRow(QStringLiteral("Modulus based on design SWBM, Hog (") + ReportFormat::Plain(loads.DesignSwbm[1]) + QStringLiteral(" kNm)"),
              req[1][1], req[2][1], req[3][1]);
    moduliRow(QStringLiteral("Modulus based on design SWBM, Sag (") + ReportFormat::Plain(loads.DesignSwbm[2]) + QStringLiteral(" kNm)"),
              req[1][2], req[2][2], req[3][2]);
    endLine();
    rule(C6 - 4, top() ? C11 : C9);
    // The governing moduli are taken from the check as they stand, not worked out from the rows
    // above; checkModuli compares these same fields with the actual section.
    moduliRow(QStringLiteral("Rule Modulus"), check.ReqModulusDeck, check.ReqModulusBottom, check.ReqModulusTop);
    endLine();
  }

  void checkModuli()
  {
    // The larger check before the heading is there to keep it together with its table; the one
    // after it covers the column heads and first rows.
    PrintUtilities::CheckPageBreak(t, settings, 10);
    heading(QStringLiteral("Check of section moduli and inertia"));
    PrintUtilities::CheckPageBreak(t, settings, 4);
    PrintUtilities::PrintCellCentered(t, C6, "Rule");
    PrintUtilities::PrintCellCentered(t, C8, "Actual");
    endLine();
    rule(C2, C9);

    // Set by the row lambda through its reference capture, so that one footnote serves however
    // many rows are starred.
    bool marked = false;
    // A ratio of rule to actual above 1 does not comply; exactly 1 does.
    const auto row = [&](const char* label, const QString& point, float required, float actual, bool fails) {
      PrintUtilities::PrintCellLeft(t, C2, label);
      if (!point.isEmpty())
        PrintUtilities::PrintCellRight(t, C5, point);
      PrintUtilities::PrintCellRight(t, C7, ReportFormat::Number(required, ModulusFormat));
      PrintUtilities::PrintCellRight(t, C9, ReportFormat::Number(actual, ModulusFormat));
      // The star follows the ratio held in the check, not the printed figures. A required 2.00002
      // against an actual 2.00000 has a ratio of 1.00001 and is starred, though both print as
      // 2.0000.
      if (fails) {
        PrintUtilities::PrintCellLeft(t, C9 + 1, "*");
        marked = true;
      }
    };
    row("Deck", pointText(gross.DeckHeight), check.ReqModulusDeck, gross.ModulusDeck, check.RatioDeck > 1.0f);
    endLine();
    row("Bottom", pointText(gross.BottomHeight), check.ReqModulusBottom, gross.ModulusBottom, check.RatioBottom > 1.0f);
    if (top()) {
      endLine();
      row("Top", pointText(gross.TopHeight), check.ReqModulusTop, gross.ModulusTop, check.RatioTop > 1.0f);
    }
    endLine();
    // The inertia requirement holds at midship only.
    const bool midship = CRuleKernel::IsMidshipSection(section.Main.SectX, bsd);
    // The inertia has no fibre height, hence the empty point. Its figures are printed for every
    // section, but away from midship a ratio above 1 brings no star and no footnote.
    row("Inertia", QString(), check.ReqInertia, gross.InertiaY, midship && check.RatioInertia > 1.0f);
    endLine();
    rule(C2, C9);

    if (marked) {
      PrintUtilities::CheckPageBreak(t, settings, 2);
      endLine();
      PrintUtilities::PrintCellLeft(t, C1, "* Actual section modulus or inertia does not comply with rule value");
      endLine();
    }
    // This warning depends on its own flag and can appear whether or not a row was starred.
    if (check.StressAtTop) {
      PrintUtilities::CheckPageBreak(t, settings, 7);
      emptyLines(2);
      PrintUtilities::PrintCellLeft(t, C1, "Warning:");
      for (const char* line :
           {"Vandrel Hull has detected that it may be needed to check modulus at top of continuous member",
            "above strength deck. Please, check your input \"Depth at top of continuous member\" in", "Main Section Data."}) {
        // The text starts at column 13, clear of the eight characters of "Warning:", and its first
        // line shares the line with that word.
        PrintUtilities::PrintCellLeft(t, C1 + 12, line);
        endLine();
      }
    }
  }

  void netGross()
  {
    const bool asBuilt = run.Options.RunKind == 1;
    heading(asBuilt ? QStringLiteral("Check of Net/Gross Moduli") : QStringLiteral("Ratio Corroded/As Built"));
    PrintUtilities::CheckPageBreak(t, settings, 3);
    PrintUtilities::PrintCellCentered(t, C6, asBuilt ? "Actual Gross" : "As Built");
    PrintUtilities::PrintCellCentered(t, C8, asBuilt ? "Actual Net" : "Corroded");
    PrintUtilities::PrintCellCentered(t, C10, "%");
    endLine();
    rule(C1, C11);

    // After a reassessment the corroded section is measured against the
    // as-built section's moduli, stored by the run.
    const std::array<float, 9>& asBuiltModuli = check.AsBuiltModuli;
    // NetProperties serves both kinds of run: the net section of an as-built run, or the corroded
    // section of a reassessment.
    const KespRule::HullGirderResults& net = global.NetProperties;
    // Without a net (or corroded) section, or without its reference, the
    // comparison stands as not computed rather than as a net modulus of 0.
    const std::string why = KespRule::CManagerGlo::NetModuliNotComputed(run);
    const QString notComputed = QString::fromLatin1(KespRule::FIResult::NotComputed);
    // Leaves its line open, so the calls below put an endLine between rows.
    const auto row = [&](const char* label, float point, float reference, float corroded, float ratio) {
      PrintUtilities::PrintCellLeft(t, C1, label);
      PrintUtilities::PrintDotsRight(t, C2, pointText(point));
      // In an as-built run the reference is the gross section, which is known even when the net
      // one is not: the first value is then printed and the other two read as not computed. In a
      // reassessment the reason also covers the stored reference, so all three do.
      const bool referenceKnown = asBuilt || why.empty();
      PrintUtilities::PrintDotsRight(t, C7, referenceKnown ? ReportFormat::Number(reference, CompareFormat) : notComputed);
      PrintUtilities::PrintCellRight(t, C9, why.empty() ? ReportFormat::Number(corroded, CompareFormat) : notComputed);
      // The ratio is stored as a fraction: 0.925 is printed as 92.5 under the % head.
      PrintUtilities::PrintCellCentered(t, C10, why.empty() ? ReportFormat::Number(ratio * 100.0f, PercentFormat) : notComputed);
    };
    // The stored as-built moduli are picked by position: element 0 is deck, 2 bottom and 4 top.
    // The heights come from the current section in both kinds of run.
    row("Deck", gross.DeckHeight, asBuilt ? gross.ModulusDeck : asBuiltModuli[0], net.ModulusDeck, check.ReductionDeck);
    endLine();
    row("Bottom", gross.BottomHeight, asBuilt ? gross.ModulusBottom : asBuiltModuli[2], net.ModulusBottom, check.ReductionBottom);
    if (top()) {
      endLine();
      row("Top", gross.TopHeight, asBuilt ? gross.ModulusTop : asBuiltModuli[4], net.ModulusTop, check.ReductionTop);
    }
    if (!why.empty()) {
      // The last row is still open, so the first of these two line ends closes it and the second
      // leaves the blank line.
      emptyLines(2);
      ReportNotes::PrintNotes(t, settings, {{asBuilt ? "the net moduli" : "the corroded moduli", why}}, xe);
    }
  }

  PrintTarget& t;
  PrintSettings& settings;
  const SectionRecord& section;
  const BsdRecord& bsd;
  const KespRule::RuleRunResults& run;
  const KespRule::GlobalResults& global;
  // Two types share this name: the global HullGirderResults holds loads, while the one in KespRule
  // holds section properties such as moduli and fibre heights.
  const ::HullGirderResults& loads;
  const KespRule::HullGirderCheck& check;
  const KespRule::HullGirderResults& gross;
  const QString x; // the section's abscissa as number text
  const double xe; // the chapter's right edge, c12
};
} // namespace

// Compares the block coefficient of the ship data with the one the run used, by exact equality,
// and returns an empty text when they agree. With 0.55 in the data and 0.6 in the run, the note
// names 0.6. It sets its own rounding, so its number does not depend on being called from within
// the chapter.
QString WaveMomentsNote(const BsdRecord& bsd, const KespRule::RuleRunResults& results)
{
  const float used = results.Global.RulePar.CB;
  if (bsd.Sd[9] == used)
    return QString();
  // The floor the rules raise the coefficient to is not the same for every
  // ship (merchant or naval rules): the note names the value of the run.
  const NearestRounding nearest;
  return QStringLiteral("The hereabove wave bending moments have been calculated with Cb = ") + ReportFormat::Plain(used);
}

void PrintGlobalStrength(PrintTarget& target, PrintSettings& settings, const SectionRecord& section, const BsdRecord& bsd,
                         const KespRule::RuleRunResults& results)
{
  // The variable is not read again but must stay a named local: it then lasts through the
  // constructor, which already formats the abscissa, and through print. An unnamed temporary would
  // be gone before either ran.
  const NearestRounding nearest;
  GlobalChapter(target, settings, section, bsd, results).print();
}

} // namespace PrintGloStrengthCrit
