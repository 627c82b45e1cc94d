// The complete rule calculation on both sections of the example database, as
// the rules application runs it: imported and prepared, then calculated
// under the floating-point traps with rounding upwards. The example is a
// ship in service: its hull girder passes every check of the rules, which
// the tests here hold against values worked out by hand.

#include "CompleteRun.h"
#include "ImportTest.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_WeldJoint.h"
#include "TrapScope.h"

#include <algorithm>
#include <cmath>

namespace {
// The ship (basic ship data of the example) and the rules' constants.
constexpr double L = 217.0, B = 32.26, D = 20.0, C_B = 0.86;
constexpr double k_AH36 = 0.72, k_AH32 = 0.78; // material factors of deck and bottom
// Wave coefficient for 90 m <= L <= 300 m: 9.99.
const double C = 10.75 - std::pow((300.0 - L) / 100.0, 1.5);
// Minimum gross modulus in the midship region, m3: 23.68 k, 17.05 at the
// deck; the net one is nine tenths of it, 15.35.
const double Z_min_k1 = C * L * L * B * (C_B + 0.7) * 1e-6;
const double Z_min_Gross = Z_min_k1 * k_AH36;
const double Z_min_Net = 0.9 * Z_min_Gross;
// Permissible hull girder stresses amidships, N/mm2.
constexpr double sigma_Gross = 175.0 / k_AH36, sigma_Net = 190.0 / k_AH36;
// Partial safety factors of the ultimate strength check.
constexpr double gamma_W = 1.2, gamma_R = 1.1;

// A hull girder summed member by member: every strake a straight plate
// between its weld joints (the bilge arcs taken as their chords), every
// longitudinal its profile's area at its centre of gravity.
class GirderSum
{
public:
  void addPlate(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b, double width, double t_mm)
  {
    const double area = width * t_mm * 1e-3;
    const double dz = b.Z() - a.Z();
    add(area, 0.5 * (a.Z() + b.Z()), area * dz * dz / 12.0);
  }
  void addProfile(const SM_GeomYZ_Point& foot, double webAngle, const SM_Tech_Scantling& profile)
  {
    // Web along the Z axis turned by webAngle counter-clockwise.
    const double z = foot.Z() + std::cos(webAngle) * profile.getCG().Z() * 1e-3;
    add(profile.getArea() * 1e-6, z, 0.0);
  }
  double area() const { return myA; }
  double neutralAxis() const { return mySz / myA; }
  double inertia() const { return myIzz - myA * neutralAxis() * neutralAxis(); }
  // Deck modulus: the hatch coaming top (y_T, z_T) counts, reduced by how
  // far inboard it lies, where it is farther from the axis than the deck.
  double deckModulus(double y_T, double z_T) const
  {
    const double n = neutralAxis();
    return inertia() / std::max(D - n, (z_T - n) * (0.9 + 0.2 * y_T / B));
  }

private:
  void add(double area, double z, double own)
  {
    myA += area;
    mySz += area * z;
    myIzz += area * z * z + own;
  }
  double myA = 0.0, mySz = 0.0, myIzz = 0.0;
};

GirderSum sumOf(const SM_Tech_Section& section, bool net)
{
  GirderSum sum;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    for (const SM_Tech_Strake* strake : panel->getStrakeList()) {
      const double t = net ? strake->results()->t_Net_HG(strake->myt_Gross) : strake->myt_Gross;
      sum.addPlate(strake->WJ1()->tie().point(), strake->WJ2()->tie().point(), strake->width(), t);
    }
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* s : group->getLongStiffList()) {
        const SM_Tech_Scantling profile = net ? s->results()->scantling_Net_HG(s->myScantling, s->plateTCYield()) : s->myScantling;
        sum.addProfile(s->tie().point(), s->myAngleFromZ, profile);
      }
  }
  return sum;
}

// Modulus required by a bending moment, m3, at a permissible stress.
double requiredBy(double M, double sigma)
{
  return std::fabs(M) / (sigma * 1000.0);
}

template <class F> void forEachStrake(const SM_Tech_Section& section, F f)
{
  for (const SM_Tech_Panel* panel : section.getPanelList())
    for (const SM_Tech_Strake* strake : panel->getStrakeList())
      f(*panel, *strake);
}

