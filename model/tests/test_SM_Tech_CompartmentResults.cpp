// Compartment results: slot layout, defaults, accelerations in the heeled ship,
// copies and registration.

#include "CleanRegistry.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech.h"
#include "SM_Tech_CompartmentResults.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

TEST(SM_Tech_CompartmentResults, NewRecordIsZeroInTheSlotsAndNotComputedElsewhere)
{
  SM_Tech_CompartmentResults r;
  EXPECT_EQ(r.Id(), 0u);
  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca) {
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      for (SM_Tech_CompartmentAccelResults* a : {&r.AccelResults_yield_vect(Lca(lca), Lco(lco)), &r.AccelResults_fat_vect(Lca(lca), Lco(lco))}) {
        for (double v : {a->a_pitch_x, a->a_pitch_z, a->a_roll_y, a->a_roll_z, a->a_x, a->a_y, a->a_z, a->x_B, a->y_B, a->z_B})
          EXPECT_EQ(v, 0.0);
      }
    }
  }
  for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco)
    EXPECT_EQ(r.z_PS_0_vect(Lco(lco)), -1e38);
  EXPECT_EQ(r.percentFilled_H, -1e38);
  EXPECT_EQ(r.percentFilled_A, -1e38);
  EXPECT_EQ(r.B_H, -1e38);
  EXPECT_EQ(r.b_IB, -1e38);
}

TEST(SM_Tech_CompartmentResults, SlotIsLoadCaseTimesFourPlusLoadingCondition)
{
  SM_Tech_CompartmentResults r;
  SM_Tech_CompartmentAccelResults* first = &r.AccelResults_fat_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H);
  EXPECT_EQ(&r.AccelResults_fat_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A), first + 9);
  EXPECT_EQ(&r.AccelResults_fat_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB), first + 47);
  EXPECT_EQ(&r.AccelResults_yield_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB), &r.AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H) + 47);
  EXPECT_EQ(&r.z_PS_0_vect(SM_Tech::lco_HB), &r.z_PS_0_vect(SM_Tech::lco_FL_H) + 3);

  // Writing slot (F1, full load alternate) of the fatigue vector touches
  // nothing else, in either vector.
  r.AccelResults_fat_vect(SM_Tech::lca_F1, SM_Tech::lco_FL_A).a_z = 4.5;
  for (int lca = 0; lca < SM_Tech::nbLoadCases; ++lca) {
    for (int lco = 0; lco < SM_Tech::nbLoadingConds; ++lco) {
      const bool written = lca == SM_Tech::lca_F1 && lco == SM_Tech::lco_FL_A;
      EXPECT_EQ(r.AccelResults_fat_vect(Lca(lca), Lco(lco)).a_z, written ? 4.5 : 0.0) << lca << " " << lco;
      EXPECT_EQ(r.AccelResults_yield_vect(Lca(lca), Lco(lco)).a_z, 0.0) << lca << " " << lco;
    }
  }
  r.z_PS_0_vect(SM_Tech::lco_NB) = 12.0;
  EXPECT_EQ(r.z_PS_0_vect(SM_Tech::lco_NB), 12.0);
  EXPECT_EQ(r.z_PS_0_vect(SM_Tech::lco_FL_A), -1e38);
  EXPECT_EQ(r.z_PS_0_vect(SM_Tech::lco_HB), -1e38);
}

TEST(SM_Tech_CompartmentAccelResults, VerticalAccelerationInTheHeeledShip)
{
  SM_Tech_CompartmentAccelResults a;
  a.a_z = 1.0;
  EXPECT_DOUBLE_EQ(a.global_vertical_accel(0.0), 1.0 - SM_Tech::my_g);
  EXPECT_NEAR(a.global_vertical_accel(90.0), 1.0, 1e-9);
  EXPECT_NE(a.global_vertical_accel(90.0), 1.0); // cos of the model's 90 degrees is not exactly 0
  EXPECT_NEAR(a.global_vertical_accel(60.0), 1.0 - SM_Tech::my_g * 0.5, 1e-9);
}

TEST(SM_Tech_CompartmentAccelResults, TransverseAccelerationAngle)
{
  SM_Tech_CompartmentAccelResults a;
  // Gravity alone points straight down.
  EXPECT_NEAR(a.global_accelAngleTransv(0.0), -SM_GeomYZ::Pi / 2.0, 1e-12);
  // No vertical component left: the angle follows -a_y alone.
  a.a_y = -2.0;
  a.a_z = SM_Tech::my_g;
  EXPECT_EQ(a.global_accelAngleTransv(0.0), 0.0);
  a.a_y = 2.0;
  a.a_z = SM_Tech::my_g + 2.0;
  EXPECT_DOUBLE_EQ(a.global_accelAngleTransv(0.0), 3.0 * std::atan(1.0));
}

