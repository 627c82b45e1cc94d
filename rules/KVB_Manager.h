#pragma once
// Base of every rule manager: the basic ship data it reads and the section it
// works on, neither owned, and the rule inputs taken from them. A manager of
// a rule run is handed the run's inputs, built and checked once; a manager
// built on its own builds its own, checking the draughts as it is told.

#include "KVB_RuleInputs.h"

#include <optional>

class SM_BSD;
class SM_Tech_Section;

class KVB_Manager
{
protected:
  // Throws when either pointer is null, before a derived manager does
  // anything. Without `runInputs` the manager builds its own from bsd and
  // section with `ownChecks`; with them it keeps a reference, and they must
  // outlive it.
  KVB_Manager(SM_BSD* bsd, SM_Tech_Section* section, const KVB_RuleInputs* runInputs = nullptr,
              const KVB_RuleInputs::DraughtChecks& ownChecks = {});
  virtual ~KVB_Manager() = default;

public:
  // A copy would refer to the inputs of the manager it was copied from.
  KVB_Manager(const KVB_Manager&) = delete;
  KVB_Manager& operator=(const KVB_Manager&) = delete;

  const KVB_RuleInputs& inputs() const { return *myInputs; }

  SM_BSD* bsd = nullptr;
  SM_Tech_Section* section = nullptr;

private:
  std::optional<KVB_RuleInputs> myOwnInputs;
  const KVB_RuleInputs* myInputs = nullptr;
};
