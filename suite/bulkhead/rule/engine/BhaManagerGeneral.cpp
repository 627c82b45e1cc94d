#include "BhaManagerGeneral.h"

#include "BhaLocalCriteria.h"
#include "BhaMethod.h"
#include "BhaPressure.h"
#include "CCells.h"
#include "CEpp.h"
#include "CIniSecondary.h"
#include "CRuleKernel.h"
#include "FIBulbData.h"
#include "FiBhaResult.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SeptruleHost.h"
#include "SuiteProgram.h"
#include "TextException.h"

#include <vector>

namespace Septrule {
namespace {

std::string& runBulbFolder()
{
  static std::string folder;
  return folder;
}

// A step that finds the ship data or a table unusable says so in the message
// list; false tells the caller it did not finish.
template <class Step> bool runGuarded(Step step)
{
  try {
    step();
    return true;
  } catch (const TextException& fault) {
    MHyperShared::AddMessageLine(fault.what());
    return false;
  }
}

// The accelerations and the loading conditions of the two compartments of
// every bulkhead, chosen or not.
void allCompartmentAccelerations(const BsdRecord& bsd, BhaRecord& bha, BhaResults& results)
{
  const int upper = static_cast<int>(bha.Bulkheads.size()) - 1;
  if (static_cast<int>(results.Bulkheads.size()) - 1 < upper)
    results.Bulkheads.resize(static_cast<std::size_t>(upper + 1));
  for (int b = 1; b <= upper; ++b) {
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    std::vector<CompartmentAccelerations>& accelerations = results.Bulkheads[static_cast<std::size_t>(b)].CompAccel;
    const std::vector<CompartmentRecord> compartments{CompartmentRecord{}, bulkhead.Compartments[1], bulkhead.Compartments[2]};
    // A bulkhead whose compartments cannot be prepared says so; the others
    // go on.
    runGuarded([&] {
      CRuleKernel::ComputeCompartmentAccelerations(bsd, 2, compartments, results.Motions, accelerations);
      CPressure::PrepareBulkheadCompartments(bha.SymFlag, bulkhead, accelerations);
    });
  }
}
} // namespace

std::int32_t CManagerGeneral::PsfKindOf(const BsdRecord& bsd, bool military)
{
  const float limit = military ? MilitaryLongShipLength : LongShipLength;
  return bsd.Sd[1] >= limit ? 1 : 2;
}

void CManagerGeneral::Compute(BsdRecord& bsd, BhaRecord& bha, BhaResults& results, const BhaRecord& asBuilt)
{
  Outils::MouseWait();
  // A trace file that cannot be written is told once in each run.
  FiBhaResult::BeginTraceRun();
  BulbTable bulbs;
  runGuarded([&] {
    if (runBulbFolder().empty())
      FIBulbData::LoadBulbData(bulbs, bsd);
    else
      FIBulbData::LoadBulbData(bulbs, bsd, runBulbFolder());
  });
  BhaRunOptions& run = results.Run;
  run.PsfKind = PsfKindOf(bsd, SuiteProgram::state().MilitaryMode);

  MHyperShared::SetStatusText("Compute all bulkhead cells");
  // The cells and panels are cut from the computed outline, limits and
  // spans: an arrangement read from the database has none of them yet. A
  // problem of the geometry is a message and the run goes on.
  const bool model = runGuarded([&] {
    bool geometryValid = false;
    BhaMethod::ComputeGeometry(bha, geometryValid, bsd.MatIndexes[1],
                               [](const std::string& text, const Outils::Args& arguments) { MHyperShared::TraceMessage(text, arguments); });
    CCells::ComputeAllCells(bha, results);
    CEpp::ComputeAllEpp(bha, results);
    CIniSecondary::ComputeStrakeNetThickness(bha, results, bsd);
  });

  // Without complete ship data there are no motions, and every pressure and
  // criterion after them would be a wrong number passed as a result: the run
  // stops after the message, as it does when the model could not be built.
  const bool ship = runGuarded([&] {
    CRuleKernel::ComputeRuleParameters(bsd, results.RuleParams);
    CRuleKernel::LoadPartialSafetyFactors(run.PsfKind, results.Psf);
    MHyperShared::SetStatusText("CShipMotion");
    CRuleKernel::ComputeShipMotions(bsd, results.Motions, results.RuleParams);
  });

  if (model && ship) {
    MHyperShared::SetStatusText("Compartment acceleration");
    allCompartmentAccelerations(bsd, bha, results);

    if (run.Compute[1])
      runGuarded([&] {
        MHyperShared::SetStatusText("Strakes scantling");
        CLocalCriteria::ComputeAllStrakes(bha, results, bsd);
      });
    if (run.Compute[2])
      runGuarded([&] {
        CIniSecondary::ComputeStiffenerScantlings(bsd, bha, results);
        MHyperShared::SetStatusText("Ordinary stiffeners scantling");
        CLocalCriteria::ComputeAllStiffeners(bha, results, bsd, bulbs);
      });
    if (run.Compute[3])
      runGuarded([&] { CLocalCriteria::ComputeRenewal(bha, results, bsd, asBuilt); });
  }

  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
  EnableResults(run);
  host().RefreshAll();
}

void CManagerGeneral::SetBulbFolder(const std::string& folder)
{
  runBulbFolder() = folder;
}

CManagerGeneral::ResultCommandStates CManagerGeneral::ResultCommands(const BhaRunOptions& run)
{
  ResultCommandStates states;
  states.Strakes = run.Compute[1];
  states.Stiffeners = run.Compute[2];
  states.Renewal = run.CalcMode == 1 && run.Compute[3];
  for (int i = 1; i <= 5; ++i)
    states.Ratio = states.Ratio || run.Compute[static_cast<std::size_t>(i)];
  states.Pressed = run.Compute[1] ? 0 : run.Compute[2] ? 1 : -1;
  return states;
}

void CManagerGeneral::EnableResults(const BhaRunOptions& run)
{
  host().EnableResults(run);
}

} // namespace Septrule
