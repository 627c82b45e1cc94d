/*
 * Runs the rule calculation of one section as a fixed chain of steps, in which a step leaves its
 * figures in the section's results for those after it. Start_Calc clears the ship's results,
 * checks the scope and takes the inputs; then come the gross girder, the loads, corrosion, the net
 * girder, thickness, pressures and local checks, fatigue and ultimate strength. The manager calls
 * go through guarded, so a throw in one ends the run there. Marks in myRunSteps tell which figures
 * this run has computed, and the checks that rest on the loads consult them.
 */
#include "KVB_RulesOverallManager.h"

#include "FO_KVB_Rules_Applicability.h"
#include "AsyncFault.h"
#include "FP_exception.h"
#include "KVB_AccelerationsManager.h"
#include "KVB_BucklingChecksManager.h"
#include "KVB_Corroder.h"
#include "KVB_DynamicPressuresManager.h"
#include "KVB_FatigueChecksManager.h"
#include "KVB_GRABNetThicknessCheckManager.h"
#include "KVB_GrossHullGirderManager.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_HullGirderUltimateStrengthManager.h"
#include "KVB_LocalYieldingChecksManager.h"
#include "KVB_MinimumNetThicknessManager.h"
#include "KVB_NetHullGirderManager.h"
#include "KVB_PressuresCombinationManager.h"
#include "KVB_ResultsManager.h"
#include "KVB_RuleInputs.h"
#include "KVB_StaticPressuresManager.h"
#include "KVB_UniformCargoPressuresManager.h"
#include "ML_Tracklog.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The text of the exception being handled, as a person reads it.
std::string failureText(const char* step)
{
  // Rethrowing lets the handlers below sort the failure by type without being handed it. That
  // works just inside a handler: with no exception in flight, this throw ends the program through
  // std::terminate.
  try {
    throw;
  } catch (const TextException& failure) {
    // The text goes on unchanged, without the step name. KVB_LoggedFailure is a TextException too,
    // so a guarded call nested in another would log the same failure twice.
    return failure.what();
  } catch (const FP_exception& fault) {
    return std::string("Floating-point fault ") + fault.what() + " in " + step;
  } catch (const AsyncException& fault) {
    return std::string("Processor fault ") + fault.what() + " in " + step;
  } catch (const std::bad_alloc&) {
    // This handler has to stand before the one for std::exception, its base class, because the
    // first handler that fits is taken.
    return std::string("Not enough memory in ") + step;
  } catch (const std::exception& failure) {
    // For example, a standard exception with the text "x" in the step "KVB_RuleInputs" reads
    // "Unexpected failure (x) in KVB_RuleInputs".
    return std::string("Unexpected failure (") + failure.what() + ") in " + step;
  } catch (...) {
    return std::string("Unknown failure in ") + step;
  }
}
} // namespace

void KVB_RulesOverallManager::throwWaitingFault()
{
  // Called by guarded after the work has returned but still inside its try block, so a fault left
  // waiting is reported under the step that raised it and not under a later one.
  AsyncFault::throwDeferred();
}

void KVB_RulesOverallManager::failWith(const char* step)
{
  // One policy for every failure: logged once, passed on with the same text,
  // so the caller and the message window say the same thing.
  const std::string text = failureText(step);
  // Logged before the throw, so the error stands in the log even if a caller swallows the
  // exception.
  ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
  throw KVB_LoggedFailure(text);
}

KVB_RulesOverallManager::KVB_RulesOverallManager(const KVB_CalcOptions& options_, SM_Tech_Ship* ship_,
                                                 unsigned int sectionIndex_)
  : ship(ship_), sectionIndex(sectionIndex_), options(options_)
{
  // Has to come first: both the section list and the ship data below are reached through this
  // pointer.
  if (ship == nullptr)
    throw TextException("Not a valid Ship pointer in KVB_RulesOverallManager");
  unsigned int position = 0;
  // The index counts from 0 in list order, so 2 picks the third section.
  for (SM_Tech_Section* candidate : ship->getSectionList()) {
    if (position == sectionIndex)
      section = candidate;
    ++position;
  }
  // Neither bsd nor section is owned here; the ship has to stay alive, with its section list
  // unchanged, until the calculation is over.
  bsd = &ship->getBSD();
}

KVB_RulesOverallManager::~KVB_RulesOverallManager() = default;

bool KVB_RulesOverallManager::localChecksAsked() const
{
  // One kind of member is enough to need the net stresses, the accelerations and the pressures.
  // The fatigue option does not count by itself.
  return options.myb_CalcLongStiffeners || options.myb_CalcPlating || options.myb_CalcTransStiffeners;
}

bool KVB_RulesOverallManager::sectionIsSymmetric() const
{
  // Reads through section without a null check, so it may be called only once the rule inputs have
  // been built, which refuses a missing section.
  return section->getProperties().myFlag == 0;
}

