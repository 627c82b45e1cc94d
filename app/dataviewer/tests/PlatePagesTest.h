#pragma once
// Fixture of the plate panel and strake page tests: the example's first
// section computed, and the records of its plate panels and strakes.
#include "DataViewerTest.h"
#include "NearestRounding.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"

class PlatePagesTest : public DataViewerTest
{
protected:
  static QString fixed(double value, int decimals = 2)
  {
    const NearestRounding nearest;
    return QString::number(value, 'f', decimals);
  }
  static QString red(const QString& text) { return "<FONT COLOR='RED'>" + text + "</FONT>"; }

  std::vector<SM_Tech_Strake*> strakes()
  {
    std::vector<SM_Tech_Strake*> all;
    for (SM_Tech_Panel* panel : section().getPanelList())
      for (SM_Tech_Strake* strake : panel->getStrakeList())
        all.push_back(strake);
    return all;
  }
  std::vector<SM_Tech_Epp*> epps()
  {
    std::vector<SM_Tech_Epp*> all;
    for (SM_Tech_Panel* panel : section().getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        all.push_back(epp);
    return all;
  }
  // The first plate panel that lies on more than one strake, or null.
  SM_Tech_Epp* eppOnTwoStrakes()
  {
    for (SM_Tech_Epp* epp : epps())
      if (epp->strakeList().size() > 1)
        return epp;
    return nullptr;
  }
  static std::string path(const SM_Tech_Object& object) { return ActMan_Uri::toPath(object); }
  static std::string strakeQuery(const SM_Tech_Strake& strake) { return "?strake&eq;" + path(strake); }
};
