// The transverse criteria on the example bulk carrier's midship section: its
// two side frames get loads, actual and required moduli and a governing
// entry, as the run manager prepares the section for the local criteria.

#include "CIniTrans.h"
#include "CLocalCritTrans.h"
#include "CManagerGeneral.h"
#include "FIBulbData.h"
#include "RunFixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
class TransExample : public RuleRunTest
{
};

TEST_F(TransExample, TheSideFramesOfTheMidshipSectionAreChecked)
{
  load(1);
  // The hull girder step loads the safety factors; the local criteria's
  // preparation builds the plate panels, net scantlings, accelerations and
  // the depth on the centre line.
  choose({2, 5, 6});
  KespRule::CManagerGeneral::Run(globals);
  ASSERT_TRUE(globals.Run.Options.EppDone);
  const std::size_t before = messages().size();
  KespRule::RuleRunResults& run = globals.Run;
  run.Options.TransverseInitDone = false;
  KespRule::CIniTrans::InitialiseTransverses(globals.Bsd, globals.Section, run);
  BulbTable bulbs;
  FIBulbData::LoadBulbData(bulbs, globals.Bsd, globals.DataFolder);
  statuses.clear();
  KespRule::CLocalCritTrans::CheckAllPanels(globals.Bsd, globals.Section, run, bulbs);
  EXPECT_EQ(messages().size(), before) << messages().back();

  int checked = 0;
  for (int p = 1; p <= globals.Section.NPanels; ++p) {
    const auto& list = run.PanelResults[static_cast<std::size_t>(p)].Transverses;
    for (std::size_t t = 1; t < list.size(); ++t) {
      const KespRule::TransResult& frame = list[t];
      ASSERT_EQ(frame.Skip, 0) << "panel " << p;
      ASSERT_GE(frame.SpanCount, 1);
      ++checked;
      EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Transv. Local Criteria panel " + std::to_string(p) + "..."), statuses.end());
      for (int s = 1; s <= frame.SpanCount; ++s) {
        const KespRule::TransSpanResult& span = frame.Spans[static_cast<std::size_t>(s)];
        SCOPED_TRACE("panel " + std::to_string(p) + " span " + std::to_string(s));
        EXPECT_GT(span.Length, 0.0f);
        EXPECT_GT(span.EntryCount, 0) << "a side frame carries the sea at least";
        ASSERT_EQ(static_cast<int>(span.Entries.size()), span.EntryCount + 1);
        EXPECT_EQ(span.Entries[1].Kind.rfind("SEA", 0), 0u) << span.Entries[1].Kind;
        EXPECT_GT(span.NetModulusStart, 100.0f) << "a 420 x 12 T bar with its plating, cm3";
        EXPECT_GT(span.NetShearArea, 0.0f);
        // The sea alone first, then the hold's bulk net of the sea.
        bool bulk = false;
        float largest = 0.0f;
        for (int e = 1; e <= span.EntryCount; ++e) {
          const KespRule::TransLoadResult& entry = span.Entries[static_cast<std::size_t>(e)];
          EXPECT_GE(entry.LoadCase, 1) << "a long ship records its load cases";
          if (entry.Kind == "SEA") {
            EXPECT_FALSE(bulk) << "entry " << e;
            if (entry.Points[1][3] > 0.0f && entry.Points[1][4] > 0.0f) {
              // The sea on a side frame of 7.66 m asks some hundreds of cm3.
              EXPECT_GT(entry.Required[1], 100.0f) << "entry " << e;
              EXPECT_LT(entry.Required[1], 5000.0f) << "entry " << e;
            }
          } else {
            EXPECT_EQ(entry.Kind, "SEABULK") << "entry " << e;
            bulk = true;
          }
          largest = std::max(largest, entry.Required[1] / span.NetModulusStart);
        }
        EXPECT_TRUE(bulk);
        // The governing entry has the largest ratio; connection code 0 keeps
        // its requirement.
        ASSERT_GE(span.ModulusEntry, 1);
        EXPECT_EQ(span.ModulusPosition, 1);
        EXPECT_FLOAT_EQ(span.ModulusRatio, largest);
        EXPECT_FLOAT_EQ(span.RequiredModulus, span.Entries[static_cast<std::size_t>(span.ModulusEntry)].Required[1]);
        EXPECT_GT(span.ShearRatio, 0.0f);
        EXPECT_GT(span.MinimumWeb, 0.0f);
        EXPECT_GT(span.GrossModulus, span.NetModulusStart) << "gross scantlings are heavier";
      }
    }
  }
  EXPECT_EQ(checked, 2);
}
} // namespace
