#include "KvbRulesRunner.h"

#include "Filter_KE2.h"
#include "KE2_ImportMessage.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "NearestRounding.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"
#include "TrapScope.h"

#include <cmath>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>

namespace KvbRulesRunner {

namespace {
using Step = SM_Tech_RunSteps::Step;

// The boxes of the options dialog by the names the arguments give them.
struct Box
{
  const char* name;
  bool KVB_CalcOptions::*option;
};
const Box boxes[] = {
    {"gross-props", &KVB_CalcOptions::mybCalcGeomPropGross},
    {"loads", &KVB_CalcOptions::mybCalcHullGirderLoads},
    {"gross-modulus", &KVB_CalcOptions::mybCalcGeomCheckGross},
    {"gross-tensile", &KVB_CalcOptions::mybCalcYieldCheckGross},
    {"gross-shear", &KVB_CalcOptions::mybCalcShearCheckGross},
    {"net-props", &KVB_CalcOptions::mybCalcGeomPropNet},
    {"net-modulus", &KVB_CalcOptions::mybCalcGeomCheckNet},
    {"net-tensile", &KVB_CalcOptions::mybCalcYieldCheckNet},
    {"net-shear", &KVB_CalcOptions::mybCalcShearCheckNet},
    {"ultimate", &KVB_CalcOptions::mybCalcUltimateStrengthCheckNet},
    {"plating", &KVB_CalcOptions::myb_CalcPlating},
    {"longitudinals", &KVB_CalcOptions::myb_CalcLongStiffeners},
    {"fatigue", &KVB_CalcOptions::myb_CalcFatigue},
    {"transverse", &KVB_CalcOptions::myb_CalcTransStiffeners},
    {"min-thickness", &KVB_CalcOptions::myb_CalcMinThickness},
};

// The options dialog as it opens in a new program.
KVB_CalcOptions dialogAtOpening()
{
  KVB_CalcOptions options;
  options.mybCalcUltimateStrengthCheckNet = false;
  return options;
}

bool setBoxes(const std::string& list, KVB_CalcOptions& options, bool on, std::string& error)
{
  std::istringstream names(list);
  std::string name;
  bool any = false;
  while (std::getline(names, name, ',')) {
    const Box* found = nullptr;
    for (const Box& box : boxes)
      if (name == box.name)
        found = &box;
    if (found == nullptr) {
      error = "unknown step '" + name + "'";
      return false;
    }
    options.*found->option = on;
    any = true;
  }
  if (!any)
    error = "no step given";
  return any;
}

// A number as the pages write it: fixed, that many decimals, rounded to
// nearest, whatever the locale and rounding of the process.
std::string fixed(double value, int decimals)
{
  const NearestRounding nearest;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.setf(std::ios::fixed, std::ios::floatfield);
  text.precision(decimals);
  text << value;
  return text.str();
}

// What the figures of a step rest on, to say why one is missing.
class Figures
{
public:
  Figures(const SM_Tech_Section& section, const KVB_CalcOptions& options, std::string failure)
      : myResults(*section.results()), myOptions(options), myFailure(std::move(failure))
  {
  }

  const SM_Tech_SectionResults& results() const { return myResults; }
  bool computed(Step step) const { return myResults.myRunSteps.computed(step); }

  // Why the figures of a step asked by the box `name` (and resting on the
  // hull-girder loads when `onLoads`) are missing.
  std::string cause(bool asked, const char* name, bool onLoads = false) const
  {
    if (!asked)
      return std::string("not asked for (") + name + ")";
    if (onLoads && !computed(Step::HullGirderLoads))
      return "the hull-girder loads were not computed in this run";
    if (!myFailure.empty())
      return "the run stopped: " + myFailure;
    return "not computed";
  }

  // "<value> <unit>", or "not computed: <cause>".
  static std::string figure(bool computed, double value, int decimals, const char* unit, const std::string& cause)
  {
    if (!computed || !std::isfinite(value))
      return "not computed: " + (computed ? std::string("no figure was found") : cause);
    return fixed(value, decimals) + " " + unit;
  }

