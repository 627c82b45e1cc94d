// The plate and stiffener result records as registered kinds: created as
// copies of a prototype, found by id, listed, destroyed; copies never carry
// an id and assignment keeps the target's.

#include "CleanRegistry.h"
#include "FailureText.h"
#include "SM.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_PanelResults.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// The registry's set of each kind.
const std::set<SM_Tech_EppResults*>& setOf(const SM_Tech_EppResults&)
{
  return SM::EppResultsSet();
}
const std::set<SM_Tech_StrakeResults*>& setOf(const SM_Tech_StrakeResults&)
{
  return SM::StrakeResultsSet();
}
const std::set<SM_Tech_PanelResults*>& setOf(const SM_Tech_PanelResults&)
{
  return SM::PanelResultsSet();
}
const std::set<SM_Tech_LongStiffResults*>& setOf(const SM_Tech_LongStiffResults&)
{
  return SM::LongStiffResultsSet();
}
const std::set<SM_Tech_TransvSpanResults*>& setOf(const SM_Tech_TransvSpanResults&)
{
  return SM::TransvSpanResultsSet();
}
const std::set<SM_Tech_TransvStiffResults*>& setOf(const SM_Tech_TransvStiffResults&)
{
  return SM::TransvStiffResultsSet();
}

template <class T> class ResultRecordKind : public CleanRegistry
{
};

using Kinds = ::testing::Types<SM_Tech_EppResults, SM_Tech_StrakeResults, SM_Tech_PanelResults, SM_Tech_LongStiffResults,
                               SM_Tech_TransvSpanResults, SM_Tech_TransvStiffResults>;
TYPED_TEST_SUITE(ResultRecordKind, Kinds);

TYPED_TEST(ResultRecordKind, IsRegisteredFoundListedAndDestroyed)
{
  const TypeParam prototype;
  TypeParam* first = SM::createObj(prototype);
  TypeParam* given = SM::createObj(prototype, 40);
  EXPECT_EQ(first->Id(), 1u);
  EXPECT_EQ(given->Id(), 40u);
  EXPECT_TRUE(first->isValid());
  EXPECT_FALSE(prototype.isValid());
  EXPECT_EQ(SM::findObj(prototype, 40), given);
  EXPECT_EQ(setOf(prototype).size(), 2u);
  EXPECT_EQ(failureText([&] { SM::findObj(prototype, 0); }),
            std::string("Object not found in SM_Factory::findObjById (class ") + TypeParam::ClassName + ", id = 0)");

  SM::destroyObj(first);
  EXPECT_EQ(setOf(prototype).size(), 1u);
  EXPECT_EQ(setOf(prototype).count(given), 1u);
  // Result records are not technical objects of the generic look-up.
  EXPECT_EQ(SM::genericFindObject((std::string("class ") + TypeParam::ClassName).c_str(), 40), nullptr);
}

TYPED_TEST(ResultRecordKind, CopiesNeverCarryTheIdAndAssignmentKeepsTheTargets)
{
  TypeParam* registered = SM::createObj(TypeParam());
  const TypeParam copy(*registered);
  EXPECT_EQ(copy.Id(), 0u);
  TypeParam* other = SM::createObj(TypeParam());
  *other = *registered;
  EXPECT_EQ(other->Id(), 2u);
  EXPECT_EQ(registered->Id(), 1u);
}

TEST(SM_Tech_TransvStiffResults, NewRecordHoldsNothing)
{
  const SM_Tech_TransvStiffResults r;
  EXPECT_EQ(r.myt_web_R_Net_min, 0.0);
  EXPECT_EQ(r.mypSpan_w_A_Net_Local, nullptr);
  EXPECT_EQ(r.mypSpan_Ash_A_Net_Local, nullptr);
  EXPECT_EQ(r.mypSpan_t_Web_Net_Local, nullptr);
}
} // namespace
