// The hull girder manager base owns its thin-walled models: it refuses a
// missing ship data or section, and whatever models exist go with it, also
// when the derived constructor fails half-way (the sanitizer build checks
// leaks).

#include "KVB_HullGirderManager.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "TWS_Section.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
class SomeHullGirderManager : public KVB_HullGirderManager
{
public:
  // Builds the models the flags ask for, then fails when told to.
  SomeHullGirderManager(SM_BSD* b, SM_Tech_Section* s, bool coarse, bool fine, bool fail) : KVB_HullGirderManager(b, s)
  {
    if (coarse)
      coarseSection = std::make_unique<TWS_Section>(KVB_Rules::Section_Gross);
    if (fail)
      throw TextException("derived constructor failed");
    if (fine)
      fineSection = std::make_unique<TWS_Section>(KVB_Rules::Section_Net);
  }
};

TEST(KVB_HullGirderManager, StartsWithoutModelsAndRefusesMissingPointers)
{
  SM_BSD bsd;
  SM_Tech_Section section;
  SomeHullGirderManager m(&bsd, &section, false, false, false);
  EXPECT_EQ(m.coarseBuilder, nullptr);
  EXPECT_EQ(m.coarseSection, nullptr);
  EXPECT_EQ(m.fineBuilder, nullptr);
  EXPECT_EQ(m.fineSection, nullptr);
  EXPECT_EQ(thrownText([&] { SomeHullGirderManager n(nullptr, &section, true, true, false); }),
            "Pointer to tech section not initialized in KVB_Manager");
}

TEST(KVB_HullGirderManager, DeletesTheModelsThatExist)
{
  SM_BSD bsd;
  SM_Tech_Section section;
  {
    SomeHullGirderManager both(&bsd, &section, true, true, false);
    EXPECT_NE(both.coarseSection, nullptr);
    EXPECT_NE(both.fineSection, nullptr);
  }
  // Failing after the coarse model: the exception reaches the caller and the
  // coarse model is deleted by the base.
  EXPECT_EQ(thrownText([&] { SomeHullGirderManager half(&bsd, &section, true, true, true); }), "derived constructor failed");
}
} // namespace
