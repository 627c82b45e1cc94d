// The gross hull girder manager on the prepared bulk carrier: which
// requirements govern, which moment pair and shear force are applied, and
// which failures are only warned of.

#include "FO_C.h"
#include "FO_HullGirderStrength.h"
#include "KVB_GrossHullGirderManager.h"
#include "KVB_HullGirderLoadsManager.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_Material.h"
#include "TWS_Section.h"
#include "TestHelpers.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class GrossHullGirderManager : public PreparedBulkCarrier
{
protected:
  void SetUp() override
  {
    PreparedBulkCarrier::SetUp();
    forEachEppStrake([](SM_Tech_Epp* epp, SM_Tech_Strake* strake) { epp->results()->init_HGLoads_yielding(strake); });
    KVB_HullGirderLoadsManager(&bsd, section()).Calc_HullGirderLoads();
  }
  SM_Tech_HullGirderLoadsResults& loads() const { return section()->results()->myHullGirderLoads; }
  SM_Tech_SectionModuliResults& moduli() const { return section()->results()->myModuli; }
  void setMoments(double M_SW_H, double M_WV_H, double M_SW_S, double M_WV_S) const
  {
    loads().myM_SW_H_Design = M_SW_H;
    loads().myM_WV_H_Design = M_WV_H;
    loads().myM_SW_S_Design = M_SW_S;
    loads().myM_WV_S_Design = M_WV_S;
  }
  // The strake with the largest gross bending stress, as stored.
  double largestStrakeStress() const
  {
    double largest = 0.0;
    forEachStrake([&](SM_Tech_Strake* s) {
      const double sigma = s->results()->mysigma_A_Gross_HG_yield;
      if (std::fabs(sigma) > std::fabs(largest))
        largest = sigma;
    });
    return largest;
  }
  void clearStrakeStresses() const
  {
    forEachStrake([](SM_Tech_Strake* s) {
      s->results()->mysigma_A_Gross_HG_yield = 0.0;
      s->results()->mytau_A_Gross_HG_yield = 0.0;
    });
  }
};

TEST_F(GrossHullGirderManager, MinimumModulusAppliesInTheMidshipRegion)
{
  // Small moments: where it applies, the minimum modulus governs.
  setMoments(1e5, 1e5, -1e5, -1e5);
  const double L = bsd.myL;
  const struct
  {
    double r, C_B;
    bool applies;
  } cases[] = {
      {0.5, 0.86, true},  {0.3, 0.86, true},  {0.7, 0.86, true},  {0.29, 0.86, false}, {0.71, 0.86, false},
      {0.4, 0.81, true},  {0.4, 0.8, false},  {0.49, 0.8, true},  {0.51, 0.8, true},   {0.52, 0.8, false},
      {0.48, 0.8, false}, {0.5, 0.8, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.C_B);
    section()->getProperties().myLongLocation = c.r * L;
    bsd.myCB = c.C_B;
    KVB_GrossHullGirderManager m(&bsd, section());
    m.Calc_GeomCheck();
    const double Z_MIN_AD = FO_C(L)() * L * L * 32.26 * (c.C_B + 0.7) * 1e-6 * section()->getProperties().myMatDeck->get_k();
    EXPECT_NEAR(moduli().myZ_R_MIN_AD, Z_MIN_AD, 1e-9);
    const double sigma_D = FO_sigma_1_ALL_Gross(c.r * L, L)(section()->getProperties().myMatDeck->get_k());
    const double required = 2e5 / (sigma_D * 1000.0);
    EXPECT_NEAR(moduli().myZ_R_AD, c.applies ? Z_MIN_AD : required, 1e-9);
    EXPECT_EQ(moduli().myZ_R_AB == moduli().myZ_R_MIN_AB, c.applies);
  }
}