  const KVB_CalcOptions& options() const { return myOptions; }

private:
  const SM_Tech_SectionResults& myResults;
  const KVB_CalcOptions& myOptions;
  std::string myFailure;
};

void printProperties(std::ostream& out, const Figures& f)
{
  const SM_Tech_SectionResults& r = f.results();
  const bool gross = f.computed(Step::GeomPropGross), net = f.computed(Step::GeomPropNet);
  const std::string grossCause = f.cause(f.options().mybCalcGeomPropGross, "gross-props");
  const std::string netCause = f.cause(f.options().mybCalcGeomPropNet, "net-props");
  out << "Geometric properties\n";
  const struct
  {
    const char* name;
    double gross, net;
    const char* unit;
  } rows[] = {{"area", r.myGeomGross.myArea, r.myGeomNet.myArea, "m2"},
              {"neutral axis above base line", r.myGeomGross.myCG.Z(), r.myGeomNet.myCG.Z(), "m"},
              {"moment of inertia about the horizontal axis", r.myGeomGross.myI_CG_y, r.myGeomNet.myI_CG_y, "m4"}};
  for (const auto& row : rows) {
    out << "  " << row.name << ", gross = " << Figures::figure(gross, row.gross, 3, row.unit, grossCause) << "\n";
    out << "  " << row.name << ", net = " << Figures::figure(net, row.net, 3, row.unit, netCause) << "\n";
  }
}

// The height a modulus is taken at: where the inertia over the modulus puts
// it from the neutral axis, above it at deck and top, below it at bottom.
std::string heightOf(double Z, const SM_Tech_SectionGeomResults& geom, bool below)
{
  if (!(Z > 0.0) || !std::isfinite(Z))
    return "";
  const double d = geom.myI_CG_y / Z;
  return ", taken at z = " + fixed(below ? geom.myCG.Z() - d : geom.myCG.Z() + d, 3) + " m";
}

void printModuli(std::ostream& out, const Figures& f)
{
  const SM_Tech_SectionResults& r = f.results();
  const SM_Tech_SectionModuliResults& m = r.myModuli;
  const KVB_CalcOptions& o = f.options();
  const bool gross = f.computed(Step::GeomPropGross), net = f.computed(Step::GeomPropNet);
  const bool rules = f.computed(Step::GeomCheckGross) || f.computed(Step::GeomCheckNet);
  const std::string rulesCause = f.cause(o.mybCalcGeomCheckGross || o.mybCalcGeomCheckNet, "gross-modulus or net-modulus", true);
  const auto actual = [&](bool computed, double Z, const std::string& cause, const std::string& stepCause,
                          const SM_Tech_SectionGeomResults& geom, bool below) {
    if (computed && !cause.empty())
      return "not computed: " + cause;
    std::string text = Figures::figure(computed, Z, 3, "m3", stepCause);
    return computed ? text + heightOf(Z, geom, below) : text;
  };
  const std::string grossCause = f.cause(o.mybCalcGeomPropGross, "gross-props");
  const std::string netCause = f.cause(o.mybCalcGeomPropNet, "net-props");
  const struct
  {
    const char* name;
    double grossZ, netZ, rulesZ, labelZ;
    const std::string &grossWhy, &netWhy;
    bool below;
  } rows[] = {{"deck", m.myZ_AD_Gross, m.myZ_AD_Net, m.myZ_R_AD, m.myz_D, m.myZ_AD_GrossCause, m.myZ_AD_NetCause, false},
              {"bottom", m.myZ_AB_Gross, m.myZ_AB_Net, m.myZ_R_AB, m.myz_B, m.myZ_AB_GrossCause, m.myZ_AB_NetCause, true},
              {"top of continuous members", m.myZ_AT_Gross, m.myZ_AT_Net, m.myZ_R_AT, m.myz_T, m.myZ_AT_GrossCause, m.myZ_AT_NetCause,
               false}};
  out << "Section moduli\n";
  for (const auto& row : rows) {
    out << "  " << row.name << ", point of the section at z = " << Figures::figure(gross, row.labelZ, 3, "m", grossCause) << "\n";
    out << "  " << row.name << ", actual gross = " << actual(gross, row.grossZ, row.grossWhy, grossCause, r.myGeomGross, row.below) << "\n";
    out << "  " << row.name << ", actual net = " << actual(net, row.netZ, row.netWhy, netCause, r.myGeomNet, row.below) << "\n";
    out << "  " << row.name << ", rules = " << Figures::figure(rules, row.rulesZ, 3, "m3", rulesCause) << "\n";
  }
  out << "  moment of inertia, actual gross = " << Figures::figure(gross, r.myGeomGross.myI_CG_y, 3, "m4", grossCause) << "\n";
  out << "  moment of inertia, rules = " << Figures::figure(rules, m.myI_R_y, 3, "m4", rulesCause) << "\n";
}

void printLoads(std::ostream& out, const Figures& f)
{
  const SM_Tech_HullGirderLoadsResults& h = f.results().myHullGirderLoads;
  const bool loads = f.computed(Step::HullGirderLoads);
  const std::string cause = f.cause(f.options().mybCalcHullGirderLoads, "loads");
  const bool shear = f.computed(Step::ShearCheckNet);
  const std::string shearCause = f.cause(f.options().mybCalcShearCheckNet, "net-shear", true);
  out << "Hull girder loads\n";
  const struct
  {
    const char* name;
    double value;
    const char* unit;
    bool computed;
    const std::string& cause;
  } rows[] = {{"design still water bending moment, hogging", h.myM_SW_H_Design, "kN.m", loads, cause},
              {"design still water bending moment, sagging", h.myM_SW_S_Design, "kN.m", loads, cause},
              {"design vertical wave bending moment, hogging", h.myM_WV_H_Design, "kN.m", loads, cause},
              {"design vertical wave bending moment, sagging", h.myM_WV_S_Design, "kN.m", loads, cause},
              {"maximum horizontal wave bending moment", h.myM_WH_Rule, "kN.m", loads, cause},
              {"design vertical shear force", h.myQ_SW_Design, "kN", loads, cause},
              {"rules vertical wave shear force, positive", h.myQ_WV_Pos_Rule, "kN", loads, cause},
              {"rules vertical wave shear force, negative", h.myQ_WV_Neg_Rule, "kN", loads, cause},
              {"total permissible vertical shear force", h.myQ_Tot_Perm, "kN", shear, shearCause},
              {"permissible still water shear force, positive", h.myQ_SW_Pos_Perm, "kN", shear, shearCause},
              {"permissible still water shear force, negative", h.myQ_SW_Neg_Perm, "kN", shear, shearCause}};
  for (const auto& row : rows)
    out << "  " << row.name << " = " << Figures::figure(row.computed, row.value, 2, row.unit, row.cause) << "\n";
}

void printUltimate(std::ostream& out, const Figures& f)
{
  const SM_Tech_SectionUltResults& u = f.results().myUltimate;
  const KVB_CalcOptions& o = f.options();
  const bool capacity = f.computed(Step::UltimateStrength);
  const std::string cause = f.cause(o.mybCalcUltimateStrengthCheckNet, "--ultimate");
  // A direction without a step keeps the infinite start of its peak.
  const auto moment = [&](double M) {
    if (capacity && !std::isfinite(M))
      return std::string("not computed: no curvature step was found");
    return Figures::figure(capacity, M, 2, "kN.m", cause);
  };
  const bool requirement = f.computed(Step::UltimateRequirement);
  const std::string requirementCause = f.cause(o.mybCalcUltimateStrengthCheckNet, "--ultimate", true);
  out << "Hull girder ultimate strength\n";
  out << "  hogging = " << moment(u.myM_UH) << "\n";
  out << "  sagging = " << moment(u.myM_US) << "\n";
  out << "  rules hogging = " << Figures::figure(requirement, u.myM_UH_Rules, 2, "kN.m", requirementCause) << "\n";
  out << "  rules sagging = " << Figures::figure(requirement, u.myM_US_Rules, 2, "kN.m", requirementCause) << "\n";
}

std::string stepsAsked(const KVB_CalcOptions& options)
{
  std::string text;
  for (const Box& box : boxes)
    if (options.*box.option)
      text += (text.empty() ? "" : ",") + std::string(box.name);
  return text.empty() ? "none" : text;
}
} // namespace

bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error)
{
  parsed = Arguments();
  parsed.Options = dialogAtOpening();
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--ultimate")
      parsed.Options.mybCalcUltimateStrengthCheckNet = true;
    else if (a == "--only" || a == "--off") {
      if (i + 1 == args.size()) {
        error = a + " needs a list of steps";
        return false;
      }
      if (a == "--only")
        for (const Box& box : boxes)
          parsed.Options.*box.option = false;
      if (!setBoxes(args[++i], parsed.Options, a == "--only", error))
        return false;
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option '" + a + "'";
      return false;
    } else
      positional.push_back(a);
  }
  if (positional.size() != 2) {
    error = "a database and an item number are needed";
    return false;
  }
  parsed.Database = positional[0];
  const std::string& item = positional[1];
  char* end = nullptr;
  const unsigned long number = std::strtoul(item.c_str(), &end, 10);
  if (item.empty() || item[0] == '-' || *end != '\0' || number == 0 || number > 0xffffffffUL) {
    error = "the item '" + item + "' is no item number";
    return false;
  }
  parsed.Item = static_cast<std::uint32_t>(number);
  return true;
}

