// Reference results of both sections of the example database: the complete
// rule calculation, run as the rules application runs it, must give the
// figures of the table below, each within its stated relative tolerance.
// docs/reference-results.md says where every figure comes from, how it was
// checked by hand, why its tolerance is what it is, and what to check before
// a figure is changed.
//
// Set VH_REFERENCE_PRINT=1 to have every figure printed as calculated, in
// the table's form.

#include "CompleteRun.h"
#include "ImportTest.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {
// Relative tolerances (docs/reference-results.md, "Tolerances").
constexpr double Exact = 1e-9;    // closed rule formulas and rounded values
constexpr double Summed = 1e-6;   // sums over the section, stresses, pressures
constexpr double Iterated = 1e-5; // ultimate moments: neutral axis searched per step

// The members of the table, found by where they lie (the starboard members
// of both items are the same).
class Calculated
{
public:
  explicit Calculated(const SM_Tech_Section& section) : mySection(section) {}

  const SM_Tech_SectionResults& section() const { return *mySection.results(); }

  // The strake between the two points (y, z), in either order.
  const SM_Tech_StrakeResults& strake(double y1, double z1, double y2, double z2) const
  {
    const SM_GeomYZ_Point a(y1, z1), b(y2, z2);
    for (const SM_Tech_Panel* panel : mySection.getPanelList())
      for (const SM_Tech_Strake* strake : panel->getStrakeList()) {
        const SM_GeomYZ_Point p = strake->WJ1()->tie().point(), q = strake->WJ2()->tie().point();
        if ((p.isCoincident(a) && q.isCoincident(b)) || (p.isCoincident(b) && q.isCoincident(a)))
          return *strake->results();
      }
    throw std::runtime_error("no strake from (" + std::to_string(y1) + ", " + std::to_string(z1) + ")");
  }

  // The longitudinal standing at (y, z).
  const SM_Tech_LongStiffResults& longitudinal(double y, double z) const
  {
    const SM_GeomYZ_Point at(y, z);
    for (const SM_Tech_Panel* panel : mySection.getPanelList())
      for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
        for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
          if (stiffener->tie().point().isCoincident(at))
            return *stiffener->results();
    throw std::runtime_error("no longitudinal at (" + std::to_string(y) + ", " + std::to_string(z) + ")");
  }

  // The span of the starboard side frame (the frame between the hopper and
  // the topside tank).
  const SM_Tech_TransvSpanResults& sideFrame() const
  {
    const SM_GeomYZ_Point low(16.13, 7.3), high(16.13, 14.96);
    for (const SM_Tech_Panel* panel : mySection.getPanelList())
      for (const SM_Tech_TransvStiffener* frame : panel->getTransvStiffList())
        for (const SM_Tech_TransvSpan* span : frame->spanList())
          if (span->startPoint().isCoincident(low) && span->endPoint().isCoincident(high))
            return *span->results();
    throw std::runtime_error("no starboard side frame");
  }

private:
  const SM_Tech_Section& mySection;
};

// Members of the table, by place: bottom strake from y 0.9 to 7.5 m, the
// side shell strake of the hold from z 7.3 to 14.96 m, the inner bottom
// strake from y 5 to 10.63 m, the deck strake from y 13.2 to 7.73 m, the
// bottom longitudinal at y 6.72 m and the deck longitudinal at y 12.77 m.
const SM_Tech_StrakeResults& bottomPlate(const Calculated& c)
{
  return c.strake(0.9, 0.0, 7.5, 0.0);
}
const SM_Tech_StrakeResults& sidePlate(const Calculated& c)
{
  return c.strake(16.13, 7.3, 16.13, 14.96);
}
const SM_Tech_StrakeResults& innerBottomPlate(const Calculated& c)
{
  return c.strake(5.0, 1.8, 10.63, 1.8);
}
const SM_Tech_StrakeResults& deckPlate(const Calculated& c)
{
  return c.strake(13.2, 20.0, 7.73, 20.0);
}
const SM_Tech_LongStiffResults& bottomLongitudinal(const Calculated& c)
{
  return c.longitudinal(6.72, 0.0);
}
const SM_Tech_LongStiffResults& deckLongitudinal(const Calculated& c)
{
  return c.longitudinal(12.77, 20.0);
}

struct Reference
{
  const char* quantity;
  double (*calculated)(const Calculated&);
  double item1;     // "Midship section fr. 129, hold No.5", the full section
  double item2;     // "Frame 129, hold No.5", the half section
  double tolerance; // relative
};