TEST_F(GrossHullGirderManager, FloodedRequirementsOnlyForBcAAndBcB)
{
  const double M_WV_H = loads().myM_WV_H_Design, M_WV_S = loads().myM_WV_S_Design;
  const double sigma_D = 175.0 / section()->getProperties().myMatDeck->get_k();
  // Large flooded moments, the sagging one typed either way.
  for (double typedSagging : {5e6, -5e6}) {
    SM_Tech_SectionCalcParams& params = section()->getCalcParams();
    params.myM_SW_H_F = 6e6;
    params.myM_SW_S_F = typedSagging;
    for (std::int32_t feature : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << typedSagging << " " << feature);
      bsd.myAdditionalServiceFeature = feature;
      KVB_GrossHullGirderManager m(&bsd, section());
      m.Calc_GeomCheck();
      const SM_Tech_SectionModuliResults& z = moduli();
      if (feature == 2) {
        for (double flooded : {z.myZ_R_Deck_Yield_H_F, z.myZ_R_Bottom_Yield_H_F, z.myZ_R_Top_Yield_H_F, z.myZ_R_Deck_Yield_S_F,
                               z.myZ_R_Bottom_Yield_S_F, z.myZ_R_Top_Yield_S_F})
          EXPECT_EQ(flooded, 0.0);
        EXPECT_EQ(z.myZ_R_AD, std::max(z.myZ_R_MIN_AD, std::max(z.myZ_R_Deck_Yield_H_I, z.myZ_R_Deck_Yield_S_I)));
      } else {
        EXPECT_NEAR(z.myZ_R_Deck_Yield_H_F, (6e6 + 0.8 * M_WV_H) / (sigma_D * 1000.0), 1e-9);
        // Sagging adds to the sagging wave moment whatever sign was typed.
        EXPECT_NEAR(z.myZ_R_Top_Yield_S_F, (5e6 - 0.8 * M_WV_S) / (sigma_D * 1000.0), 1e-9);
        EXPECT_EQ(z.myZ_R_AD, z.myZ_R_Deck_Yield_H_F);
        EXPECT_GT(z.myZ_R_AD, z.myZ_R_MIN_AD);
      }
    }
  }
}

TEST_F(GrossHullGirderManager, BendingUsesHoggingUnlessSaggingIsStrictlyLarger)
{
  TrapScope traps;
  KVB_GrossHullGirderManager m(&bsd, section());
  // Stresses follow the sign of the moment pair applied.
  setMoments(1.5e6, 1.5e6, -2.0e6, -1.0e6); // equal sums
  m.Calc_Sigma_Bend_IACS();
  const double equal = largestStrakeStress();
  EXPECT_GT(equal, 0.0);
  clearStrakeStresses();
  setMoments(1.5e6, 1.5e6, -2.0e6, -1.01e6);
  m.Calc_Sigma_Bend_IACS();
  EXPECT_NEAR(largestStrakeStress(), -equal * 3.01 / 3.0, 1e-9 * equal);
  // Permissible stresses of the plateau.
  forEachStrake([](SM_Tech_Strake* s) {
    EXPECT_DOUBLE_EQ(s->results()->mysigma_R_Gross_HG_yield, 175.0 / s->material()->get_k());
  });
  forEachLongStiffener([](SM_Tech_LongStiffener* s) {
    EXPECT_DOUBLE_EQ(s->results()->mysigma_R_Gross_HG_yield, 175.0 / s->material()->get_k());
    EXPECT_NE(s->results()->mysigma_A_Gross_HG_yield, 0.0);
  });
}

TEST_F(GrossHullGirderManager, ZeroStillWaterShearForceTakesThePositiveWaveForce)
{
  TrapScope traps;
  KVB_GrossHullGirderManager m(&bsd, section());
  const double Q_pos = loads().myQ_WV_Pos_Rule;
  loads().myQ_SW_Design = Q_pos; // reference: twice the wave force
  m.Calc_Tau_Shear_IACS();
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
  std::vector<double> reference;
  forEachStrake([&](SM_Tech_Strake* s) { reference.push_back(s->results()->mytau_A_Gross_HG_yield); });
  clearStrakeStresses();
  loads().myQ_SW_Design = 0.0;
  m.Calc_Tau_Shear_IACS();
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Vertical Still Water Shear Force found == 0."});
  std::size_t i = 0;
  forEachStrake([&](SM_Tech_Strake* s) {
    EXPECT_NEAR(s->results()->mytau_A_Gross_HG_yield, 0.5 * reference[i], 1e-9 * reference[i] + 1e-12);
    EXPECT_DOUBLE_EQ(s->results()->mytau_R_Gross_HG_yield, 110.0 / s->material()->get_k());
    ++i;
  });
}

