/*
 * Turns the words of a command line into run arguments, makes the section rule run they describe
 * and prints its results as text. Parse fills an Arguments record; Run reads the database into the
 * globals, settles which calculations go together and hands over to the corroded or the general
 * manager; the writers and PrintResults then read what the run left in the same globals. Run
 * therefore comes before any output, and its return value says whether there is something to
 * print. Result lists count from 1, with element 0 a placeholder, and a figure that was not
 * computed is printed with its cause instead of a zero.
 */
#include "KespRuleRunner.h"

#include "CHulGirdLocalCriteria.h"
#include "CIniEPP.h"
#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "CManagerGlo.h"
#include "FIResult.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "MHyperShared.h"
#include "LocalResultCause.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "NearestRounding.h"
#include "Occur.h"
#include "Outils.h"
#include "ShearElements.h"
#include "CShear.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <sstream>

namespace KespRuleRunner {
namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12a" gives 12 with `end` short of the text's end and is refused. An empty text, a leading blank
// or plus sign and a value too large for an int fail as well. After a refusal `value` may already
// hold the part that was read, so callers use it only on true.
bool toInteger(const std::string& text, int& value)
{
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failed == std::errc() && end == text.data() + text.size();
}

// The same whole-text rule as toInteger for a float. from_chars ignores the locale, so the decimal
// sign is a point whatever the program has set.
bool toNumber(const std::string& text, float& value)
{
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failed == std::errc() && end == text.data() + text.size();
}

// An empty text gives no parts at all, which the callers turn into an error. "1,,2" gives three
// parts with an empty one in the middle, which the number readers refuse, while the comma at the
// end of "1,2," adds nothing, because getline finds no characters after it.
std::vector<std::string> splitAtCommas(const std::string& text)
{
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ','))
    parts.push_back(part);
  return parts;
}

// The list replaces the flags that were set, it does not add to them: "4" leaves 4 alone switched
// on, without the defaults of Parse. What 4 needs besides is added later by Run. A bad part leaves
// the flags half filled, which does no harm as Parse then gives up.
bool parseFlags(const std::string& text, OneBased<bool, 10>& flags)
{
  flags = {};
  if (text == "all") {
    for (int i = 1; i <= 9; ++i)
      flags[static_cast<std::size_t>(i)] = true;
    return true;
  }
  const std::vector<std::string> parts = splitAtCommas(text);
  if (parts.empty())
    return false;
  // Repeated numbers are harmless, since a flag is only set again. The range check comes before
  // the number is used as an index.
  for (const std::string& part : parts) {
    int flag = 0;
    if (!toInteger(part, flag) || flag < 1 || flag > 9)
      return false;
    flags[static_cast<std::size_t>(flag)] = true;
  }
  return true;
}

// Expects exactly four parts, such as "1,2,0.5,net". The ratio is written into `options` before
// the last word is checked, so on false the record may be partly changed; the caller passes a
// local one and keeps it only on true.
bool parseUltimate(const std::string& text, Ergon2000::TY_UltOptions& options)
{
  const std::vector<std::string> parts = splitAtCommas(text);
  if (parts.size() != 4)
    return false;
  int solution = 0, moment = 0;
  if (!toInteger(parts[0], solution) || solution < 1 || solution > 6 || !toInteger(parts[1], moment) || moment < 1 || moment > 6 ||
      !toNumber(parts[2], options.Ratio))
    return false;
  if (parts[3] != "gross" && parts[3] != "net")
    return false;
  options.Solution = solution;
  options.MomentOption = moment;
  options.NetScantling = parts[3] == "net" ? SuiteTrue : SuiteFalse;
  return true;
}

// "Z:M[,Z:M...]": zone 1 to 3 and material 1 to 6.
bool parseZoneMaterials(const std::string& text, std::vector<std::pair<int, int>>& zones)
{
  zones.clear();
  for (const std::string& part : splitAtCommas(text)) {
    const std::size_t colon = part.find(':');
    int zone = 0, material = 0;
    // The missing colon has to be tested first. npos + 1 wraps round to 0, so without that test
    // the plain text "2" would be read as both zone 2 and material 2.
    if (colon == std::string::npos || !toInteger(part.substr(0, colon), zone) || zone < 1 || zone > 3 ||
        !toInteger(part.substr(colon + 1), material) || material < 1 || material > 6)
      return false;
    zones.emplace_back(zone, material);
  }
  // An empty text passes the loop without a single part and is refused here. The order of the
  // pairs is kept, which matters when a zone is named twice.
  return !zones.empty();
}

// One value a line, "%.6g" unless said.
class Lines
{
public:
  explicit Lines(std::ostream& out) : myOut(out) {}
  void heading(const std::string& title) { myOut << "\n" << title << "\n"; }
  void value(const std::string& name, double v, const char* format = "%.6g")
  {
    myOut << "  " << name << " = " << number(v, format) << "\n";
  }
  void text(const std::string& name, const std::string& v) { myOut << "  " << name << " = " << v << "\n"; }
  void line(const std::string& text) { myOut << "  " << text << "\n"; }
  // Formats one figure for every printer here. A small negative figure can round to nothing: -0.3
  // with "%.0f" first gives "-0" and comes back as "0", and -0.004 with "%.2f" comes back as
  // "0.00". "-0.05" keeps its sign, because the 5 is a character outside the searched set.
  static std::string number(double v, const char* format = "%.6g")
  {
    // snprintf is given the buffer's size, so a longer text would be cut off at 63 characters and
    // not written past the end.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    std::string s = buffer;
    // A value that rounds to zero reads without its sign.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
      s.erase(0, 1);
    return s;
  }

private:
  // Held by reference: the stream has to outlive this object.
  std::ostream& myOut;
};

// A figure not computed, with its cause, as a window's tip gives it.
std::string notComputed(const std::string& cause)
{
  return "N.C. (" + cause + ")";
}