class CompleteRuleRunOnExample : public ImportTest, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
  void SetUp() override
  {
    ImportTest::SetUp();
    import(example(), GetParam());
    ASSERT_EQ(ship.getSectionList().size(), 1u);
    EXPECT_NO_THROW(runCompleteCalculation(ship));
  }

  const SM_Tech_Section& calculated() const { return *ship.getSectionList().front(); }
  const SM_Tech_SectionResults& results() const { return *calculated().results(); }
};

TEST_P(CompleteRuleRunOnExample, RunsWithoutATrapOrAnError)
{
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  EXPECT_TRUE(errors.empty()) << errors.front();
  // The only warning: the section gives no still-water shear force for the
  // flooded condition. The ballast tanks take their highest points from each
  // load case's accelerations, so no pressure on any wall comes out below
  // nothing.
  EXPECT_EQ(logged(ML_MSG_WARNING), std::vector<std::string>{"Flooded Vertical Still Water Shear Force found == 0."});
}

// The member sums of the gross and net sections give the program's section
// properties, and the deck modulus they give meets the rules' requirement
// worked out from the rule formulas.
TEST_P(CompleteRuleRunOnExample, SectionModuliMeetTheRulesRequirements)
{
  const SM_Tech_SectionResults& r = results();
  const SM_Tech_SectionModuliResults& m = r.myModuli;
  const SM_Tech_HullGirderLoadsResults& loads = r.myHullGirderLoads;
  // Coaming top of the starboard side, the highest continuous member.
  const double y_T = 7.73, z_T = 21.6;

  struct Side
  {
    const char* name;
    bool net;
    const SM_Tech_SectionGeomResults& geom;
    double Z_AD;
  };
  for (const Side& side : {Side{"gross", false, r.myGeomGross, m.myZ_AD_Gross}, Side{"net", true, r.myGeomNet, m.myZ_AD_Net}}) {
    SCOPED_TRACE(side.name);
    const GirderSum sum = sumOf(calculated(), side.net);
    EXPECT_NEAR(sum.area(), side.geom.myArea, 1e-3 * side.geom.myArea);
    EXPECT_NEAR(sum.neutralAxis(), side.geom.myCG.Z(), 0.02); // the bilge chords lie 0.27 m above the arcs
    EXPECT_NEAR(sum.inertia(), side.geom.myI_CG_y, 0.005 * side.geom.myI_CG_y);
    EXPECT_NEAR(sum.deckModulus(y_T, z_T), side.Z_AD, 0.005 * side.Z_AD);
  }

  // Net: the minimum modulus governs the required one (the design moments
  // ask 14.5 m3 at most).
  const double hogging = loads.myM_SW_H_Design + loads.myM_WV_H_Design;
  const double sagging = loads.myM_SW_S_Design + loads.myM_WV_S_Design;
  const double byMoment_Net = std::max(requiredBy(hogging, sigma_Net), requiredBy(sagging, sigma_Net));
  EXPECT_LT(byMoment_Net, Z_min_Net);
  EXPECT_NEAR(m.myZ_R_MIN_AD, Z_min_Net, 1e-9 * Z_min_Net);
  EXPECT_NEAR(m.myZ_R_AD, Z_min_Net, 1e-9 * Z_min_Net);
  EXPECT_GE(m.myZ_AD_Net, m.myZ_R_AD);
  EXPECT_GE(sumOf(calculated(), true).deckModulus(y_T, z_T), 1.01 * Z_min_Net);
  EXPECT_GE(m.myZ_AT_Net, m.myZ_R_AT);
  EXPECT_GE(m.myZ_AB_Net, m.myZ_R_AB);
  EXPECT_GE(r.myGeomNet.myI_CG_y, m.myI_R_y);

  // Gross: the record keeps the net requirement; the gross one is the
  // minimum gross modulus (the ship is full, C_B > 0.8), again above what
  // the moments ask at the gross permissible stress.
  const double byMoment_Gross = std::max(requiredBy(hogging, sigma_Gross), requiredBy(sagging, sigma_Gross));
  const double required_Gross = std::max(Z_min_Gross, byMoment_Gross);
  EXPECT_GE(m.myZ_AD_Gross, required_Gross);
  EXPECT_GE(sumOf(calculated(), false).deckModulus(y_T, z_T), 1.01 * required_Gross);
  EXPECT_GE(m.myZ_AB_Gross,
            std::max(Z_min_k1 * k_AH32, std::max(requiredBy(hogging, 175.0 / k_AH32), requiredBy(sagging, 175.0 / k_AH32))));
}

