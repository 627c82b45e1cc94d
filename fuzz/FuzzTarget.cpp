/*
 * Sorts what happens to one input into an Outcome. The import runs first, and the calculation only
 * if the import returned normally. Failures arrive on two paths: as exceptions caught around each
 * step, and as flags that noteFault sets, which run clears at the start and reads at the end.
 * These flags and the global model and log state make this code fit for one input at a time per
 * process.
 */
#include "FuzzTarget.h"

#include "Filter_KE2.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"
#include "TrapScope.h"

#include <exception>
#include <typeinfo>

namespace {
// Faults seen by the translator during one input.
bool trapSeen = false;
bool memoryFaultSeen = false;

void noteFault(std::uint32_t code, AsyncFault::Pointers*)
{
  switch (code) {
  case AsyncFault::Code_FltDenormalOperand:
  case AsyncFault::Code_FltDivideByZero:
  case AsyncFault::Code_FltInexactResult:
  case AsyncFault::Code_FltInvalidOperation:
  case AsyncFault::Code_FltOverflow:
  case AsyncFault::Code_FltUnderflow:
    trapSeen = true;
    break;
  default:
    // Any code not listed above counts as a memory fault and makes the input a finding.
    memoryFaultSeen = true;
    break;
  }
  // Returning lets the default translation throw.
}

// The errors the calculation logs, counted as they are posted.
struct ErrorCount
{
  int count = 0;
  std::string last;
};

FuzzTarget::Outcome calculate(SM_Tech_Ship& ship)
{
  ErrorCount errors;
  ML_Tracklog* log = ML_Tracklog::GetInstance();
  log->SetOutputFn([&errors](ML_MsgType type, const char* text) {
    if (type == ML_MSG_ERROR) {
      ++errors.count;
      errors.last = text;
    }
  });
  FuzzTarget::Outcome outcome;
  try {
    TrapScope traps(noteFault);
    KVB_RulesOverallManager(KVB_CalcOptions(), &ship, 0).Start_Calc();
    outcome.stage = FuzzTarget::Stage::Calculated;
  } catch (const TextException& failure) {
    outcome.text = failure.what();
    outcome.stage = FuzzTarget::Stage::Stopped;
    // Only the last logged error counts: after logging "A" and then "B", a thrown "A" is still a
    // finding.
    if (errors.count == 0 || errors.last != outcome.text) {
      outcome.stage = FuzzTarget::Stage::Finding;
      outcome.text = "the calculation stopped without logging its failure: " + outcome.text;
    } else if (outcome.text.rfind("Not enough memory", 0) == 0) {
      outcome.stage = FuzzTarget::Stage::Finding;
      outcome.text = "the calculation ran out of memory: " + outcome.text;
    }
  } catch (...) {
    outcome.stage = FuzzTarget::Stage::Finding;
    outcome.text = FuzzTarget::escaped("the calculation");
  }
  // The callback refers to the local error count, so it has to go before this function returns.
  log->SetOutputFn(nullptr);
  return outcome;
}
} // namespace

namespace FuzzTarget {
// Call it only inside a catch handler: the bare throw ends the process when no exception is being
// handled.
std::string escaped(const char* where)
{
  try {
    throw;
  } catch (const std::exception& e) {
    return std::string(where) + " let " + typeid(e).name() + " escape: " + e.what();
  } catch (...) {
    return std::string(where) + " let an exception that is not a std::exception escape";
  }
}

Outcome run(const std::string& path, std::uint32_t item)
{
  SM::clean();
  ML_Tracklog::ReleaseInstance();
  trapSeen = false;
  memoryFaultSeen = false;

  Outcome outcome;
  {
    SM_Tech_Ship ship;
    bool imported = false;
    try {
      TrapScope traps(noteFault);
      Filter_KE2 filter(path, &ship);
      filter.Load(item);
      imported = true;
    } catch (const TextException& refusal) {
      outcome.text = refusal.what();
      if (outcome.text.find("_a_noMemory") != std::string::npos) {
        outcome.stage = Stage::Finding;
        outcome.text = "the import ran out of memory: " + outcome.text;
      }
    } catch (...) {
      outcome.stage = Stage::Finding;
      outcome.text = FuzzTarget::escaped("the import");
    }
    // Outside the try block, so that a failure of the calculation is not reported as one of the
    // import.
    if (imported)
      outcome = calculate(ship);
    SM::clean();
  }
  ML_Tracklog::ReleaseInstance();

  outcome.trapped = trapSeen;
  // Catches a fault whose exception was swallowed on the way, even when the stage is Calculated;
  // an earlier finding keeps its own text.
  if (memoryFaultSeen && outcome.stage != Stage::Finding) {
    outcome.text = "an access violation was turned into an exception: " + outcome.text;
    outcome.stage = Stage::Finding;
  }
  return outcome;
}
} // namespace FuzzTarget
