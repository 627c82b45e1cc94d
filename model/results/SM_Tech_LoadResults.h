#pragma once
// Root of the value records that a member's result record holds per load case
// and loading condition. Never registered: a record made by a default or copy
// constructor has id 0, and assignment keeps the target's id.

#include "SM_Tech_Object.h"

class SM_Tech_LoadResults : public SM_Tech_Object
{
public:
  SM_Tech_LoadResults() = default;
  SM_Tech_LoadResults(const SM_Tech_LoadResults&) = default;
  SM_Tech_LoadResults& operator=(const SM_Tech_LoadResults&) = default;
  ~SM_Tech_LoadResults() override = default;
};