// Serves the gross and the net properties alike, told apart by the title alone. It does not ask
// whether the figures were computed; PrintResults does that before the call.
void printProperties(Lines& out, const std::string& title, const KespRule::HullGirderResults& h)
{
  out.heading(title);
  out.value("area, m2", h.GrossArea);
  out.value("effective area, m2", h.EffectiveArea);
  out.value("neutral axis above base, m", h.NeutralAxis);
  out.value("Yg, m", h.Yg);
  out.value("I_y, m4", h.InertiaY);
  out.value("I_z, m4", h.InertiaZ);
  out.value("modulus at deck, m3", h.ModulusDeck);
  out.value("deck height, m", h.DeckHeight);
  out.value("modulus at bottom, m3", h.ModulusBottom);
  out.value("modulus at top, m3", h.ModulusTop);
  out.value("top height, m", h.TopHeight);
}

void printLoadsAndCheck(Lines& out, const KespRule::GlobalResults& g)
{
  // Without a namespace in front this is the global HullGirderResults, the type of the loads, and
  // not KespRule::HullGirderResults, which holds the geometric properties printed above. In the
  // pairs below index 1 is hogging and index 2 sagging.
  const HullGirderResults& l = g.Loads;
  out.heading("Hull girder loads at the section (kN.m, kN; hogging / sagging)");
  out.text("design still water moments", Lines::number(l.DesignSwbm[1], "%.0f") + " / " + Lines::number(l.DesignSwbm[2], "%.0f"));
  out.text("vertical wave moments", Lines::number(l.WaveUsed[1], "%.0f") + " / " + Lines::number(l.WaveUsed[2], "%.0f"));
  out.text("total moments", Lines::number(l.Total[1], "%.0f") + " / " + Lines::number(l.Total[2], "%.0f"));
  out.value("horizontal wave moment", l.HorizontalUsed, "%.0f");
  out.text("vertical wave shear forces", Lines::number(l.WaveShearSection[1], "%.0f") + " / " +
                                             Lines::number(l.WaveShearSection[2], "%.0f"));
  const KespRule::HullGirderCheck& c = g.Check;
  out.heading("Hull girder modulus check");
  // The blank first name keeps the index equal to that of ReqGroup, which counts from 1. The
  // second index of ReqGroup follows the printed order: 1 hogging, 2 sagging, 3 minimum.
  const char* groups[] = {"", "deck", "bottom", "top"};
  // A section without a modulus at top has no requirement there: its
  // zeros would read as requirements met.
  for (int i = 1; i <= (c.ThirdFibre ? 3 : 2); ++i)
    out.text(std::string("required at ") + groups[i] + " (hogging, sagging, minimum), m3",
             Lines::number(c.ReqGroup[static_cast<std::size_t>(i)][1], "%.4f") + ", " +
                 Lines::number(c.ReqGroup[static_cast<std::size_t>(i)][2], "%.4f") + ", " +
                 Lines::number(c.ReqGroup[static_cast<std::size_t>(i)][3], "%.4f"));
  out.text("deck: required m3, ratio", Lines::number(c.ReqModulusDeck, "%.4f") + ", " + Lines::number(c.RatioDeck, "%.3f"));
  out.text("bottom: required m3, ratio", Lines::number(c.ReqModulusBottom, "%.4f") + ", " + Lines::number(c.RatioBottom, "%.3f"));
  if (c.ThirdFibre)
    out.text("top: required m3, ratio", Lines::number(c.ReqModulusTop, "%.4f") + ", " + Lines::number(c.RatioTop, "%.3f"));
  out.text("inertia: required m4, ratio", Lines::number(c.ReqInertia, "%.3f") + ", " + Lines::number(c.RatioInertia, "%.3f"));
  out.value("bending stress fibre, m", c.StressFibreZ, "%.3f");
  out.text("bending stress", c.StressOk ? "within the allowable stress" : "above the allowable stress");
}

// The admissible shear forces come first and have a cause of their own, so they are still reported
// when the missing stresses end the function early.
void printCriteria(Lines& out, const KespRule::KespulGlobales& g)
{
  const KespRule::RuleRunResults& run = g.Run;
  const HullGirderResults& l = run.Global.Loads;
  out.heading("Admissible vertical shear forces (kN)");
  // An empty cause means that the figure was computed. All the cause functions used in these
  // printers are read that way.
  const std::string why = KespRule::CHulGirdLocalCriteria::AdmissibleShearNotComputed(run);
  if (!why.empty()) {
    out.line("not computed: " + why);
  } else {
    out.value("total", l.AdmissibleShear[1], "%.0f");
    out.value("positive still water", l.AdmissibleShear[2], "%.0f");
    out.value("negative still water", l.AdmissibleShear[3], "%.0f");
  }
  out.heading("Hull girder criteria (stress / allowable / ratio; N/mm2)");
  // A criterion the run could not compute is said so, not printed as a
  // stress of 0 that passes: none without the hull girder stresses, the
  // shear criteria without the design shear force, the torsion ones
  // without the torsion results.
  const std::string noStress = KespRule::CManagerGlo::HullGirderStressNotComputed(run);
  if (!noStress.empty()) {
    out.line("not computed: " + noStress);
    return;
  }
  const auto triple = [](const KespRule::CriterionValues& v) {
    return Lines::number(v.Stress, "%.1f") + "/" + Lines::number(v.Allowable, "%.1f") + "/" + Lines::number(v.Ratio, "%.3f");
  };
  // Each criterion as the windows decide it, its cause beside every "N.C.".
  std::string cause[5];
  // The causes depend on the run and the criterion's number, not on the strake, so they are worked
  // out once before the loops. cause[0] stays unused to let n run from 1 to 4 as in
  // HullGirderCriteria.
  for (int n = 1; n <= 4; ++n)
    cause[n] = KespRule::LocalResultCause::YieldingCriterion(run, n);
  const auto criterion = [&](const KespRule::CriterionValues& v, int n) { return cause[n].empty() ? triple(v) : notComputed(cause[n]); };
  // Starting at 1 skips the placeholder and also covers an empty list: with a size of 0 or 1 the
  // loop is not entered.
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    for (std::size_t s = 1; s < set.Strakes.size(); ++s) {
      const KespRule::StrakeResult& r = set.Strakes[s];
      std::string line = "panel " + std::to_string(p) + " strake " + std::to_string(s);
      for (int n = 1; n <= 4; ++n)
        line += "  " + std::to_string(n) + ": " + criterion(r.HullGirderCriteria[static_cast<std::size_t>(n)], n);
      out.line(line);
    }
    for (std::size_t i = 1; i < set.Stiffeners.size(); ++i) {
      const KespRule::StiffResult& r = set.Stiffeners[i];
      // Stiffeners of another kind get no line, so the numbers printed may have gaps. They remain
      // the positions in the result list, which lets a line be matched with those of the other
      // tables.
      if (r.Kind != 1)
        continue;
      out.line("panel " + std::to_string(p) + " stiffener " + std::to_string(i) + "  1: " + criterion(r.HullGirderCriteria[1], 1) +
               "  2: " + criterion(r.HullGirderCriteria[2], 2));
    }
  }
}