int Run(const Arguments& arguments, std::ostream& out, std::string& error)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  std::vector<ML_Message> messages;
  ML_Tracklog::GetInstance()->SetOutputFn([&messages](ML_MsgType type, const char* text) {
    if (type >= ML_MSG_WARNING)
      messages.push_back({type, text != nullptr ? text : ""});
  });
  // The registry and the logger are the process's: emptied on the way out.
  struct Cleanup
  {
    ~Cleanup()
    {
      SM::clean();
      ML_Tracklog::ReleaseInstance();
    }
  };
  SM_Tech_Ship ship;
  const Cleanup cleanup;

  try {
    Filter_KE2 filter(arguments.Database, &ship);
    const TrapScope computing;
    filter.Load(arguments.Item);
  } catch (const TextException& failure) {
    error = KE2_ImportMessage::describe(failure, arguments.Database, arguments.Item);
    return 1;
  }
  if (ship.getSectionList().empty()) {
    error = "Item " + std::to_string(arguments.Item) + " of '" + arguments.Database + "' holds no section";
    return 1;
  }

  std::string failure;
  try {
    const TrapScope computing;
    KVB_RulesOverallManager manager(arguments.Options, &ship, 0u);
    manager.Start_Calc();
  } catch (const KVB_LoggedFailure& stopped) {
    failure = stopped.text();
  } catch (const TextException& stopped) {
    failure = stopped.text();
    ML_Tracklog::GetInstance()->AppendError(failure.c_str(), false);
  }

  // The section the calculation took: the ship's first.
  const SM_Tech_Section& section = *ship.getSectionList().front();
  std::string name = section.getProperties().myName;
  name.erase(name.find_last_not_of(" \t\r\n") + 1);
  out << "KVB-Rules calculation of item " << arguments.Item << ": " << name << "\n";
  out << "Steps: " << stepsAsked(arguments.Options) << "\n";
  if (!failure.empty())
    out << "The run stopped: " << failure << "\n";
  const Figures figures(section, arguments.Options, failure);
  printProperties(out, figures);
  printModuli(out, figures);
  printLoads(out, figures);
  printUltimate(out, figures);
  out << "Warnings and errors of the run\n";
  for (const ML_Message& message : messages)
    out << (message.type == ML_MSG_WARNING ? "  warning: " : "  error: ") << message.text << "\n";
  return failure.empty() ? 0 : 2;
}

} // namespace KvbRulesRunner
