#pragma once
// A saved item as the rules application holds it after its import: the ship
// and the section model, kept for the test to read and, when asked, after
// the complete rule calculation the application runs on it. The model's
// registry is emptied before the import and when the object goes.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "KVB_RulesOverallManager.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "TrapScope.h"

#include <string>
#include <vector>

class ImportedSection
{
public:
  // Item n of the database, imported as the application's file-open does.
  ImportedSection(const std::string& database, int n)
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    AsyncExceptionEnabler traps;
    Filter_KE2(database, &myShip).Load(n);
  }
  ~ImportedSection()
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  ImportedSection(const ImportedSection&) = delete;
  ImportedSection& operator=(const ImportedSection&) = delete;

  SM_Tech_Ship& ship() { return myShip; }
  // The one section imported, or null when the import made none.
  SM_Tech_Section* section() const { return SM::SectionSet().size() == 1u ? *SM::SectionSet().begin() : nullptr; }
  // Panel number i of the saved item.
  static SM_Tech_Panel* panel(std::uint32_t i) { return SM::findObj(SM_Tech_Panel(), i); }

  // The application's complete rule run: every step switched on, under the
  // floating-point traps and rounding upwards.
  void calculate()
  {
    TrapScope traps;
    KVB_RulesOverallManager(KVB_CalcOptions(), &myShip, 0).Start_Calc();
  }

  // The texts of one severity logged since the import began, oldest first.
  static std::vector<std::string> logged(ML_MsgType type)
  {
    std::vector<std::string> texts;
    for (const ML_Message& message : ML_Tracklog::GetInstance()->History())
      if (message.type == type)
        texts.push_back(message.text);
    return texts;
  }

private:
  SM_Tech_Ship myShip;
};