// "N.C." where the figure was not computed, else the figure.
std::string figureOr(const std::string& cause, double v, const char* format)
{
  return cause.empty() ? Lines::number(v, format) : notComputed(cause);
}

// Prints a line for each strake and each longitudinal even when the stresses are missing. The line
// at the top gives the common cause, and every figure then asks for its own, because some, like
// the minimum thickness, can stand without the stresses.
void printLocalCriteria(Lines& out, const KespRule::KespulGlobales& g)
{
  namespace Cause = KespRule::LocalResultCause;
  const KespRule::RuleRunResults& run = g.Run;
  out.heading("Local criteria of strakes (mm: net thickness required, its ratio; minimum, load; buckling ratios)");
  // Without the hull girder stresses the thickness for the loads (and so
  // the required thickness), the stiffeners' required modulus, the buckling
  // of plating and stiffeners and the stiffeners' ultimate ratios are not
  // computed: each would rest on a stress of 0 or on the rule's floor.
  const std::string noStress = KespRule::CManagerGlo::HullGirderStressNotComputed(run);
  if (!noStress.empty())
    out.line("not computed: the thickness for the loads, the buckling of plating and stiffeners, the stiffeners' required modulus "
             "and their ultimate strength (" + noStress + ")");
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    // Results and section are read with the same panel number, so `g.Section` must still be the
    // section the run was made on.
    const PanelRecord& panel = g.Section.Panels[p];
    for (std::size_t s = 1; s < set.Strakes.size(); ++s) {
      const KespRule::StrakeResult& r = set.Strakes[s];
      // Tested before any figure is read, since the whole line is replaced by the one cause.
      if (r.NoPositionCode) {
        out.line("panel " + std::to_string(p) + " strake " + std::to_string(s) + ": N.C. (" + KespRule::NoPositionCodeText + ")");
        continue;
      }
      const std::string load = Cause::PlatingLoad(run, r);
      const std::string shear = Cause::PlatingShear(run, r);
      // The strake results may outnumber the section's strakes; the test keeps the index inside
      // the list and prints a thickness of 0 for the surplus.
      const float gross = s < panel.Strakes.size() ? panel.Strakes[s].Th : 0.0f;
      // Where no pressure acts the minimum alone is required.
      const std::string requiredCause = Cause::PlatingRequiredThickness(run, r);
      // The net and gross thickness and the ratio share one cause: either all three are shown or a
      // single "N.C." takes their place.
      const std::string required = requiredCause.empty()
                                       ? Lines::number(r.RequiredNet, "%.2f") + " net, " + Lines::number(r.RequiredGross, "%.2f") + " gross, ratio " +
                                             Lines::number(r.RequiredRatio, "%.3f")
                                       : notComputed(requiredCause);
      out.line("panel " + std::to_string(p) + " strake " + std::to_string(s) + ": t " + Lines::number(gross, "%.1f") + ", required " +
               required + "; minimum " + figureOr(Cause::PlatingRuleMinimum(run, r), r.MinimumNet, "%.2f") + ", load " +
               figureOr(load, r.LoadNet, "%.2f") + "; compression " + figureOr(Cause::PlatingCompression(run, r), r.CompRatio, "%.3f") +
               // Without the shear flow the plating has no shear stress:
               // its shear buckling is not computed, not a ratio of 0.
               (!run.Options.NetShearDone ? ", shear buckling not computed (" + shear + ")" : ", shear " + figureOr(shear, r.ShearRatio, "%.3f")));
    }
  }
  out.heading("Local criteria of longitudinals (cm3, cm2: modulus actual/required, ratio; shear area ratio; buckling, ultimate ratios)");
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    for (std::size_t i = 1; i < set.Stiffeners.size(); ++i) {
      const KespRule::StiffResult& r = set.Stiffeners[i];
      const std::string name = "panel " + std::to_string(p) + " stiffener " + std::to_string(i);
      // This comes before the position code, so a stiffener that is left out reads "not checked"
      // even if it has no position code either.
      if (r.Status == 1) {
        out.line(name + ": not checked");
        continue;
      }
      if (r.NoPositionCode) {
        out.line(name + ": N.C. (" + KespRule::NoPositionCodeText + ")");
        continue;
      }
      // Four buckling ratios are reduced to the largest, the one that governs. With 0.40, 0.85,
      // 0.62 and 0 the line shows 0.850.
      float buckling = 0.0f;
      for (std::size_t c = 1; c <= 4; ++c)
        buckling = std::max(buckling, r.BuckRatio[c]);
      // The cause covers the required modulus and the ratio that rests on it. The actual modulus
      // has a separate one, so it can still be shown when the requirement is missing.
      const std::string modulus = Cause::StiffenerModulus(run, r);
      out.line(name + ": modulus " + figureOr(Cause::StiffenerActualModulus(run, r), r.Modulus, "%.1f") + "/" + figureOr(modulus, r.RequiredModulus, "%.1f") + ", ratio " +
               figureOr(modulus, r.ModulusRatio, "%.3f") + "; shear area " + figureOr(Cause::StiffenerShearArea(run, r), r.ShearAreaRatio, "%.3f") +
               "; buckling " + figureOr(Cause::StiffenerBuckling(run, r), buckling, "%.3f") + ", ultimate " +
               figureOr(Cause::StiffenerUltimate(run, r), r.UltRatio, "%.3f"));
    }
  }
}

