// The rule kernel's steps on one section and their printed results.

#include "KernelRun.h"

#include "CRuleKernel.h"
#include "CStrengthOnHull.h"
#include "MCompute.h"
#include "Outils.h"
#include "NearestRounding.h"

#include <cstdio>
#include <regex>

namespace {
// Gathers the report in one growing string. The sign of a rounded zero is dealt with once, in
// text(), so the functions that add lines can format each number as it comes.
class ReportText
{
public:
  void heading(const std::string& title) { myText += "\n" + title + "\n"; }
  void line(const std::string& text) { myText += text + "\n"; }
  // The format must take exactly one double, since it goes to snprintf unchanged. The default
  // keeps six significant digits, so 13.5492 prints in full.
  void value(const std::string& name, double v, const char* format = "%.6g")
  {
    char number[64];
    std::snprintf(number, sizeof number, format, v);
    myText += "  " + name + " = " + number + "\n";
  }
  // Both numbers go through the same buffer, so the first must be copied into the line before the
  // second is formatted. The default here is one decimal, not the six digits of value().
  void pair(const std::string& name, double a, double b, const char* format = "%.1f")
  {
    char number[96];
    std::snprintf(number, sizeof number, format, a);
    std::string line = "  " + name + " = " + number;
    std::snprintf(number, sizeof number, format, b);
    line += " / ";
    line += number;
    myText += line + "\n";
  }
  // A value that rounds to zero is printed without its sign ("-0.000" of a
  // centre a hair's breadth left of the centre line reads 0.000).
  std::string text() const
  {
    // Group 1 holds the character before the minus sign, which must not be a digit or a point; the
    // lookahead refuses a zero that goes on with other digits. So "-0.000" becomes "0.000", while
    // "-0.05" and the exponent of "1e-05" stay. The lookahead consumes nothing, which leaves the
    // space between two numbers free to start the next match.
    static const std::regex negativeZero(R"((^|[^0-9.])-(0(?:\.0+)?)(?![0-9.eE]))");
    return std::regex_replace(myText, negativeZero, "$1$2");
  }

private:
  std::string myText;
};
} // namespace

RuleRunResults KernelRun::Run(BsdRecord& bsd, SectionRecord& section, const std::string& folder)
{
  // Comes first because the later steps are handed this same section and its compartments.
  MCompute::ComputeSection(section, bsd);
  RuleRunResults run;
  // A reference into run, so what the steps write through it is already in the returned record.
  HullGirderResults& hull = run.HullGirder;
  CRuleKernel::ComputeRuleParameters(bsd, hull.Rule);
  // 1 for a long ship, 2 for any other; the safety factors are loaded for this kind, so it has to
  // be set before them.
  run.LengthKind = Outils::IsLongShip(bsd.Sd[1]) ? 1 : 2;
  CRuleKernel::LoadPartialSafetyFactors(run.LengthKind, hull.Safety, folder);
  // Receives the whole hull record, with the rule parameters and safety factors filled in above.
  CStrengthOnHull::ComputeHullGirderStrength(bsd, section, hull, run.RunFlags);
  // The breadths go into the motions record before the ship motions are computed in it.
  CRuleKernel::CopyBreadths(bsd, section, hull.Motions);
  CRuleKernel::ComputeShipMotions(bsd, hull.Motions, hull.Rule);
  CRuleKernel::ComputeRelativeMotion(section.Main.SectX, bsd, hull.Motions, section.Main.SdX[1]);
  CRuleKernel::ComputeCompartmentAccelerations(bsd, section.NComp, section.Compartments, hull.Motions, run.Accelerations);
  // The same extents pass through both calls; the report prints the breadth range and the slope
  // height from them.
  CRuleKernel::ComputeCompartmentExtents(section, run.Extents);
  CRuleKernel::ComputeUpperSlopeHeights(section, run.Extents);
  run.CentreLineDepth = static_cast<float>(CRuleKernel::DepthOnCentreLine(section));
  return run;
}