TEST(SM_Tech_CompartmentAccelResults, CopyHasIdZeroAndAssignmentKeepsTheTargetsId)
{
  SM_Tech_CompartmentAccelResults source;
  source.setId(6);
  source.a_pitch_x = 1.0;
  source.a_roll_z = 2.0;
  source.z_B = 3.0;
  const SM_Tech_CompartmentAccelResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.a_pitch_x, 1.0);
  EXPECT_EQ(copy.a_roll_z, 2.0);
  EXPECT_EQ(copy.z_B, 3.0);
  SM_Tech_CompartmentAccelResults target;
  target.setId(2);
  target = source;
  EXPECT_EQ(target.Id(), 2u);
  EXPECT_EQ(target.z_B, 3.0);
}

TEST(SM_Tech_CompartmentResults, CopiesAreIndependentAndNeverCarryTheId)
{
  SM_Tech_CompartmentResults source;
  source.setId(5);
  source.AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).a_x = 1.5;
  source.AccelResults_fat_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_NB).y_B = -3.0;
  source.z_PS_0_vect(SM_Tech::lco_HB) = 8.0;
  source.percentFilled_H = 80.0;
  source.percentFilled_A = 95.0;
  source.B_H = 24.0;
  source.b_IB = 16.0;

  SM_Tech_CompartmentResults copy(source);
  EXPECT_EQ(copy.Id(), 0u);
  EXPECT_EQ(copy.AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).a_x, 1.5);
  EXPECT_EQ(copy.AccelResults_fat_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_NB).y_B, -3.0);
  EXPECT_EQ(copy.z_PS_0_vect(SM_Tech::lco_HB), 8.0);
  EXPECT_EQ(copy.percentFilled_H, 80.0);
  EXPECT_EQ(copy.percentFilled_A, 95.0);
  EXPECT_EQ(copy.B_H, 24.0);
  EXPECT_EQ(copy.b_IB, 16.0);

  copy.AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).a_x = 9.0;
  copy.z_PS_0_vect(SM_Tech::lco_HB) = 1.0;
  EXPECT_EQ(source.AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_FL_H).a_x, 1.5);
  EXPECT_EQ(source.z_PS_0_vect(SM_Tech::lco_HB), 8.0);

  // Assignment keeps the target's id and the references it handed out.
  SM_Tech_CompartmentResults target;
  target.setId(11);
  SM_Tech_CompartmentAccelResults& held = target.AccelResults_fat_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_NB);
  target = source;
  EXPECT_EQ(target.Id(), 11u);
  EXPECT_EQ(&held, &target.AccelResults_fat_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_NB));
  EXPECT_EQ(held.y_B, -3.0);
  EXPECT_EQ(target.b_IB, 16.0);
  target = target;
  EXPECT_EQ(target.Id(), 11u);
  EXPECT_EQ(held.y_B, -3.0);
}

using CompartmentResultsRegistry = CleanRegistry;

TEST_F(CompartmentResultsRegistry, RegistersCopiesOfThePrototype)
{
  SM_Tech_CompartmentResults prototype;
  prototype.B_H = 30.0;
  SM_Tech_CompartmentResults* first = SM::createObj(prototype, 0);
  SM_Tech_CompartmentResults* second = SM::createObj(prototype, 0);
  EXPECT_EQ(first->Id(), 1u);
  EXPECT_EQ(second->Id(), 2u);
  EXPECT_TRUE(first->isValid());
  EXPECT_EQ(first->B_H, 30.0);
  EXPECT_EQ(prototype.Id(), 0u);
  EXPECT_EQ(SM::findObj(prototype, 2), second);
  EXPECT_EQ(SM::CompartmentResultsSet().size(), 2u);
  try {
    SM::findObj(prototype, 3);
    FAIL() << "no exception";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Object not found in SM_Factory::findObjById (class SM_Tech_CompartmentResults, id = 3)");
  }
  // Result kinds are not found by class name.
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_CompartmentResults", 1), nullptr);
  SM::destroyObj(first);
  EXPECT_EQ(SM::CompartmentResultsSet().size(), 1u);
}
} // namespace