// Prints the renewal thicknesses strake by strake, then the longitudinals. As in the local
// criteria, the cause at the top does not end the function: the minimum's renewal, for one, has
// its own cause and may be there when the others are not.
void printRenewal(Lines& out, const KespRule::KespulGlobales& g)
{
  namespace Cause = KespRule::LocalResultCause;
  const KespRule::RuleRunResults& run = g.Run;
  out.heading("Renewal thicknesses of strakes (mm: minimum, yielding, compression, shear; renewal net, gross)");
  // The renewal rests on the local criteria: without them, or without the
  // hull girder stress under the yielding and buckling ones, the
  // thicknesses are not computed; the governing one is the largest of all.
  std::string why;
  // The run's choice is looked at first: if the plating was not asked for, that is the reason to
  // give, whatever the state of the stresses.
  if (!run.Options.RunFlags[5])
    why = "the plating and longitudinals were not part of the run";
  else
    why = KespRule::CManagerGlo::HullGirderStressNotComputed(run);
  if (!why.empty())
    out.line("not computed: the renewal thicknesses resting on the hull girder stress (" + why + ")");
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    for (std::size_t s = 1; s < set.Strakes.size(); ++s) {
      const KespRule::StrakeResult& r = set.Strakes[s];
      if (r.NoPositionCode) {
        out.line("panel " + std::to_string(p) + " strake " + std::to_string(s) + ": N.C. (" + KespRule::NoPositionCodeText + ")");
        continue;
      }
      // The minimum's renewal takes the position code of the governing plate
      // panel, which the thickness for the loads decides.
      const std::string renewal = Cause::StrakeRenewal(run, r);
      const std::string yielding = Cause::StrakeYieldingRenewal(run, r);
      out.line("panel " + std::to_string(p) + " strake " + std::to_string(s) + ": " +
               figureOr(Cause::StrakeMinimumRenewal(run, r), r.RenewalMinimum, "%.2f") + ", " +
               figureOr(yielding, r.RenewalYielding, "%.2f") + ", " + figureOr(renewal, r.RenewalCompression, "%.2f") + ", " +
               figureOr(Cause::StrakeShearRenewal(run, r), r.RenewalShear, "%.2f") + "; " + figureOr(renewal, r.RenewalNet, "%.2f") + ", " +
               figureOr(renewal, r.RenewalGross, "%.2f"));
    }
  }
  out.heading("Renewal of longitudinals (cm3: renewal modulus; mm: web, flange)");
  // A cause the whole run shares is said once, above the lines.
  std::string shared;
  if (run.Options.RunKind == 1) {
    // A default StiffResult carries nothing of a particular stiffener, so the answer is the cause
    // that holds for the run as a whole.
    shared = Cause::StiffenerRenewal(run, KespRule::StiffResult{});
    out.line("not computed: the renewal modulus (" + shared + ")");
  }
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    for (std::size_t i = 1; i < set.Stiffeners.size(); ++i) {
      const KespRule::StiffResult& r = set.Stiffeners[i];
      if (r.Status == 1)
        continue;
      // A flat bar or a bulb has no flange to renew.
      std::int16_t group = 0, index = 0;
      // `group` and `index` are there because the call needs them; only the record is used. It may
      // be null, in which case `flanged` is false and the line says "no flange".
      const StiffenerRecord* record = KespRule::FIResult::StiffenerRecordOf(g.Section, run, static_cast<int>(p), r, group, index);
      const bool flanged = record != nullptr && MHyperShared::ProfileHasFlange(record->Scant.Type);
      const std::string renewal = Cause::StiffenerRenewal(run, r);
      out.line("panel " + std::to_string(p) + " stiffener " + std::to_string(i) + ": " + figureOr(renewal, r.RenewalModulus, "%.1f") +
               "; " + Lines::number(r.WebRenewal.Thickness, "%.2f") + ", " +
               (flanged ? Lines::number(r.FlangeRenewal.Thickness, "%.2f") : std::string("no flange")));
    }
  }
}

// Has three levels of missing results: a cause shared by the run ends the table, a cause of one
// longitudinal replaces its line, and a missing ratio or life replaces just that figure.
void printFatigue(Lines& out, const KespRule::KespulGlobales& g)
{
  const KespRule::RuleRunResults& run = g.Run;
  out.heading("Fatigue of longitudinals (cm3: required fatigue modulus, ratio; fatigue life, years)");
  // What every longitudinal's fatigue lacks (the hull girder stresses its
  // stress ranges are, a step that stopped): said once.
  const std::string shared = KespRule::LocalResultCause::StiffenerFatigue(run, KespRule::StiffResult{});
  if (!shared.empty()) {
    out.line("not computed: the fatigue of longitudinals (" + shared + ")");
    return;
  }
  // Only longitudinals with a fatigue detail the rule applies to are
  // checked: a run that checks none says so rather than printing nothing.
  bool any = false;
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    for (std::size_t i = 1; i < set.Stiffeners.size(); ++i) {
      const KespRule::StiffResult& r = set.Stiffeners[i];
      const std::string name = "panel " + std::to_string(p) + " stiffener " + std::to_string(i);
      namespace Cause = KespRule::LocalResultCause;
      // Longitudinals without fatigue figures are passed over silently; `any` is set after this
      // test, so the closing line appears when none got through.
      if (!Cause::HasFatigueFigures(run, r))
        continue;
      any = true;
      const std::string cause = Cause::StiffenerFatigue(run, r);
      if (!cause.empty()) {
        out.line(name + ": N.C. (" + cause + ")");
        continue;
      }
      // A check that stopped after the required modulus: the ratio or the
      // life N.C., with the cause once.
      const std::string life = Cause::StiffenerFatigueLife(run, r);
      out.line(name + ": " + Lines::number(r.FatigueModulus, "%.1f") + ", ratio " +
               figureOr(Cause::StiffenerFatigueRatio(run, r), r.FatigueRatio, "%.3f") + "; life " + figureOr(life, r.FatigueLife, "%.1f"));
    }
  }
  if (!any)
    out.line("no longitudinal checked: none has a fatigue detail the rule applies to");
}

