// The manager base refuses a missing ship data or section with one text and
// keeps both otherwise.

#include "KVB_Manager.h"
#include "SM_BSD.h"
#include "SM_Tech_Section.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
class SomeManager : public KVB_Manager
{
public:
  SomeManager(SM_BSD* b, SM_Tech_Section* s) : KVB_Manager(b, s) {}
};

TEST(KVB_Manager, RefusesAMissingShipDataOrSectionWithOneText)
{
  SM_BSD bsd;
  SM_Tech_Section section;
  struct Case
  {
    SM_BSD* bsd;
    SM_Tech_Section* section;
  };
  for (const Case& c : {Case{nullptr, &section}, Case{&bsd, nullptr}, Case{nullptr, nullptr}})
    EXPECT_EQ(thrownText([&] { SomeManager m(c.bsd, c.section); }),
              "Pointer to tech section not initialized in KVB_Manager");
}

TEST(KVB_Manager, KeepsBothPointersWithoutOwningThem)
{
  SM_BSD bsd;
  SM_Tech_Section section;
  {
    SomeManager m(&bsd, &section);
    EXPECT_EQ(m.bsd, &bsd);
    EXPECT_EQ(m.section, &section);
  }
  bsd.myL = 1.0; // still alive after the manager is gone
  EXPECT_EQ(bsd.myL, 1.0);
}
} // namespace