// clang-format off
const Reference references[] = {
    // Hull girder, gross and net scantlings.
    {"gross area, m2", [](const Calculated& c) { return c.section().myGeomGross.myArea; }, 3.32941695228, 3.28261695228, Summed},
    {"gross neutral axis above base line, m", [](const Calculated& c) { return c.section().myGeomGross.myCG.Z(); }, 8.48617050845, 8.59415664559, Summed},
    {"gross moment of inertia I_y, m4", [](const Calculated& c) { return c.section().myGeomGross.myI_CG_y; }, 221.089650426, 218.335403954, Summed},
    {"gross section modulus at the bottom, m3", [](const Calculated& c) { return c.section().myModuli.myZ_AB_Gross; }, 26.0529352086, 25.4050994132, Summed},
    {"gross section modulus at the deck, m3", [](const Calculated& c) { return c.section().myModuli.myZ_AD_Gross; }, 17.7854870374, 17.7097539356, Summed},
    {"net area, m2", [](const Calculated& c) { return c.section().myGeomNet.myArea; }, 2.95770894852, 2.91630894852, Summed},
    {"net neutral axis above base line, m", [](const Calculated& c) { return c.section().myGeomNet.myCG.Z(); }, 8.50299964222, 8.61078146962, Summed},
    {"net moment of inertia I_y, m4", [](const Calculated& c) { return c.section().myGeomNet.myI_CG_y; }, 197.946630475, 195.50349067, Summed},
    {"net section modulus at the bottom, m3", [](const Calculated& c) { return c.section().myModuli.myZ_AB_Net; }, 23.2796235216, 22.7045003244, Summed},
    {"net section modulus at the deck, m3", [](const Calculated& c) { return c.section().myModuli.myZ_AD_Net; }, 15.9442155153, 15.8780942156, Summed},
    // Permissible hull-girder stresses, N/mm2.
    {"permissible gross bending stress, deck (AH36)", [](const Calculated& c) { return deckPlate(c).mysigma_R_Gross_HG_yield; }, 243.055555556, 243.055555556, Exact},
    {"permissible gross bending stress, bottom (AH32)", [](const Calculated& c) { return bottomPlate(c).mysigma_R_Gross_HG_yield; }, 224.358974359, 224.358974359, Exact},
    {"permissible net bending stress, deck (AH36)", [](const Calculated& c) { return deckPlate(c).mysigma_R_Net_HG_yield; }, 263.888888889, 263.888888889, Exact},
    {"permissible net bending stress, bottom (AH32)", [](const Calculated& c) { return bottomPlate(c).mysigma_R_Net_HG_yield; }, 243.58974359, 243.58974359, Exact},
    {"permissible net shear stress, side shell (AH32)", [](const Calculated& c) { return sidePlate(c).mytau_R_Net_HG_yield; }, 153.846153846, 153.846153846, Exact},
    // Rule requirements of the hull girder and its loads.
    {"rule net modulus at the deck, m3", [](const Calculated& c) { return c.section().myModuli.myZ_R_AD; }, 15.3467199101, 15.3467199101, Exact},
    {"rule net modulus at the bottom, m3", [](const Calculated& c) { return c.section().myModuli.myZ_R_AB; }, 16.6256132359, 16.6256132359, Exact},
    {"rule net moment of inertia, m4", [](const Calculated& c) { return c.section().myModuli.myI_R_y; }, 138.759925853, 138.759925853, Exact},
    {"net deck modulus the intact hogging moments ask, m3", [](const Calculated& c) { return c.section().myModuli.myZ_R_Deck_Yield_H_I; }, 14.5162019542, 14.5162019542, Exact},
    {"design vertical wave moment, hogging, kN.m", [](const Calculated& c) { return c.section().myHullGirderLoads.myM_WV_H_Design; }, 2480664.40458, 2480664.40458, Exact},
    {"design vertical wave moment, sagging, kN.m", [](const Calculated& c) { return c.section().myHullGirderLoads.myM_WV_S_Design; }, -2605153.07115, -2605153.07115, Exact},
    {"rule vertical wave shear force, kN", [](const Calculated& c) { return c.section().myHullGirderLoads.myQ_WV_Pos_Rule; }, 22919.2352301, 22919.2352301, Exact},
    {"permissible total vertical shear force, kN", [](const Calculated& c) { return c.section().myHullGirderLoads.myQ_Tot_Perm; }, 80713.2305248, 80696.609491, Summed},
    // Plating: corrosion addition, net requirements, mm.
    {"bottom plate: corrosion addition", [](const Calculated& c) { return bottomPlate(c).myt_C; }, 3, 3, Exact},
    {"bottom plate: net thickness local loads ask", [](const Calculated& c) { return bottomPlate(c).myt_R_Net_local_yielding; }, 12.582755181, 12.6378506465, Summed},
    {"bottom plate: minimum net thickness", [](const Calculated& c) { return bottomPlate(c).myt_R_Net_min; }, 12.01, 12.01, Exact},
    {"bottom plate: required gross thickness", [](const Calculated& c) { return bottomPlate(c).t_R_Gross(); }, 15.5, 15.5, Exact},
    {"side shell plate: corrosion addition", [](const Calculated& c) { return sidePlate(c).myt_C; }, 4, 4, Exact},
    {"side shell plate: net thickness local loads ask", [](const Calculated& c) { return sidePlate(c).myt_R_Net_local_yielding; }, 11.2111082913, 11.2111082913, Summed},
    {"side shell plate: required gross thickness", [](const Calculated& c) { return sidePlate(c).t_R_Gross(); }, 16.5, 16.5, Exact},
    {"inner bottom plate: corrosion addition", [](const Calculated& c) { return innerBottomPlate(c).myt_C; }, 5.5, 5.5, Exact},
    {"inner bottom plate: net thickness local loads ask", [](const Calculated& c) { return innerBottomPlate(c).myt_R_Net_local_yielding; }, 16.4075203829, 16.4674330795, Summed},
    {"inner bottom plate: net thickness the grab asks", [](const Calculated& c) { return innerBottomPlate(c).myt_R_Net_GRAB; }, 15.8651073744, 15.8651073744, Exact},
    {"inner bottom plate: required gross thickness", [](const Calculated& c) { return innerBottomPlate(c).t_R_Gross(); }, 22, 22, Exact},
    // Stiffeners: required net moduli, cm3 as mm3.
    {"bottom longitudinal: required net modulus, mm3", [](const Calculated& c) { return bottomLongitudinal(c).myw_R_Net_Local_yield; }, 425272.649644, 434266.353593, Summed},
    {"deck longitudinal: required net modulus, mm3", [](const Calculated& c) { return deckLongitudinal(c).myw_R_Net_Local_yield; }, 146983.05059, 147539.395977, Summed},
    {"side frame: corrosion addition, mm", [](const Calculated& c) { return c.sideFrame().myt_C; }, 4.5, 4.5, Exact},
    {"side frame: required net modulus, mm3", [](const Calculated& c) { return c.sideFrame().myw_R_Net_Local_yield; }, 1453211.27585, 1453211.27585, Summed},
    // Buckling utilisations (largest over the load cases).
    {"bottom plate: combined buckling utilisation", [](const Calculated& c) { return bottomPlate(c).myratio_combined_Net_buck; }, 0.621252021372, 0.642195094083, Summed},
    {"inner bottom plate: combined buckling utilisation", [](const Calculated& c) { return innerBottomPlate(c).myratio_combined_Net_buck; }, 0.5654004115, 0.585362704835, Summed},
    {"deck plate: combined buckling utilisation", [](const Calculated& c) { return deckPlate(c).myratio_combined_Net_buck; }, 0.589112577787, 0.591888320695, Summed},
    {"bottom longitudinal: bending buckling utilisation", [](const Calculated& c) { return bottomLongitudinal(c).myratio_bend_Net_buck; }, 0.585817330929, 0.599328279101, Summed},
    {"deck longitudinal: bending buckling utilisation", [](const Calculated& c) { return deckLongitudinal(c).myratio_bend_Net_buck; }, 0.768490611046, 0.770528962348, Summed},
    {"side frame: bending buckling utilisation", [](const Calculated& c) { return c.sideFrame().myratio_bend_Net_buck; }, 1.30356115485, 1.28328529819, Summed},
    // Ultimate strength, kN.m.
    {"ultimate hogging moment", [](const Calculated& c) { return c.section().myUltimate.myM_UH; }, 6686037.32892, 6519302.96485, Iterated},
    {"ultimate sagging moment", [](const Calculated& c) { return c.section().myUltimate.myM_US; }, -5355806.27373, -5346183.26696, Iterated},
    {"hogging moment the rules ask the section to stand", [](const Calculated& c) { return c.section().myUltimate.myM_UH_Rules; }, 4759477.01405, 4759477.01405, Exact},
    {"sagging moment the rules ask the section to stand", [](const Calculated& c) { return c.section().myUltimate.myM_US_Rules; }, -4736802.05392, -4736802.05392, Exact},
};
// clang-format on