void printTransverses(Lines& out, const KespRule::KespulGlobales& g)
{
  const KespRule::RuleRunResults& run = g.Run;
  out.heading("Transverse stiffeners (cm3, cm2: net modulus actual/required, ratio; shear area required, ratio)");
  bool any = false;
  for (std::size_t p = 1; p < run.PanelResults.size(); ++p) {
    const KespRule::PanelResultSet& set = run.PanelResults[p];
    // Element 0 is a placeholder, so a size above 1 means at least one real stiffener. It is noted
    // before the skip test: a section whose transverses are all skipped shows their causes and not
    // the "none" line.
    any = any || set.Transverses.size() > 1;
    for (std::size_t t = 1; t < set.Transverses.size(); ++t) {
      const KespRule::TransResult& r = set.Transverses[t];
      const std::string name = "panel " + std::to_string(p) + " transverse " + std::to_string(t);
      if (r.Skip >= 1) {
        out.line(name + ": " + notComputed(KespRule::LocalResultCause::TransverseStiffener(r)));
        continue;
      }
      // One line per span, so a transverse with three spans gives three lines under the same name.
      // One without spans gives no line.
      for (std::size_t k = 1; k < r.Spans.size(); ++k) {
        const KespRule::TransSpanResult& span = r.Spans[k];
        out.line(name + " span " + std::to_string(k) + " (" + Lines::number(span.Length, "%.3f") + " m): modulus " +
                 Lines::number(span.NetModulusStart, "%.1f") + "/" + Lines::number(span.RequiredModulus, "%.1f") + ", ratio " +
                 Lines::number(span.ModulusRatio, "%.3f") + "; shear area " + Lines::number(span.RequiredShearArea, "%.1f") +
                 ", ratio " + Lines::number(span.ShearRatio, "%.3f"));
      }
    }
  }
  if (!any)
    out.line("none: the section has no transverse stiffeners");
}

void printShear(Lines& out, const KespRule::RuleRunResults& run, int panel)
{
  // The panel number comes from the command line and is checked against the lists here. With 5
  // lists, the placeholder included, panels 1 to 4 are accepted; any other number prints nothing,
  // not even the heading.
  if (panel < 1 || panel >= static_cast<int>(run.Occurrences.size()))
    return;
  // When both shear calculations were made the gross one is shown. The caller has made sure that
  // at least one of them was.
  const bool gross = run.Options.GrossShearDone;
  out.heading(std::string("Unit shear results of panel ") + std::to_string(panel) + (gross ? " (gross" : " (net") +
              " scantlings; end of the element before / start of the element after)");
  out.line("occurrence, kind, S (m): u_Q  u_SV  u_W  u_B");
  const OccurrenceList& list = run.Occurrences[static_cast<std::size_t>(panel)];
  for (std::size_t i = 1; i < list.size(); ++i) {
    const OccurrenceRecord& o = list[i];
    // Block entries are read by side and quantity: side 1 is the end of the element before the
    // occurrence, side 2 the start of the one after it, and quantities 2 to 5 are the four columns
    // of the heading.
    const UnitShearBlock& b = gross ? o.GrossShear : o.NetShear;
    std::string values;
    for (int q = 2; q <= 5; ++q)
      values += (q > 2 ? "  " : "") + Lines::number(b.at(1, q), "%.4g") + "/" + Lines::number(b.at(2, q), "%.4g");
    out.line(std::to_string(i) + ", " + std::to_string(o.Type) + ", " + Lines::number(o.S, "%.3f") + ": " + values);
  }
}

// The shear flow chosen on its own: the shear and warping stresses under
// the unit inducing loads, element by element of every panel's shear path,
// as the stresses window shows them; or why there are none.
void printShearFlow(Lines& out, const KespRule::KespulGlobales& g)
{
  const KespRule::RuleRunResults& run = g.Run;
  out.heading("Shear stresses under unit loads (N/mm2, gross scantlings; per 10 000 kN of vertical and horizontal shear force, "
              "10 000 kN.m of Saint Venant and warping torque, 10 000 kN.m2 of warping moment; start/end of each element)");
  if (!run.Options.GrossShearDone) {
    out.line("not computed: the shear flow could not be computed");
    return;
  }
  for (std::size_t p = 1; p < run.Occurrences.size(); ++p) {
    const OccurrenceList& list = run.Occurrences[p];
    // Occurrence 1 has nothing before it to form an element with, so the search for element ends
    // begins at 2. The cast keeps the comparison between signed numbers.
    for (int c = 2; c < static_cast<int>(list.size()); ++c) {
      const OccurrenceRecord& end = list[static_cast<std::size_t>(c)];
      // Finds the occurrence where the element ending at `c` starts. Getting `c` itself back means
      // there is none, and the pair is left out.
      const int a = KespRule::CShear::PreviousShearElement(list, c);
      if (!KespRule::CShear::IsShearElement(end) || a == c)
        continue;
      const OccurrenceRecord& start = list[static_cast<std::size_t>(a)];
      // The factor is taken from the element's end and used for both of its ends, so the two
      // stresses of a pair are on the same footing.
      const float factor = KespRule::ShearStressFactor(g.Section, run, static_cast<int>(p), end);
      std::string values;
      // Components 5 to 9 are the five unit loads in the order of the heading. The start is read
      // with 1 and the end with 0 as the side argument, since an occurrence between two elements
      // has a value for each of them.
      for (std::int32_t component = 5; component <= 9; ++component)
        values += (component > 5 ? "  " : "") + Lines::number(KespRule::UnitLoadStress(run, start, component, 1, factor), "%.3f") + "/" +
                  Lines::number(KespRule::UnitLoadStress(run, end, component, 0, factor), "%.3f");
      out.line("panel " + std::to_string(p) + " s " + Lines::number(start.S, "%.3f") + " to " + Lines::number(end.S, "%.3f") + ": " + values);
    }
  }
}

