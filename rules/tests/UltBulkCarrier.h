#pragma once
// The prepared bulk carrier on net scantlings, with a result record on every
// panel for the ultimate-strength zones, as a rule run has it when the
// ultimate-strength model is built; the logger's history starts empty.

#include "KVB_Corroder.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_PanelResults.h"
#include "TrapScope.h"

class UltBulkCarrier : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    for (SM_Tech_Panel* panel : section()->getPanelList())
      panel->setResults(SM::createObj(SM_Tech_PanelResults()));
    {
      TrapScope traps;
      KVB_Corroder(section(), bsd).Corrode();
    }
    ML_Tracklog::GetInstance()->ClearHistory();
  }
};