class ExampleReferenceResults : public ImportTest, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
  // Imported, prepared and calculated as the rules application does: under
  // the floating-point traps, rounding upwards.
  void SetUp() override
  {
    ImportTest::SetUp();
    import(example(), GetParam());
    ASSERT_EQ(ship.getSectionList().size(), 1u);
    ASSERT_NO_THROW(runCompleteCalculation(ship));
  }
};

TEST_P(ExampleReferenceResults, MatchTheReferenceTable)
{
  const Calculated calculated(*ship.getSectionList().front());
  const bool print = std::getenv("VH_REFERENCE_PRINT") != nullptr;
  for (const Reference& row : references) {
    const double expected = GetParam() == 1u ? row.item1 : row.item2;
    double actual = 0.0;
    try {
      actual = row.calculated(calculated);
    } catch (const std::exception& e) {
      ADD_FAILURE() << row.quantity << ": " << e.what();
      continue;
    }
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.12g", actual);
    if (print)
      std::printf("item %u | %s | %s\n", GetParam(), row.quantity, figure);
    EXPECT_NEAR(actual, expected, row.tolerance * std::fabs(expected))
        << row.quantity << " of item " << GetParam() << ": calculated " << figure << ", relative difference "
        << (actual - expected) / expected;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSections, ExampleReferenceResults, ::testing::Values(1u, 2u));
} // namespace
