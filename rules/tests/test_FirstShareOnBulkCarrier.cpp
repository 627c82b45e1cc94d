// The steps of the rule calculation built so far, run in their order on the
// prepared bulk carrier with every load case and loading condition selected:
// net scantlings, thin-walled sections gross and net, accelerations, dynamic
// pressures after the static ones, the net hull girder stresses and buckling
// checks fill every slot, without a trap.

#include "KVB_AccelerationsManager.h"
#include "KVB_BucklingChecksManager.h"
#include "KVB_CalcOptions.h"
#include "KVB_Corroder.h"
#include "KVB_DynamicPressuresManager.h"
#include "KVB_HullGirderLoadsManager.h"
#include "KVB_NetHullGirderManager.h"
#include "KVB_StaticPressuresManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_GeomYZ.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "TrapScope.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
bool isComputed(double v) { return std::isfinite(v) && std::fabs(v) < 1e30; }
} // namespace

class FirstShareOnBulkCarrier : public PreparedBulkCarrier
{
};

TEST_F(FirstShareOnBulkCarrier, EveryStepFillsEverySlotWithoutATrap)
{
  KVB_CalcOptions everySlot;
  for (auto& row : everySlot.myb_Use_LCA_LCO_I_vct_vct)
    std::fill(row.begin(), row.end(), true);

  TWS_Section gross(KVB_Rules::Section_Gross), net(KVB_Rules::Section_Net);
  std::map<const SM_Tech_Epp*, double> withoutHullGirder;
  {
    TrapScope traps;
    initHullGirderEntries();
    KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads();
    KVB_Corroder(section(), bsd).Corrode();
    TWS_SectionBuilder(&gross, section(), SM_GeomYZ::Pi / 8);
    TWS_SectionBuilder(&net, section(), SM_GeomYZ::Pi / 8);
    gross.Init_Section();
    net.Init_Section();

    runAccelerationsAndPressures();

    // Buckling first without hull girder stresses, to see below that the
    // net hull girder step's stresses reach the check.
    KVB_BucklingChecksManager(&bsd, section(), everySlot).CalcBucklingChecks();
    for (SM_Tech_Panel* panel : section()->getPanelList())
      for (SM_Tech_Epp* epp : panel->getEppList())
        withoutHullGirder[epp] = epp->results()->myratio_sigma_Net_buck;

    KVB_NetHullGirderManager hullGirder(&bsd, section());
    hullGirder.Calc_Tau_Buckling();
    hullGirder.Calc_Torsional_Shear_GeomProp();
    hullGirder.Calc_Sigma_Local();
    hullGirder.Calc_Sigma_Buckling();
    hullGirder.Assign_Tau_To_LongStiff();
    KVB_BucklingChecksManager(&bsd, section(), everySlot).CalcBucklingChecks();
  }

  // Net scantlings: every strake carries a corrosion addition.
  forEachStrake([](SM_Tech_Strake* s) { EXPECT_GT(s->results()->myt_C, 0.0) << "strake " << s->Id(); });

  // The net section is lighter and softer than the gross one.
  EXPECT_LT(net.Get_Area(KVB_Rules::Area_E_Ref_Bend), gross.Get_Area(KVB_Rules::Area_E_Ref_Bend));
  EXPECT_LT(net.Get_y_z_Inertiae(KVB_Rules::Area_E_Ref_Bend).first, gross.Get_y_z_Inertiae(KVB_Rules::Area_E_Ref_Bend).first);

  // Wave pressures and buckling utilisations in every slot of every plate
  // panel; every plate panel is checked, with a reduction factor computed
  // (at most 1, up to the rounding of the transversely framed plates'
  // formula, which is exactly 1 for stocky plates).
  int platePanels = 0;
  forEachEppStrake([&](SM_Tech_Epp* epp, SM_Tech_Strake* strake) {
    ++platePanels;
    forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
      const SM_Tech_LoadResults_P& p = epp->results()->PressureLoadsIntact_yielding_vect(strake, lca, lco);
      EXPECT_TRUE(isComputed(p.myLeft.myPw) && isComputed(p.myRight.myPw)) << "plate panel " << epp->Id();
      const SM_Tech_LoadResults_BuckEpp& b = epp->results()->EppBucklingResults(lca, lco);
      EXPECT_TRUE(isComputed(b.myratio_sigma) && b.myratio_sigma >= 0.0) << "plate panel " << epp->Id() << " slot " << SM_Tech::slot(lca, lco);
      EXPECT_TRUE(b.mykappa_x > 0.0 && b.mykappa_x <= 1.0) << "plate panel " << epp->Id() << " slot " << SM_Tech::slot(lca, lco);
    });
  });
  EXPECT_GT(platePanels, 100);

  // The hull girder stresses load the deck plating in sagging: its
  // buckling utilisation grows over what the local loads alone give.
  int deckPanels = 0;
  for (const auto& [epp, ratio] : withoutHullGirder)
    if (epp->midPoint().Z() > 19.99) {
      ++deckPanels;
      EXPECT_GT(epp->results()->myratio_sigma_Net_buck, ratio + 0.1) << "plate panel " << epp->Id();
    }
  EXPECT_GT(deckPanels, 4);

  // Longitudinals: a beam-column utilisation in every slot.
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    forEachSlot([&](SM_Tech::extLoadCase_e lca, SM_Tech::extLoadingCond_e lco) {
      const SM_Tech_LoadResults_BuckLS& b = s->results()->LSBucklingResults(lca, lco);
      EXPECT_TRUE(isComputed(b.myratio_bend) && b.myratio_bend >= 0.0) << "longitudinal " << s->Id();
    });
  });

  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());
}