void printUltimate(Lines& out, const KespRule::KespulGlobales& g)
{
  namespace Glo = KespRule::CManagerGlo;
  const KespRule::HullGirderCheck& c = g.Run.Global.Check;
  out.heading("Hull girder ultimate strength (kN.m; hogging / sagging)");
  const char* names[] = {"", "hogging", "sagging"};
  // Moments in whole kN.m by the rule the window and the report follow.
  const auto moment = [](float value) { return Lines::number(Glo::UltMomentFigure(value), "%.0f"); };
  for (std::size_t i = 1; i <= 2; ++i) {
    // The case without a maximum is asked first because it still has a figure to show, the largest
    // moment reached. Below it, "not found" gives its cause or says that the step was not made,
    // and a moment that was found may carry a remark in brackets.
    if (c.UltOutcome[i] == KespRule::UltNoMaximum)
      out.text(names[i], std::string(KespRule::UltNoMaximumText) + ": largest moment reached " + moment(c.UltLargest[i]) + ", no ratio");
    else if (!c.UltFound[i])
      out.text(names[i], "not computed: " + (c.UltCause[i].empty() ? std::string("the ultimate strength step was not made") : c.UltCause[i]));
    else
      out.text(names[i], "ultimate " + moment(c.UltMoment[i]) + ", design capacity " + moment(c.UltDesignMoment[i]) + ", ratio " +
                             Lines::number(c.UltRatio[i], "%.3f") + (c.UltCause[i].empty() ? std::string() : " (" + c.UltCause[i] + ")"));
    // Stands outside the three cases, so a remark on the range is printed with any of them.
    if (!c.UltRange[i].empty())
      out.line(std::string(names[i]) + ": " + c.UltRange[i]);
  }
}

} // namespace

// Reads the words from left to right into a fresh record and stops at the first error, with its
// text in `error`. The record is then incomplete and not to be used. When an option is given twice
// the later one counts.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error)
{
  parsed = Arguments{};
  // The calculations made when no --flags is given. 5 to 8 have to be asked for.
  for (std::size_t i : {1, 2, 3, 4, 9})
    parsed.Flags[i] = true;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word as the option's value and moves `i` past it, so the loop does not read
    // it again as an option. Whatever follows is taken: in "--panel --epp 2" the value is "--epp",
    // which then fails as a number.
    const auto next = [&](std::string& value) {
      if (i + 1 >= args.size())
        return false;
      value = args[++i];
      return true;
    };
    std::string value;
    if (a == "/mil")
      parsed.Military = true;
    else if (a == "/d")
      parsed.Debug = true;
    else if (a == "--flags") {
      if (!next(value) || !parseFlags(value, parsed.Flags)) {
        error = "--flags takes calculation numbers 1 to 9 separated by commas, or all";
        return false;
      }
    }
    else if (a == "--ult") {
      // A local record, so that `parsed.Ultimate` is set by a complete text only. Left unset, it
      // tells Run to keep the options already in the globals.
      Ergon2000::TY_UltOptions options;
      if (!next(value) || !parseUltimate(value, options)) {
        error = "--ult takes SOLUTION,MOMENT,RATIO,gross|net (solution and moment 1 to 6)";
        return false;
      }
      parsed.Ultimate = options;
    }
    else if (a == "--vodu")
      parsed.Vodu = true;
    else if (a == "--shear") {
      if (!next(value) || (value != "on" && value != "off")) {
        error = "--shear takes on or off";
        return false;
      }
      // DesignShear keeps three states: on, off and not given. In the last one Run takes the run
      // dialog's opening choice.
      parsed.DesignShear = value == "on";
    }
    else if (a == "--main-mat") {
      if (!next(value) || !parseZoneMaterials(value, parsed.ZoneMaterials)) {
        error = "--main-mat takes ZONE:MATERIAL pairs separated by commas (zone 1 neutral, 2 deck, 3 bottom; material 1 to 6)";
        return false;
      }
    }
    else if (a == "--iacs") {
      // An empty folder is refused because an empty IacsFolder later means that no tables were
      // asked for.
      if (!next(value) || value.empty()) {
        error = "--iacs takes a folder";
        return false;
      }
      parsed.IacsFolder = value;
    }
    else if (a == "--loadcase") {
      if (!next(value) || !toInteger(value, parsed.LoadCase) || parsed.LoadCase < 0 || parsed.LoadCase > 6) {
        error = "--loadcase takes 0 (all cases), 1 to 4 (case a to d), 5 (roll) or 6 (sway resonance)";
        return false;
      }
    }
    else if (a == "--daririv" || a == "--panel" || a == "--occur" || a == "--epp" || a == "--reference") {
      // Five options share this branch, as they differ only in the field they fill. Zero is
      // refused because in those fields it stands for "not given".
      int number = 0;
      if (!next(value) || !toInteger(value, number) || number < 1) {
        error = a + " takes a positive number";
        return false;
      }
      (a == "--daririv"  ? parsed.Daririv
       : a == "--panel"  ? parsed.ShearPanel
       : a == "--occur"  ? parsed.OccurPanel
       : a == "--epp"    ? parsed.EppPanel
                         : parsed.Reference) = number;
    }
    else if (!a.empty() && a[0] == '-') {
      // Reached when no known option matched, so a database path or item cannot begin with a minus
      // sign. Words with a slash other than /mil and /d go on as positional ones, which lets a
      // path like "/data/ship.ke2" through.
      error = "unknown option " + a;
      return false;
    }
    else
      positional.push_back(a);
  }
  // Exactly two words must be left over, the database first and the item second; options may stand
  // before, between or after them.
  if (positional.size() != 2 || !toInteger(positional[1], parsed.Item) || parsed.Item < 1) {
    error = "a database and a section item number are needed";
    return false;
  }
  parsed.Database = positional[0];
  return true;
}