void KVB_RulesOverallManager::runPressureSteps(const KVB_RuleInputs& inputs) const
{
  // The static and dynamic steps each write their own part of the pressure records, so both have
  // to be done before the envelope is formed. No manager is handed to another; they meet in the
  // section's records.
  KVB_StaticPressuresManager statics(bsd, section, &inputs);
  statics.Calc_Static_Pressures_Left_Right();
  KVB_DynamicPressuresManager dynamics(bsd, section, &inputs);
  dynamics.Calc_Dynamic_Pressures_Left_Right();
  KVB_PressuresCombinationManager combination(bsd, section, &inputs);
  combination.Calc_Pressures_Left_Right_Envelope();
  // On a section that is not symmetric the two sides may rightly differ, so the comparison is left
  // out and the log says so.
  if (sectionIsSymmetric())
    combination.Check_Symmetry_of_Pressures();
  else
    ML_Tracklog::GetInstance()->AppendInfo("Symmetry Check not performed (non-symmetric section)", false);
  KVB_UniformCargoPressuresManager uniformCargo(bsd, section, &inputs);
  uniformCargo.Calc_Uniform_Cargo_Pressures();
}

void KVB_RulesOverallManager::warnUnlessBulkCarrier() const
{
  // The rules are those of bulk carriers whatever the ship: an engineer
  // checking another kind of ship is told before reading any figure.
  if (bsd->myServiceNotation == SM_BSD::BulkCarrier)
    return;
  const char* name = SM_BSD::serviceNotationText(bsd->myServiceNotation);
  // A notation without a name is shown by its number, for example "undefined (42)".
  std::string notation = name != nullptr ? name : "undefined (" + std::to_string(bsd->myServiceNotation) + ")";
  // Cuts trailing blanks: in "TANKER  " the last other character is at 5, so erasing starts at 6.
  // For a text of blanks alone the search gives npos, npos + 1 wraps to 0 and the text becomes
  // empty.
  notation.erase(notation.find_last_not_of(' ') + 1);
  const std::string text = "The service notation of the ship is " + notation +
                           ", not BULKCARRIER: the bulk-carrier rules are applied all the same, and its results are those of a bulk carrier";
  ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false);
}

void KVB_RulesOverallManager::markComputed(SM_Tech_RunSteps::Step step) const
{
  // The method is const because it changes no member of this object; the section's results it
  // points to do change.
  section->results()->myRunSteps.markComputed(step);
}

