#include "KVB_RuleInputs.h"

#include "ML_Tracklog.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

namespace {
// Full load homogeneous and alternate share one value; then normal and heavy
// ballast, the order of SM_Tech::extLoadingCond_e.
KVB_RuleInputs::PerLoadingCond perLoadingCond(double fullLoad, double normalBallast, double heavyBallast)
{
  KVB_RuleInputs::PerLoadingCond values{};
  values[SM_Tech::lco_FL_H] = fullLoad;
  values[SM_Tech::lco_FL_A] = fullLoad;
  values[SM_Tech::lco_NB] = normalBallast;
  values[SM_Tech::lco_HB] = heavyBallast;
  return values;
}

void warnIfZero(double draught, const char* text)
{
  if (text != nullptr && draught == 0.0)
    ML_Tracklog::GetInstance()->AppendWarning(text, false);
}
} // namespace

void KVB_RuleInputs::requireShipAndSection(const SM_BSD* bsd, const SM_Tech_Section* section)
{
  require(bsd != nullptr && section != nullptr, "Pointer to tech section not initialized in KVB_Manager");
}

KVB_RuleInputs::KVB_RuleInputs(const SM_BSD* bsd, const SM_Tech_Section* section, const DraughtChecks& checks)
{
  requireShipAndSection(bsd, section);
  L = bsd->myL;
  C_B = bsd->myCB;
  V = bsd->myV;
  T_S = bsd->myT_S;
  T_B_HB = bsd->myT_B_HB;
  T_B_NB = bsd->myT_B_NB;
  D_F = bsd->myD_freeboard;
  M_H = bsd->myGrabMass;
  serviceFeature = bsd->myAdditionalServiceFeature;
  T_LC = perLoadingCond(T_S, T_B_NB, T_B_HB);
  GM_given = perLoadingCond(bsd->myGM_FL, bsd->myGM_NB, bsd->myGM_HB);
  k_r_given = perLoadingCond(bsd->myk_r_FL, bsd->myk_r_NB, bsd->myk_r_HB);

  const SM_Tech_SectionProperties& properties = section->getProperties();
  x = properties.myLongLocation;
  B = properties.myBreadth;
  D = properties.myD_mould;
  deckHighestZ = section->deckHighestZ();

  if (checks.negative != nullptr && (T_S < 0.0 || T_B_HB < 0.0 || T_B_NB < 0.0))
    throw TextException(checks.negative);
  warnIfZero(T_S, checks.zeroScantling);
  warnIfZero(T_B_HB, checks.zeroHeavyBallast);
  warnIfZero(T_B_NB, checks.zeroNormalBallast);
}