std::string KernelRun::Report(const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run)
{
  // Must live until the return: printf may follow the current rounding mode, and 0.25 at one
  // decimal would print as 0.3 if rounding were upward, not 0.2.
  NearestRounding nearest;
  const HullGirderResults& h = run.HullGirder;
  ReportText out;
  out.heading("Rule parameters");
  out.value("n", h.Rule.n);
  out.value("n1", h.Rule.n1);
  out.value("F", h.Rule.F);
  out.value("C", h.Rule.C);
  out.value("a_B", h.Rule.aB);
  out.value("h_W", h.Rule.hW);
  out.value("C_B", h.Rule.CB);
  // Read from the basic ship data, not from the results, so the caller must pass the record that
  // went through Run.
  out.value("ballast draught used, m", bsd.Sd[27]);
  out.value("Young's modulus of the hull, N/mm2", bsd.Sd[24]);

  const ShipMotions& m = h.Motions;
  out.heading("Ship motions (scantling / ballast draught)");
  out.value("surge, m/s2", m.Surge);
  out.value("sway, m/s2", m.Sway);
  out.value("sway period, s", m.SwayPeriod);
  out.value("heave, m/s2", m.Heave);
  out.value("yaw, rad/s2", m.Yaw);
  // Index 1 is the scantling draught and index 2 the ballast draught. Small angles need the
  // explicit format, as one decimal would leave little of them.
  out.pair("roll amplitude, rad", m.RollAmplitude[1], m.RollAmplitude[2], "%.6g");
  out.pair("roll period, s", m.RollPeriod[1], m.RollPeriod[2], "%.6g");
  out.pair("roll acceleration, rad/s2", m.RollAcceleration[1], m.RollAcceleration[2], "%.6g");
  out.pair("pitch amplitude, rad", m.PitchAmplitude[1], m.PitchAmplitude[2], "%.6g");
  out.pair("pitch period, s", m.PitchPeriod[1], m.PitchPeriod[2], "%.6g");
  out.pair("pitch acceleration, rad/s2", m.PitchAcceleration[1], m.PitchAcceleration[2], "%.6g");
  out.value("relative motion aft end, m", m.RelativeAft);
  out.value("relative motion midship h1, m", m.RelativeMid);
  out.value("relative motion fore end, m", m.RelativeFore);
  out.value("relative motion at the section h1, m", m.RelativeSection);
  out.pair("h2 at midship, m", m.H2Mid[1], m.H2Mid[2], "%.6g");
  out.pair("h2 at the section, m", m.H2Section[1], m.H2Section[2], "%.6g");

  out.heading("Partial safety factors (group: factors 1 to 6)");
  for (int g = 1; g <= 9; ++g)
  {
    std::string line = "  " + std::to_string(g) + ":";
    for (int f = 1; f <= 6; ++f)
    {
      char number[32];
      // The leading space in the format separates the six factors on the line.
      std::snprintf(number, sizeof number, " %.4g", h.Safety.factor(g, f));
      line += number;
    }
    out.line(line);
  }

  char at[64];
  std::snprintf(at, sizeof at, "%.3f", section.Main.SectX);
  out.heading(std::string("Hull girder loads at X = ") + at + " m (hogging / sagging), kN.m and kN");
  out.pair("rule still water moments at L/2", h.RuleSwbmMid[1], h.RuleSwbmMid[2]);
  out.pair("rule still water moments at the section", h.RuleSwbmSection[1], h.RuleSwbmSection[2]);
  out.pair("wave moments at L/2", h.WaveMid[1], h.WaveMid[2]);
  out.pair("wave moments at the section", h.WaveSection[1], h.WaveSection[2]);
  out.pair("design still water moments", h.DesignSwbm[1], h.DesignSwbm[2]);
  out.value("minimum hogging still water moment", h.MinHogging, "%.1f");
  out.pair("wave moments used", h.WaveUsed[1], h.WaveUsed[2]);
  out.pair("total moments", h.Total[1], h.Total[2]);
  out.pair("factored total moments", h.Factored[1], h.Factored[2]);
  out.value("horizontal wave moment at L/2", h.HorizontalMid, "%.1f");
  out.value("horizontal wave moment at the section", h.HorizontalSection, "%.1f");
  out.value("wave shear force base", h.WaveShearBase, "%.1f");
  out.pair("wave shear forces at the section (+ / -)", h.WaveShearSection[1], h.WaveShearSection[2]);
  out.value("total shear force", h.TotalShear, "%.1f");
  static const char* const cases = "abcd";
  for (std::size_t i = 1; i <= 4; ++i)
  {
    // The load cases count from 1 and the letters from 0, so case 1 is "a" and case 4 is "d".
    const std::string name(1, cases[i - 1]);
    out.pair("load case " + name + " moments", h.CaseHog[i], h.CaseSag[i]);
    out.value("load case " + name + " horizontal moment", h.CaseHorizontal[i], "%.1f");
    out.value("load case " + name + " shear force", h.CaseShear[i], "%.1f");
  }

  out.heading("Compartment centres (X, Y, Z, m; breadth range; upper slope height)");
  out.value("depth on the centre line, m", run.CentreLineDepth);
  // Compartments and extents share the index j, counted from 1, so run must come from this same
  // section. With no compartment only the depth is printed.
  for (int j = 1; j <= section.NComp; ++j)
  {
    const CompartmentRecord& c = section.Compartments[static_cast<std::size_t>(j)];
    char line[256];
    const CompartmentExtents& e = run.Extents[static_cast<std::size_t>(j)];
    std::snprintf(line, sizeof line, "  %d %s: %.3f, %.3f, %.3f; y %.3f to %.3f; slope %.3f", j, c.Name.c_str(), c.VcoG[5], c.VcoG[6], c.VcoG[7],
                  e.LowY, e.HighY, e.SlopeHeight);
    out.line(line);
  }
  return out.text();
}
