#pragma once
// One complete bulk-carrier rule calculation of one section of a ship: the
// results are recreated, the rules' scope is checked, and the rule managers
// run one after another in a fixed order, each step switched by the options.
// Every manager writes straight into the section model's result records.

#include "KVB_CalcOptions.h"

class SM_BSD;
class SM_Tech_Section;
class SM_Tech_Ship;

class KVB_RulesOverallManager
{
public:
  // Throws "Not a valid Ship pointer in KVB_RulesOverallManager" for a null
  // ship. A section index past the ship's list leaves `section` null; the
  // calculation then stops at its first manager.
  KVB_RulesOverallManager(const KVB_CalcOptions& options, SM_Tech_Ship* ship, unsigned int sectionIndex);
  virtual ~KVB_RulesOverallManager();

  KVB_RulesOverallManager(const KVB_RulesOverallManager&) = delete;
  KVB_RulesOverallManager& operator=(const KVB_RulesOverallManager&) = delete;

  // Runs the whole calculation. A failing guarded step is logged as an error
  // and its text thrown again as a TextException; results of the steps done
  // before it stay in the model.
  void Start_Calc();

  SM_Tech_Ship* ship = nullptr;
  unsigned int sectionIndex = 0;
  KVB_CalcOptions options;
  SM_BSD* bsd = nullptr;
  SM_Tech_Section* section = nullptr;

private:
  bool isValid() const { return ship != nullptr; }
  bool localChecksAsked() const;
  bool sectionIsSymmetric() const;
  void runPressureSteps() const;
};
