#include "KVB_HullGirderUltimateStrengthManager.h"

#include "KVB_Rules.h"
#include "ML_Tracklog.h"
#include "SM_BSD.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "ULT_Section.h"
#include "ULT_SectionBuilder.h"

#include <algorithm>

namespace {
// Ships shorter than this need no ultimate-strength check, m.
constexpr double RequiredFromLength = 150.0;
// Partial safety factors on the wave moment and on the sum.
constexpr double gamma_W = 1.2;
constexpr double gamma_R = 1.1;
// Share of the design wave moment in the flooded and the reduced checks.
constexpr double FloodedWaveFactor = 0.8;
constexpr double ReducedWaveFactor = 0.4;

double combination(double stillWater, double wave, double waveFactor)
{
  return ((wave * waveFactor) * gamma_W + stillWater) * gamma_R;
}
} // namespace

KVB_HullGirderUltimateStrengthManager::KVB_HullGirderUltimateStrengthManager(SM_BSD* bsd_, SM_Tech_Section* section_)
    : bsd(bsd_), section(section_)
{
  ULT_Section_Params params;
  init_Section_Params(params);
  ultSection = new ULT_Section(KVB_Rules::Section_Net, params);
  try {
    ultBuilder = new ULT_SectionBuilder(ultSection, section);
  } catch (...) {
    // The destructor does not run for a constructor that fails.
    delete ultSection;
    ultSection = nullptr;
    throw;
  }
}

KVB_HullGirderUltimateStrengthManager::~KVB_HullGirderUltimateStrengthManager()
{
  delete ultSection;
  ultSection = nullptr;
  delete ultBuilder;
  ultBuilder = nullptr;
}

void KVB_HullGirderUltimateStrengthManager::init_Section_Params(ULT_Section_Params& params) const
{
  // Without a section the builder reports it; the record stays empty.
  if (section == nullptr)
    return;
  const SM_Tech_SectionProperties& properties = section->getProperties();
  params.D_mould = properties.myD_mould * 1000.0;
  // A missing material leaves 0, which the calculation replaces by the
  // values of the highest element.
  if (const SM_Tech_Material* deck = properties.myMatDeck) {
    params.R_eH_Deck = deck->myR_eH;
    params.E_Deck = deck->myE;
  }
  if (const SM_Tech_Material* bottom = properties.myMatBottom) {
    params.R_eH_Bottom = bottom->myR_eH;
    params.E_Bottom = bottom->myE;
  }
  const SM_Tech_SectionResults* results = section->results();
  params.Z_AD = results->myModuli.myZ_AD_Net * 1e9;
  params.Z_AB = results->myModuli.myZ_AB_Net * 1e9;
  params.I_CG_y = results->myGeomNet.myI_CG_y * 1e12;
}

void KVB_HullGirderUltimateStrengthManager::CalcUltimateStrength() const
{
  CalcUltimateCapacity();
  perform_Ultimate_Strength_Check();
}

void KVB_HullGirderUltimateStrengthManager::CalcUltimateCapacity() const
{
  if (bsd->myL < RequiredFromLength)
    ML_Tracklog::GetInstance()->AppendInfo("The Ultimate Strength check is not required for ships lower than 150 meters in length", false);
  ultSection->Calc_Ultimate_Strength();
  section->results()->myUltimate = ultSection->Get_Results();
  ultSection->Store_Results_In_Data_Model();
}

void KVB_HullGirderUltimateStrengthManager::perform_Ultimate_Strength_Check() const
{
  SM_Tech_SectionResults* results = section->results();
  const SM_Tech_HullGirderLoadsResults& loads = results->myHullGirderLoads;
  const SM_Tech_SectionCalcParams& calc = section->getCalcParams();
  // Flooded still-water moments hogging positive and sagging negative, as
  // the design ones, whatever sign the engineer typed.
  const double M_SW_H_F = calc.floodedHoggingMoment();
  const double M_SW_S_F = calc.floodedSaggingMoment();

  SM_Tech_SectionUltResults& ult = results->myUltimate;
  ult.myM_H_Intact = combination(loads.myM_SW_H_Design, loads.myM_WV_H_Design, 1.0);
  ult.myM_S_Intact = combination(loads.myM_SW_S_Design, loads.myM_WV_S_Design, 1.0);
  ult.myM_H_Flooded = combination(M_SW_H_F, loads.myM_WV_H_Design, FloodedWaveFactor);
  ult.myM_S_Flooded = combination(M_SW_S_F, loads.myM_WV_S_Design, FloodedWaveFactor);
  ult.myM_H_P = combination(loads.myM_SW_H_Design, loads.myM_WV_H_Design, ReducedWaveFactor);
  ult.myM_S_P = combination(loads.myM_SW_S_Design, loads.myM_WV_S_Design, ReducedWaveFactor);
  ult.myM_UH_Rules = std::max({ult.myM_H_Intact, ult.myM_H_Flooded, ult.myM_H_P});
  ult.myM_US_Rules = std::min({ult.myM_S_Intact, ult.myM_S_Flooded, ult.myM_S_P});
}