// Returns 1 with a text in `error` when the run could not be started, 0 when everything asked for
// was computed and 2 when some of it is missing. After a 2 the globals hold results that can be
// printed, with the causes of the gaps.
int Run(const Arguments& arguments, KespRule::KespulGlobales& globals, std::string& error)
{
  KespRule::InitialiseGlobales(globals, arguments.Military, arguments.Debug);
  globals.DatabasePath = arguments.Database;
  try {
    if (!Outils::FileExist(arguments.Database)) {
      error = "cannot open " + arguments.Database;
      return 1;
    }
    FiBSD2000::ReadBsdFromDatabase(arguments.Database, globals.Bsd);
    bool quiet = true;
    FIke2::ReadSection(arguments.Database, arguments.Item, globals.Section, true, quiet);
  }
  catch (const std::exception& e) {
    error = e.what();
    return 1;
  }
  // An item that has neither a name nor panels is taken as not being a section. One of the two is
  // enough to go on.
  if (globals.Section.Main.Name.empty() && globals.Section.NPanels == 0) {
    error = "item " + std::to_string(arguments.Item) + " of " + arguments.Database + " is no section";
    return 1;
  }
  // The materials are changed in the section in memory, before the computation below so that it
  // works with the new ones. Pairs are applied in order: "2:4,2:5" leaves zone 2 with material 5.
  for (const auto& [zone, material] : arguments.ZoneMaterials)
    globals.Section.Main.Mat[static_cast<std::size_t>(zone)] = static_cast<std::int16_t>(material);
  MCompute::ComputeSection(globals.Section, globals.Bsd);
  MCCComp::ComputeCompartments(globals.Section, true);
  const bool survey = globals.Section.Main.StateType == 3;
  // Refused before the reference is read: an as-built run goes to the other manager and would
  // leave both options without effect.
  if (!survey && (arguments.Reference != 0 || arguments.Vodu)) {
    error = "--reference and --vodu are for a survey section (state 3)";
    return 1;
  }
  if (arguments.Reference != 0) {
    try {
      bool quiet = true;
      FIke2::ReadSection(arguments.Database, arguments.Reference, globals.Reference, true, quiet);
    }
    catch (const std::exception& e) {
      error = e.what();
      return 1;
    }
    // The reference has to be a section with panels and must not be a survey itself, since the
    // reassessment measures the loss against the as-built state.
    if (globals.Reference.NPanels == 0 || globals.Reference.Main.StateType == 3) {
      error = "You must choose an as built section for full calculation";
      return 1;
    }
    // The reference is prepared in the same steps and with the same ship data as the section, so
    // that the two can be compared.
    MCompute::ComputeSection(globals.Reference, globals.Bsd);
    MCCComp::ComputeCompartments(globals.Reference, true);
  }

  // A reference into the globals, not a copy: the choices made here reach the managers, and the
  // "done" marks they set can be read through it after the run.
  KespRule::RunOptions& options = globals.Run.Options;
  options.RunFlags = arguments.Flags;
  // As the run dialog gives them: every check needs the hull girder loads,
  // and those the geometric properties.
  // The renewal rests on the criteria of plating and longitudinals.
  if (options.RunFlags[8])
    options.RunFlags[5] = true;
  // The shear stresses are the shear flow under the loads' shear forces.
  for (std::size_t flag : {3, 4, 5, 6, 7, 9})
    if (options.RunFlags[flag])
      options.RunFlags[2] = true;
  // The last link of a chain that works only in this order. "--flags 8" first gains 5, then 2
  // because of 5, and here 1 because of 2, so the run makes 1, 2, 5 and 8. With the steps turned
  // round, 2 would be added too late to bring in 1.
  if (options.RunFlags[2])
    options.RunFlags[1] = true;
  options.DesignShearGiven = !Outils::IsZero(globals.Section.Main.ShearStrength[1]);
  // The run dialog's box is offered on a long ship only.
  options.UseDesignShear = arguments.DesignShear.value_or(KespRule::DesignShearAtOpening) && Outils::IsLongShip(globals.Bsd.Sd[1]);
  // A zero in the section data counts as no force given. That is an error only when the design
  // shear force is to be used; otherwise the run goes on without it.
  if (options.UseDesignShear && !options.DesignShearGiven) {
    error = "You have to enter a value of design still water shear force in the main section data";
    return 1;
  }
  if (arguments.Ultimate)
    globals.UltOptions = *arguments.Ultimate;
  // Zero means that no model was named, so the number both switches the use of these results on
  // and says which model to take.
  options.UseDaririvResults = arguments.Daririv != 0;
  options.DaririvModel = static_cast<std::int16_t>(arguments.Daririv);
  options.LoadCaseChoice = static_cast<std::int16_t>(arguments.LoadCase);

  if (survey) {
    // As the run dialog offers a survey section: no fatigue, no separate
    // renewal step.
    options.RunFlags[7] = options.RunFlags[8] = false;
    // Flag 5 stays on when 8 is cleared above, even if 8 was what brought it in. A survey run with
    // "--flags 8" thus still checks the plating, and PrintResults shows the renewal on the
    // strength of 5 and the run kind.
    options.RunKind = arguments.Vodu ? 3 : 2;
    options.FullReassessment = arguments.Reference != 0;
    KespRule::CManagerCorroded::Run(globals);
  }
  else
    KespRule::CManagerGeneral::Run(globals);

  // Read after the run and after the survey's changes, so a calculation that was switched off is
  // not counted as missing. Each test below pairs a flag with the marks its results depend on, and
  // one missing mark is enough for a return value of 2.
  const auto& flags = options.RunFlags;
  bool complete = true;
  if (flags[1] && !options.GrossGeometryDone)
    complete = false;
  if (flags[2] && !options.HullGirderDone)
    complete = false;
  // Without the design shear force the shear calculation is not expected for the criteria, so its
  // absence does not make the run incomplete. The net shear under flag 5 is treated the same way.
  if (flags[3] && options.UseDesignShear && !options.GrossShearDone)
    complete = false;
  if (flags[4] && (!options.NetGeometryDone || !options.UltimateStrengthDone))
    complete = false;
  // An ultimate moment not found (no maximum in the curvature range, or a
  // run that stopped) is a result missing, not a pass.
  const KespRule::HullGirderCheck& check = globals.Run.Global.Check;
  if (flags[4] && (!check.UltFound[1] || !check.UltFound[2]))
    complete = false;
  if ((flags[5] || flags[7]) && !options.NetGeometryDone)
    complete = false;
  if (flags[5] && options.UseDesignShear && !options.NetShearDone)
    complete = false;
  if ((flags[6] || flags[8]) && !options.TransverseInitDone)
    complete = false;
  if (flags[9] && !options.GrossShearDone)
    complete = false;
  return complete ? 0 : 2;
}