void KVB_RulesOverallManager::Start_Calc()
{
  using Step = SM_Tech_RunSteps;
  guarded("KVB_ResultsManager::InitShipResults", [&] {
    // Has to precede the clearing of the marks, which are written into the results found after it.
    // The marks of all the ship's sections are cleared, not just those of the section being
    // calculated.
    KVB_ResultsManager::InitShipResults(ship);
    // Nothing is computed until its step ends well: the figures of a step
    // that does not run are no results.
    for (SM_Tech_Section* each : ship->getSectionList())
      each->results()->myRunSteps.markNoneComputed();
  });

  guarded("FO_KVB_Rules_Applicability", [&] {
    // Needs the ship data alone, so a missing section gets past this step and is refused by the
    // next.
    FO_KVB_Rules_Applicability applicability(bsd->myL, bsd->myB, bsd->myD_strength, bsd->myCB);
    applicability.check();
  });
  warnUnlessBulkCarrier();

  // One set of inputs for every manager, its draughts checked here once: a
  // missing section or a negative draught stops the run before any manager.
  std::optional<KVB_RuleInputs> inputs;
  // The inputs have to be built inside the guarded lambda yet outlive it, and they have no default
  // constructor; the optional gives them a place until then.
  guarded("KVB_RuleInputs", [&] { inputs.emplace(bsd, section, KVB_NetHullGirderManager::draughtChecks); });
  // The optional holds a value here, since a failed construction has already left through guarded.
  // The managers below keep working from this address, so inputs must stay declared before them.
  const KVB_RuleInputs* const in = &*inputs;

  // These four live to the end, so that later steps read what they stored;
  // they are destroyed in the reverse order, also when a step fails. Their
  // constructors build models and read the section, so they run guarded too.
  std::unique_ptr<KVB_GrossHullGirderManager> gross;
  // Built even when its property step is switched off, because the gross checks further down call
  // it on their own options.
  guarded("KVB_GrossHullGirderManager", [&] { gross = std::make_unique<KVB_GrossHullGirderManager>(bsd, section, in); });
  if (options.mybCalcGeomPropGross)
    guarded("KVB_GrossHullGirderManager::Calc_GeomProp", [&] {
      gross->Calc_GeomProp();
      markComputed(Step::GeomPropGross);
    });

  std::unique_ptr<KVB_HullGirderLoadsManager> loads;
  guarded("KVB_HullGirderLoadsManager", [&] { loads = std::make_unique<KVB_HullGirderLoadsManager>(bsd, section, in); });
  if (options.mybCalcHullGirderLoads)
    guarded("KVB_HullGirderLoadsManager::Calc_HullGirderLoads", [&] {
      loads->Calc_HullGirderLoads();
      markComputed(Step::HullGirderLoads);
    });
  // The checks against the design moments and shear forces run only on the
  // loads this run computed: on the zeros the results start with they would
  // pass any section. Each one asked for without them is named once.
  const bool loadsComputed = section->results()->myRunSteps.computed(Step::HullGirderLoads);
  std::vector<std::string> withoutLoads;
  // Has to be called once for each check, since a call may add a name to the warning. A check
  // asked for without loads gives false and is named; one not asked for gives false silently.
  const auto onLoads = [&](bool asked, const char* check) {
    if (asked && !loadsComputed)
      withoutLoads.emplace_back(check);
    return asked && loadsComputed;
  };
  const bool geomCheckGross = onLoads(options.mybCalcGeomCheckGross, "\"Check Modulus and Inertia\" (gross)");
  const bool yieldCheckGross = onLoads(options.mybCalcYieldCheckGross, "\"Check Tensile Stress\" (gross)");
  const bool shearCheckGross = onLoads(options.mybCalcShearCheckGross, "\"Check Shear Stress\" (gross)");
  const bool geomCheckNet = onLoads(options.mybCalcGeomCheckNet, "\"Check 'Rules' Modulus and Inertia\"");
  const bool yieldCheckNet = onLoads(options.mybCalcYieldCheckNet, "\"Check 'Rules' Tensile Stress\"");
  const bool shearCheckNet = onLoads(options.mybCalcShearCheckNet, "\"Check 'Rules' Shear Stress\"");
  // Holds back the requirement alone; the capacity is still computed below when the option is set.
  const bool ultimateRequirement = onLoads(options.mybCalcUltimateStrengthCheckNet, "the required moments of the ultimate strength");
  // Fatigue rests on the still-water and wave moments of the loading
  // conditions.
  const bool fatigue = onLoads(options.myb_CalcLongStiffeners && options.myb_CalcFatigue, "\"Fatigue of Structural Details\"");
  if (!withoutLoads.empty()) {
    std::string text = "Not computed, the hull-girder loads were not computed in this run (tick \"Compute Hull Girder Loads\"): ";
    // The separator goes before each name but the first, so two names read "a, b".
    for (std::size_t i = 0; i < withoutLoads.size(); ++i)
      text += (i == 0 ? "" : ", ") + withoutLoads[i];
    ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false);
  }

  if (geomCheckGross)
    guarded("KVB_GrossHullGirderManager::Calc_GeomCheck", [&] {
      gross->Calc_GeomCheck();
      markComputed(Step::GeomCheckGross);
    });
  if (yieldCheckGross)
    guarded("KVB_GrossHullGirderManager::Calc_Sigma_Bend_IACS", [&] {
      gross->Calc_Sigma_Bend_IACS();
      markComputed(Step::YieldCheckGross);
    });
  if (shearCheckGross)
    guarded("KVB_GrossHullGirderManager::Calc_Tau_Shear_IACS", [&] {
      gross->Calc_Tau_Shear_IACS();
      markComputed(Step::ShearCheckGross);
    });
  // The torsional properties rest on the section alone.
  if (options.mybCalcShearCheckGross)
    guarded("KVB_GrossHullGirderManager::Calc_Torsional_Shear_GeomProp", [&] {
      // If the shear check was held back for want of loads, the shear potentials are computed
      // here, ahead of the torsional properties. If it has run, this call is left out.
      if (!shearCheckGross)
        gross->Calc_Shear_Potentials();
      gross->Calc_Torsional_Shear_GeomProp();
      markComputed(Step::TorsionalPropGross);
    });

  std::unique_ptr<KVB_Corroder> corroder;
  // Runs whatever the options say, after the gross steps and before the net manager is built,
  // whose constructor already reads the section.
  guarded("KVB_Corroder::Corrode", [&] {
    corroder = std::make_unique<KVB_Corroder>(section, *bsd);
    corroder->Corrode();
    if (sectionIsSymmetric())
      corroder->Check_Symmetry_of_Corrosion();
  });

  std::unique_ptr<KVB_NetHullGirderManager> net;
  guarded("KVB_NetHullGirderManager", [&] { net = std::make_unique<KVB_NetHullGirderManager>(bsd, section, in); });
  if (options.mybCalcGeomPropNet)
    guarded("KVB_NetHullGirderManager::Calc_GeomProp", [&] {
      net->Calc_GeomProp();
      markComputed(Step::GeomPropNet);
    });
  if (geomCheckNet)
    guarded("KVB_NetHullGirderManager::Calc_GeomCheck", [&] {
      net->Calc_GeomCheck();
      markComputed(Step::GeomCheckNet);
    });
  if (yieldCheckNet)
    guarded("KVB_NetHullGirderManager::Calc_Tensile_Yielding_Check", [&] {
      net->Calc_Tensile_Yielding_Check();
      markComputed(Step::YieldCheckNet);
    });
  if (shearCheckNet)
    guarded("KVB_NetHullGirderManager::Calc_Shear_Yielding_Check", [&] {
      net->Calc_Shear_Yielding_Check();
      markComputed(Step::ShearCheckNet);
    });

  const bool local = localChecksAsked();
  if (local) {
    // The local checks ask for the net shear and bending stresses themselves, so these two steps
    // run even when the net yield checks are switched off or held back.
    guarded("KVB_NetHullGirderManager::Calc_Tau_Buckling", [&] {
      net->Calc_Tau_Buckling();
      net->Calc_Torsional_Shear_GeomProp();
      markComputed(Step::TauBucklingNet);
    });
    guarded("KVB_NetHullGirderManager::Calc_Sigma_Local", [&] {
      net->Calc_Sigma_Local();
      net->Calc_Sigma_Buckling();
      net->Assign_Tau_To_LongStiff();
      markComputed(Step::SigmaLocal);
    });
  }

  if (options.myb_CalcMinThickness)
    guarded("KVB_MinimumNetThicknessManager and KVB_GRABNetThicknessCheckManager", [&] {
      KVB_MinimumNetThicknessManager minimum(bsd, section, in);
      // Has to be set before Calc_MinThick, as it is a plain member and not a constructor
      // argument.
      minimum.withTransverseStiffeners = options.myb_CalcTransStiffeners;
      minimum.Calc_MinThick();
      KVB_GRABNetThicknessCheckManager grab(bsd, section, in);
      grab.Calc_GRAB_Thickness();
      // Both managers share one guard: a failure in the grab check leaves the whole thickness step
      // unmarked.
      markComputed(Step::MinThickness);
      if (options.myb_CalcTransStiffeners)
        markComputed(Step::MinThicknessTransverse);
    });

  if (local) {
    guarded("KVB_AccelerationsManager", [&] {
      // The manager is gone when this lambda ends, so the pressure steps can find its
      // accelerations only in the model.
      KVB_AccelerationsManager accelerations(bsd, section, in);
      accelerations.Calc_Ship_Motions_Accelerations();
      accelerations.Calc_Compartments_Accelerations();
      accelerations.Calc_Compartments_Highest_Points();
      markComputed(Step::Accelerations);
    });
    guarded("the pressure managers", [&] {
      runPressureSteps(*in);
      markComputed(Step::Pressures);
    });
    guarded("KVB_LocalYieldingChecksManager", [&] {
      KVB_LocalYieldingChecksManager yielding(bsd, section, in);
      yielding.CalcYieldingChecks(options);
      // The manager checks the kinds of members the options ask for.
      if (options.myb_CalcPlating)
        markComputed(Step::LocalYieldingPlating);
      if (options.myb_CalcLongStiffeners)
        markComputed(Step::LocalYieldingLongitudinals);
      if (options.myb_CalcTransStiffeners)
        markComputed(Step::LocalYieldingTransverse);
    });
    guarded("KVB_BucklingChecksManager", [&] {
      KVB_BucklingChecksManager buckling(bsd, section, options, in);
      buckling.CalcBucklingChecks();
      markComputed(Step::Buckling);
    });
  }

  // This flag requires the longitudinal stiffener option, which also makes local true, so the
  // pressure steps have already run by now.
  if (fatigue)
    guarded("KVB_FatigueChecksManager", [&] {
      KVB_FatigueChecksManager fatigue(bsd, section, in);
      fatigue.CalcFatigueChecks();
      markComputed(Step::Fatigue);
    });

  if (options.mybCalcUltimateStrengthCheckNet)
    guarded("KVB_HullGirderUltimateStrengthManager", [&] {
      KVB_HullGirderUltimateStrengthManager ultimate(bsd, section);
      ultimate.CalcUltimateCapacity();
      // The capacity is marked before the requirement starts, so a failure in the requirement does
      // not take the mark away.
      markComputed(Step::UltimateStrength);
      if (ultimateRequirement) {
        ultimate.CalcUltimateRequirement();
        markComputed(Step::UltimateRequirement);
      }
    });

  // Released in the reverse order of building, the same order in which they would go at the end of
  // the scope or after a throw.
  net.reset();
  corroder.reset();
  loads.reset();
  gross.reset();
}
