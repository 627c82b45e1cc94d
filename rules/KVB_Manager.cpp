#include "KVB_Manager.h"

#include "ML_Tracklog.h"
#include "TextException.h"

#include <string>

KVB_Manager::KVB_Manager(SM_BSD* bsd_, SM_Tech_Section* section_) : bsd(bsd_), section(section_)
{
  if (bsd == nullptr || section == nullptr)
    throw TextException("Pointer to tech section not initialized in KVB_Manager");
}

void KVB_Manager::warnZeroDraughts(double T_S, double T_B_HB, double T_B_NB)
{
  warnZeroDraughts(T_S, T_B_HB, T_B_NB, "_Init");
}

void KVB_Manager::warnZeroDraughts(double T_S, double T_B_HB, double T_B_NB, const char* ballastWhere)
{
  const std::string where = ballastWhere;
  if (T_S == 0.0)
    ML_Tracklog::GetInstance()->AppendWarning("Scantling draught found == 0.0 in _Init", false);
  if (T_B_HB == 0.0)
    ML_Tracklog::GetInstance()->AppendWarning(("Heavy Ballast draught found == 0.0 in " + where).c_str(), false);
  if (T_B_NB == 0.0)
    ML_Tracklog::GetInstance()->AppendWarning(("Normal Ballast draught found == 0.0 in " + where).c_str(), false);
}