TEST_F(GrossHullGirderManager, LinkWithoutPlatePanel)
{
  KVB_GrossHullGirderManager m(&bsd, section());
  m.coarseSection->Get_LinkList().back().SetPtrEpp(nullptr);
  m.fineSection->Get_LinkList().back().SetPtrEpp(nullptr);
  // Shear: a warning, the links before it keep their stresses.
  m.Calc_Tau_Shear_IACS();
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Pointer to Epp not initialized in Calc_Tau_Shear_IACS"});
  int stressed = 0;
  forEachStrake([&](SM_Tech_Strake* s) { stressed += s->results()->mytau_A_Gross_HG_yield > 0.0; });
  EXPECT_GT(stressed, 0);
  // Bending: a failure.
  EXPECT_EQ(thrownText([&] { m.Calc_Sigma_Bend_IACS(); }), "Pointer to Epp not initialized in Calc_Sigma_Bend_IACS");
}

TEST_F(GrossHullGirderManager, ModulusThatCannotBeFoundKeepsItsCauseNotAnEarlierValue)
{
  // Moulded depth above the deck: no deck modulus. The value of an earlier
  // run is not kept: the modulus reads 0 with its cause for the pages.
  const double D_mould = section()->getProperties().myD_mould;
  section()->getProperties().myD_mould = 25.0;
  moduli().myZ_AD_Gross = 123.0;
  KVB_GrossHullGirderManager m(&bsd, section());
  m.Calc_GeomProp();
  EXPECT_EQ(moduli().myZ_AD_Gross, 0.0);
  EXPECT_EQ(moduli().myZ_AD_GrossCause, "the highest deck lies below the moulded depth; enter the moulded depth or the deck heights");
  EXPECT_EQ(moduli().myZ_AB_GrossCause, "");
  EXPECT_EQ(moduli().myZ_AT_GrossCause, "");
  // Named with the input to mend, in the engineer's words.
  EXPECT_EQ(logged(ML_MSG_WARNING),
            std::vector<std::string>{
                "Modulus at deck not computed: the highest deck lies below the moulded depth; enter the moulded depth or the deck heights"});
  EXPECT_GT(moduli().myZ_AB_Gross, 0.0);
  EXPECT_EQ(moduli().myz_D, 25.0);

  // The moulded depth mended: the next run finds the modulus and drops the
  // cause.
  section()->getProperties().myD_mould = D_mould;
  KVB_GrossHullGirderManager again(&bsd, section());
  again.Calc_GeomProp();
  EXPECT_GT(moduli().myZ_AD_Gross, 0.0);
  EXPECT_EQ(moduli().myZ_AD_GrossCause, "");
}

TEST_F(GrossHullGirderManager, GeometricCheckReportsTheMaterialBeforeTheShipInputs)
{
  // No breadth and a deck material without factor: the permissible stress
  // is found first and refuses the material.
  KVB_RuleInputs noBreadth(&bsd, section(), {});
  noBreadth.B = 0.0;
  KVB_GrossHullGirderManager m(&bsd, section(), &noBreadth);
  moduli().myZ_R_AD = 123.0;
  moduli().myZ_R_MIN_k1 = 456.0;
  SM_Tech_Material* const deck = section()->getProperties().myMatDeck;
  SM_Tech_Material beyondTheRule; // a yield stress whose factor comes out negative
  beyondTheRule.myR_eH = 2000.0;
  section()->getProperties().myMatDeck = &beyondTheRule;
  EXPECT_EQ(thrownText([&] { m.Calc_GeomCheck(); }), "k is found <= 0.0 in sigma_1_ALL calculation");
  // With the material mended the minimum modulus refuses the breadth, and
  // nothing is stored.
  section()->getProperties().myMatDeck = deck;
  EXPECT_EQ(thrownText([&] { m.Calc_GeomCheck(); }), "B   is found <= 0.0 in Z_R_MIN_Gross calculation");
  EXPECT_EQ(moduli().myZ_R_AD, 123.0);
  EXPECT_EQ(moduli().myZ_R_MIN_k1, 456.0);
}

TEST_F(GrossHullGirderManager, RefusesAPositionOutsideTheShip)
{
  section()->getProperties().myLongLocation = 300.0;
  KVB_GrossHullGirderManager m(&bsd, section());
  EXPECT_EQ(thrownText([&] { m.Calc_GeomCheck(); }), "x is found > L in sigma_1_ALL calculation");
  EXPECT_EQ(thrownText([&] { m.Calc_Sigma_Bend_IACS(); }), "x is found > L in sigma_1_ALL calculation");
}
} // namespace