void WriteDebugFiles(std::ostream& out, const Arguments& arguments, KespRule::KespulGlobales& g)
{
  // Zero stands for "not asked". An empty path from the writer means there is no file to announce,
  // and nothing is printed.
  if (arguments.OccurPanel != 0) {
    const std::string path = Occur::WriteOccurrenceReport(g.Section, g.Run.Occurrences, arguments.OccurPanel);
    if (!path.empty())
      out << "occurrences of panel " << arguments.OccurPanel << " written to " << path << "\n";
  }
  if (arguments.EppPanel != 0) {
    const std::string path = KespRule::CIniEPP::WriteEppDebugFile(g.Bsd, g.Section, arguments.EppPanel);
    if (!path.empty())
      out << "plate panels of panel " << arguments.EppPanel << " written to " << path << "\n";
  }
}

void WriteIacsTables(std::ostream& out, const Arguments& arguments, const KespRule::KespulGlobales& g)
{
  if (arguments.IacsFolder.empty())
    return;
  std::string folder = arguments.IacsFolder;
  // back() needs a text that is not empty, which the return above ensures. The file names are
  // simply appended, hence the slash.
  if (folder.back() != '/')
    folder += '/';
  using Writer = void (*)(const std::string&, const BsdRecord&, const SectionRecord&, const KespRule::RuleRunResults&, std::int16_t&);
  const std::pair<const char*, Writer> tables[] = {{"FileIACSFormatStr.txt", KespRule::FIResult::WriteIacsPlatingFile},
                                                   {"FileIACSFormatStiff.txt", KespRule::FIResult::WriteIacsStiffenerFile}};
  for (const auto& [name, write] : tables) {
    const std::string path = folder + name;
    // Starts at 0 for every table, so the code of the first file is not carried over to the
    // second.
    std::int16_t code = 0;
    try {
      write(path, g.Bsd, g.Section, g.Run, code);
    }
    catch (const std::exception& e) {
      // A failure is reported and the loop goes on, so the second table is still tried when the
      // first can't be written. The messages are the only trace of it, as the function returns
      // nothing.
      out << e.what() << "\n";
      continue;
    }
    if (code == 0)
      out << "File " << path << " created!\n";
    else
      out << "Error creating file: " << path << " ! " << (code == 1 ? "No local rule scantling computation! Your last file wasn't changed!" : "No stiffner results!") << "\n";
  }
}

// Prints the blocks in a fixed order. The properties and the loads are shown if they were done,
// explained if they were asked for but not done, and left out otherwise; the later printers are
// called for what was asked and state their own causes.
void PrintResults(std::ostream& out, const Arguments& arguments, const KespRule::KespulGlobales& g)
{
  // Has to be a named variable: it lives until the function returns and so covers the formatting
  // of every figure below.
  NearestRounding nearest;
  Lines lines(out);
  const KespRule::RunOptions& options = g.Run.Options;
  out << "Section " << g.Section.Main.Name << " (item " << arguments.Item << " of " << arguments.Database << ")\n";
  if (options.GrossGeometryDone) {
    printProperties(lines, "Gross geometric properties", g.Run.Global.GrossProperties);
  } else if (options.RunFlags[1]) {
    lines.heading("Gross geometric properties");
    lines.line("not computed: " + KespRule::CManagerGlo::GeometricPropertiesNotComputed(g.Run.Global.GrossProperties));
  }
  // Goes by the mark alone, with no line for net properties that are missing. The calculations
  // that need them give their own causes further down.
  if (options.NetGeometryDone) {
    printProperties(lines, "Net geometric properties", g.Run.Global.NetProperties);
    const KespRule::HullGirderCheck& c = g.Run.Global.Check;
    // A reassessment compares with the as-built section when it has one.
    lines.text(KespRule::CManagerGlo::ComparedWithAsBuilt(g.Run) ? "corroded / as-built modulus at deck, bottom" : "net / gross modulus at deck, bottom",
               Lines::number(c.ReductionDeck, "%.3f") + ", " + Lines::number(c.ReductionBottom, "%.3f"));
  }
  if (options.HullGirderDone) {
    printLoadsAndCheck(lines, g.Run.Global);
  } else if (options.RunFlags[2]) {
    lines.heading("Hull girder modulus check");
    lines.line("not computed: " + KespRule::CManagerGlo::NotComputedText(g.Section, g.Run.Global.GrossProperties));
  }
  if (options.RunFlags[3])
    printCriteria(lines, g);
  if (options.RunFlags[5])
    printLocalCriteria(lines, g);
  if (options.RunFlags[7])
    printFatigue(lines, g);
  if (options.RunFlags[6])
    printTransverses(lines, g);
  // A reassessment renews inside the plating check; an as-built run when
  // the replacement thickness is chosen.
  const bool corroded = options.RunKind == 2 || options.RunKind == 3;
  if (options.RunFlags[8] || (corroded && options.RunFlags[5]))
    printRenewal(lines, g);
  // A panel named on the command line takes the place of the unit load table: with "--panel 3
  // --flags 9" only the unit results of panel 3 are shown. If no shear calculation succeeded, the
  // second branch is taken and says why the table is empty.
  if (arguments.ShearPanel != 0 && (options.GrossShearDone || options.NetShearDone))
    printShear(lines, g.Run, arguments.ShearPanel);
  else if (options.RunFlags[9])
    printShearFlow(lines, g);
  if (options.RunFlags[4])
    printUltimate(lines, g);
}

} // namespace KespRuleRunner
