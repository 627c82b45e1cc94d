#include "FO_LoadCombination.h"

#include "FO_Common.h"

#include <algorithm>
#include <cmath>

using Lca = SM_Tech::extLoadCase_e;
using FO_LoadCombination::Evaluation;

namespace {
// The draught of the loading condition over the scantling draught, once the
// draught is known not to be negative (T_S > 0 is checked on construction).
double draughtRatio(double T_LC, double T_S, const char* negativeText)
{
  require(!(T_LC < 0.0), negativeText);
  return T_LC / T_S;
}

// The pitch cases' draught term: T_LC / T_S - 0.4 for P1, its opposite for
// P2, 0 for the other load cases.
double pitchTerm(Lca lca, double r)
{
  if (lca == SM_Tech::lca_P1_PortWea || lca == SM_Tech::lca_P1_PortLee)
    return r - 0.4;
  if (lca == SM_Tech::lca_P2_PortWea || lca == SM_Tech::lca_P2_PortLee)
    return 0.4 - r;
  return 0.0;
}
} // namespace

double FO_LoadCombination::f_SW(Lca lca, Evaluation evaluation)
{
  if (evaluation == Evaluation::Hogging)
    return lca == SM_Tech::lca_H1 || lca == SM_Tech::lca_F1 ? 0.0 : 1.0;
  return lca == SM_Tech::lca_H2 || lca == SM_Tech::lca_F2 ? 0.0 : -1.0;
}

double FO_LoadCombination::M_SW_S_Buckling(double M_SW_S, double M_WV_S, double M_SW_Third)
{
  if (M_SW_S != 0.0)
    return M_SW_S;
  return std::max(0.3 * std::fabs(M_WV_S), M_SW_Third);
}

FO_C_QW::FO_C_QW(double T_S) : myT_S(T_S)
{
  require(T_S > 0.0, "T is found <= 0.0 in C_QW calculation");
}

double FO_C_QW::operator()(Lca lca, double T_LC) const
{
  const double r = draughtRatio(T_LC, myT_S, "Alarm: T_LC is found < 0.0 in C_QW calculation");
  switch (lca) {
  case SM_Tech::lca_H1:
  case SM_Tech::lca_F1:
    return 1.0;
  case SM_Tech::lca_H2:
  case SM_Tech::lca_F2:
    return -1.0;
  default:
    return pitchTerm(lca, r);
  }
}

FO_C_WV::FO_C_WV(double T_S) : myT_S(T_S)
{
  require(T_S > 0.0, "T is found <= 0.0 in C_WV calculation");
}

double FO_C_WV::operator()(Lca lca, double T_LC, Evaluation evaluation) const
{
  const double r = draughtRatio(T_LC, myT_S, "Alarm: T_LC is found < 0.0 in C_WV calculation");
  const bool hogging = evaluation == Evaluation::Hogging;
  switch (lca) {
  case SM_Tech::lca_H1:
  case SM_Tech::lca_F1:
    return hogging ? 0.0 : -1.0;
  case SM_Tech::lca_H2:
  case SM_Tech::lca_F2:
    return hogging ? 1.0 : 0.0;
  default:
    return -pitchTerm(lca, r);
  }
}

FO_C_WH::FO_C_WH(double T_S) : myT_S(T_S)
{
  require(T_S > 0.0, "T is found <= 0.0 in C_WH calculation");
}

double FO_C_WH::operator()(Lca lca, double T_LC) const
{
  const double r = draughtRatio(T_LC, myT_S, "Alarm: T_LC is found < 0.0 in C_WH calculation");
  switch (lca) {
  case SM_Tech::lca_R1_PortWea:
  case SM_Tech::lca_R2_PortLee:
    return 1.2 - r;
  case SM_Tech::lca_R1_PortLee:
  case SM_Tech::lca_R2_PortWea:
    return r - 1.2;
  default:
    return 0.0;
  }
}
