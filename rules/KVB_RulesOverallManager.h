#pragma once
// One complete bulk-carrier rule calculation of one section of a ship: the
// results are recreated, the rules' scope is checked, and the rule managers
// run one after another in a fixed order, each step switched by the options.
// Every manager writes straight into the section model's result records.

#include "KVB_CalcOptions.h"
#include "SM_Tech_RunSteps.h"

#include "TextException.h"

// The failure of a guarded step, already logged as an error with its text:
// the caller says that the calculation stopped without repeating the cause.
class KVB_LoggedFailure : public TextException
{
public:
  using TextException::TextException;
};

class KVB_RuleInputs;
class SM_BSD;
class SM_Tech_Section;
class SM_Tech_Ship;

class KVB_RulesOverallManager
{
public:
  // Throws "Not a valid Ship pointer in KVB_RulesOverallManager" for a null
  // ship. A section index past the ship's list leaves `section` null; the
  // calculation then stops where it takes its rule inputs, before any manager.
  KVB_RulesOverallManager(const KVB_CalcOptions& options, SM_Tech_Ship* ship, unsigned int sectionIndex);
  virtual ~KVB_RulesOverallManager();

  KVB_RulesOverallManager(const KVB_RulesOverallManager&) = delete;
  KVB_RulesOverallManager& operator=(const KVB_RulesOverallManager&) = delete;

  // Runs the whole calculation. Every step, the building of its managers
  // included, is guarded: a failing step is logged once as an error and its
  // text thrown again as a TextException; results of the steps done before it
  // stay in the model. The rule inputs are taken from the ship data and the
  // section once, after the scope check, their draughts checked there once,
  // and every manager of the run works on them.
  void Start_Calc();

  // Runs one step of the calculation, named `step` (its manager and
  // operation) in the texts of failures that carry no text of their own.
  template <class Work>
  static void guarded(const char* step, Work work)
  {
    try {
      work();
      throwWaitingFault();
    } catch (...) {
      failWith(step);
    }
  }
  // Throws the floating-point fault that a trap inside the maths library left
  // waiting during the step, if any (docs/fp-traps.md).
  static void throwWaitingFault();
  // Inside a handler: the text of the failure being handled (a text
  // exception's own, or one naming the processor fault, the exhausted memory
  // or the unexpected exception and the step), appended once as an error
  // and thrown as a TextException.
  [[noreturn]] static void failWith(const char* step);

  SM_Tech_Ship* ship = nullptr;
  unsigned int sectionIndex = 0;
  KVB_CalcOptions options;
  SM_BSD* bsd = nullptr;
  SM_Tech_Section* section = nullptr;

private:
  bool isValid() const { return ship != nullptr; }
  bool localChecksAsked() const;
  bool sectionIsSymmetric() const;
  void runPressureSteps(const KVB_RuleInputs& inputs) const;
  // Warns once a run that the bulk-carrier rules are applied to a ship
  // whose service notation is not a bulk carrier's.
  void warnUnlessBulkCarrier() const;
  // Records in the section's results that a step ended well.
  void markComputed(SM_Tech_RunSteps::Step step) const;
};