// Every strake and longitudinal within its permissible hull girder bending
// stress, gross and net, every strake within its permissible shear stress,
// and the permissible shear force above the design one.
TEST_P(CompleteRuleRunOnExample, HullGirderStressesArePermissible)
{
  int deckStrakes = 0;
  forEachStrake(calculated(), [&](const SM_Tech_Panel& panel, const SM_Tech_Strake& strake) {
    const SM_Tech_StrakeResults& r = *strake.results();
    SCOPED_TRACE(panel.getName() + " strake of " + std::to_string(strake.myt_Gross) + " mm");
    EXPECT_GT(r.mysigma_R_Net_HG_yield, 0.0);
    EXPECT_LE(std::fabs(r.mysigma_A_Net_HG_yield), r.mysigma_R_Net_HG_yield);
    EXPECT_LE(std::fabs(r.mysigma_A_Gross_HG_yield), r.mysigma_R_Gross_HG_yield);
    EXPECT_LE(r.mytau_A_Net_HG_yield, r.mytau_R_Net_HG_yield);
    EXPECT_LE(r.mytau_A_Gross_HG_yield, r.mytau_R_Gross_HG_yield);
    // Sheer strake, deck and coaming: AH36 with its permissible stresses.
    if (std::min(strake.WJ1()->tie().point().Z(), strake.WJ2()->tie().point().Z()) >= 18.0) {
      ++deckStrakes;
      EXPECT_EQ(strake.material()->myR_eH, 355.0);
      EXPECT_NEAR(r.mysigma_R_Net_HG_yield, sigma_Net, 1e-9);
      EXPECT_NEAR(r.mysigma_R_Gross_HG_yield, sigma_Gross, 1e-9);
    }
  });
  EXPECT_EQ(deckStrakes, 8); // sheer strake, stringer plate, deck, coaming, each side
  for (const SM_Tech_Panel* panel : calculated().getPanelList())
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* s : group->getLongStiffList()) {
        const SM_Tech_LongStiffResults& r = *s->results();
        EXPECT_LE(std::fabs(r.mysigma_A_Net_HG_yield), r.mysigma_R_Net_HG_yield) << panel->getName() << " longitudinal " << s->Id();
        EXPECT_LE(std::fabs(r.mysigma_A_Gross_HG_yield), r.mysigma_R_Gross_HG_yield) << panel->getName() << " longitudinal " << s->Id();
      }

  const SM_Tech_HullGirderLoadsResults& loads = results().myHullGirderLoads;
  EXPECT_GE(loads.myQ_Tot_Perm, std::fabs(loads.myQ_SW_Design) + loads.myQ_WV_Pos_Rule);
  EXPECT_GE(loads.myQ_SW_Pos_Perm, loads.myQ_SW_Design);
}

TEST_P(CompleteRuleRunOnExample, UltimateCapacityExceedsTheDesignMoments)
{
  const SM_Tech_SectionResults& r = results();
  const SM_Tech_SectionUltResults& u = r.myUltimate;
  const SM_Tech_HullGirderLoadsResults& loads = r.myHullGirderLoads;
  // The intact design moments govern: the flooded and the reduced ones take
  // a smaller share of the wave moment and no larger still-water moment.
  EXPECT_NEAR(u.myM_UH_Rules, gamma_R * (loads.myM_SW_H_Design + gamma_W * loads.myM_WV_H_Design), 1.0);
  EXPECT_NEAR(u.myM_US_Rules, gamma_R * (loads.myM_SW_S_Design + gamma_W * loads.myM_WV_S_Design), 1.0);
  EXPECT_GE(u.myM_UH, u.myM_UH_Rules);
  EXPECT_LE(u.myM_US, u.myM_US_Rules);
  // In sagging the deck plating buckles before it yields: the capacity lies
  // below the moment at which the net deck first yields, though not far.
  const double deckYield = r.myModuli.myZ_AD_Net * calculated().getProperties().myMatDeck->myR_eH * 1000.0; // kN.m
  EXPECT_LT(-u.myM_US, deckYield);
  EXPECT_GT(-u.myM_US, 0.6 * deckYield);
  // In hogging the compressed double bottom, stiffer than the deck, stands
  // a larger moment.
  EXPECT_GT(u.myM_UH, -u.myM_US);
}

INSTANTIATE_TEST_SUITE_P(BothSections, CompleteRuleRunOnExample, ::testing::Values(1u, 2u));
} // namespace
