// The elementary plate panels and net scantlings of the example bulk
// carrier's midship section (item 1), checked for what must hold on any
// section: the Epps of a strake cover it without gap, every stiffener has
// the Epps beside it, net scantlings are gross less the corrosion.

#include "CIniEPP.h"
#include "CIniKespResult.h"
#include "FIke2.h"
#include "KernelFixtures.h"
#include "MCompute.h"
#include "NetScantlings.h"
#include "TrapScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
// Takes the example section through the whole chain, from reading it to the Epps. Googletest
// builds a new fixture for each test, so each one starts from its own freshly computed run.
class EppExample : public KernelTest
{
protected:
  void SetUp() override
  {
    KernelTest::SetUp();
    bool quiet = true;
    FIke2::ReadSection(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", 1, section, true, quiet);
    // The order matters: the occurrences are taken from the computed section, and both Kesp steps
    // work on the occurrences held in run.
    MCompute::ComputeSection(section, bsd);
    run.Occurrences = Occur::ComputeAllOccurrences(section);
    TrapScope traps;
    KespRule::CIniKespResult::IniKespResult(bsd, section, run);
    KespRule::CIniEPP::IniEpp(bsd, section, run, false);
  }

  // Position of occurrence i along panel p. Positions are compared where different occurrences may
  // stand at the same point and their indices would differ.
  float sAt(int p, int i) const { return run.Occurrences[std::size_t(p)][std::size_t(i)].S; }

  BsdRecord bsd = exampleBulkCarrier();
  SectionRecord section;
  KespRule::RuleRunResults run;
};
} // namespace

TEST_F(EppExample, TheEppsOfEveryStrakeCoverItFromFirstToLastWithoutGap)
{
  ASSERT_TRUE(run.Options.EppDone);
  ASSERT_GT(section.NComp, 0);
  // The text is streamed only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(myBoxes.messages.empty()) << myBoxes.messages.front().text;
  int epps = 0;
  for (int p = 1; p <= section.NPanels; ++p) {
    const auto& strakes = run.PanelResults[std::size_t(p)].Strakes;
    ASSERT_EQ(int(strakes.size()), section.Panels[std::size_t(p)].NStrake + 1) << p;
    for (std::size_t s = 1; s < strakes.size(); ++s) {
      const KespRule::StrakeResult& strake = strakes[s];
      // A panel with fewer than two nodes has no length to divide, so no Epps are asked of it.
      if (section.Panels[std::size_t(p)].Nnode <= 1)
        continue;
      ASSERT_GT(strake.EppCount, 0) << "panel " << p << " strake " << s;
      ASSERT_EQ(int(strake.Epps.size()), strake.EppCount + 1);
      epps += strake.EppCount;
      const auto& first = strake.Epps[1];
      const auto& last = strake.Epps[std::size_t(strake.EppCount)];
      // The first Epp may start before the strake and the last may close after it, because an Epp
      // that crosses a junction is listed whole under both strakes. A strake starting at 1.5 m
      // between stiffeners at 1 and 2 m has a first Epp starting at 1 m. Hence the inequalities,
      // with 1 mm of tolerance.
      EXPECT_LE(sAt(p, first.Occdeb), sAt(p, strake.FirstOccurrence) + 0.001f) << "panel " << p << " strake " << s;
      EXPECT_GE(sAt(p, last.Occfin), sAt(p, strake.LastOccurrence) - 0.001f) << "panel " << p << " strake " << s;
      for (int e = 1; e <= strake.EppCount; ++e) {
        const auto& epp = strake.Epps[std::size_t(e)];
        EXPECT_LT(epp.Occdeb, epp.Occfin) << "panel " << p << " strake " << s << " Epp " << e;
        EXPECT_GT(epp.Spac, 0.0f);
        EXPECT_GT(epp.Span, 0.0f);
        if (e > 1) {
          // Neighbours must share the very same occurrence, which is stricter than standing at the
          // same position and rules out gaps and overlaps alike.
          EXPECT_EQ(epp.Occdeb, strake.Epps[std::size_t(e - 1)].Occfin) << "panel " << p << " strake " << s << " Epp " << e;
        }
      }
    }
  }
  // Keeps the loops from passing on an almost empty result. An Epp shared by two strakes is
  // counted under each.
  EXPECT_GT(epps, 100);
}

TEST_F(EppExample, EveryStiffenerEntryHasTheEppsBesideIt)
{
  int stiffeners = 0;
  for (int p = 1; p <= section.NPanels; ++p) {
    const auto& set = run.PanelResults[std::size_t(p)];
    const OccurrenceList& list = run.Occurrences[std::size_t(p)];
    // One place for each stiffener of the panel, plus the unused slot 0.
    ASSERT_EQ(int(set.Stiffeners.size()), CGeoStiff::CountPanelStiffeners(section, p) + 1) << p;
    for (std::size_t k = 1; k < set.Stiffeners.size(); ++k) {
      const KespRule::StiffResult& entry = set.Stiffeners[k];
      ASSERT_EQ(entry.Kind, 1) << "panel " << p << " entry " << k;
      ASSERT_EQ(list[std::size_t(entry.Occur)].Type, OccurStiffener);
      ++stiffeners;
      const int at = KespRule::CIniEPP::ChainEnd(list, entry.Occur);
      // Side 1 is the Epp closing at the stiffener, side 2 the one
      // starting there; only a stiffener at an end of the panel lacks one.
      const bool atStart = at == KespRule::CIniEPP::ChainEnd(list, 1);
      const bool atEnd = at == KespRule::CIniEPP::ChainEnd(list, int(list.size()) - 1);
      for (int side = 1; side <= 2; ++side) {
        const int stk = side == 1 ? entry.Stk1 : entry.Stk2, e = side == 1 ? entry.Epp1 : entry.Epp2;
        // A stiffener at the start has no Epp closing at it and one at the end has none starting,
        // so that side is not looked at.
        if ((side == 1 && atStart) || (side == 2 && atEnd))
          continue;
        ASSERT_GT(stk, 0) << "panel " << p << " entry " << k << " side " << side;
        ASSERT_GT(e, 0) << "panel " << p << " entry " << k << " side " << side;
        // The Epp number counts within the strake named on the same side, not within the panel.
        // at() throws if the strake has no such Epp.
        const auto& epp = set.Strakes[std::size_t(stk)].Epps.at(std::size_t(e));
        const int touching = side == 1 ? epp.Occfin : epp.Occdeb;
        // The Epp may close or start at another occurrence of the same point, such as a node, so
        // positions are compared rather than indices.
        EXPECT_NEAR(sAt(p, touching), sAt(p, at), 0.001f) << "panel " << p << " entry " << k << " side " << side;
      }
    }
  }
  EXPECT_GT(stiffeners, 50);
}

TEST_F(EppExample, NetScantlingsAreGrossLessTheCorrosionAddition)
{
  float largest = 0.0f;
  for (int p = 1; p <= section.NPanels; ++p) {
    const PanelRecord& panel = section.Panels[std::size_t(p)];
    const auto& set = run.PanelResults[std::size_t(p)];
    const auto& net = run.Net[std::size_t(p)];
    for (std::size_t s = 1; s < set.Strakes.size(); ++s) {
      const auto& strake = set.Strakes[s];
      // The strake takes the worst of its Epps, each adding the corrosion of its two faces. Epps
      // with 1.5 + 1.0 and 2.0 + 1.0 would give 3.0, and a gross 16.0 would become 13.0 net. The
      // maximum is worked out again here to check the stored value as well.
      float tc = 0.0f;
      for (std::size_t e = 1; e < strake.Epps.size(); ++e)
        tc = std::max(tc, strake.Epps[e].CMRight + strake.Epps[e].CMleft);
      EXPECT_FLOAT_EQ(strake.CorrosionAddition, tc);
      EXPECT_FLOAT_EQ(net.Strakes[s], panel.Strakes[s].Th - tc) << "panel " << p << " strake " << s;
      largest = std::max(largest, tc);
    }
    for (std::size_t k = 1; k < set.Stiffeners.size(); ++k) {
      const auto& entry = set.Stiffeners[k];
      const OccurrenceRecord& o = run.Occurrences[std::size_t(p)][std::size_t(entry.Occur)];
      // I1 and I2 of the occurrence are the group and the stiffener within it, and the net values
      // are stored under the same two indices.
      const StiffenerRecord& stiffener = panel.Groups[std::size_t(o.I1)].Stiffeners[std::size_t(o.I2)];
      const auto& n = net.Stiffeners[std::size_t(o.I1)][std::size_t(o.I2)];
      // CM is the loss on one face and the web loses it on both: a 12.0 web with a CM of 1.5 keeps
      // 9.0.
      EXPECT_FLOAT_EQ(n.Web, stiffener.Scant.tweb - 2.0f * entry.CM);
      // The flange is compared for these two types only.
      if (stiffener.Scant.Type == 3 || stiffener.Scant.Type == 4) {
        EXPECT_FLOAT_EQ(n.Flange, stiffener.Scant.tflan - 2.0f * entry.CM);
      }
    }
  }
  // If each addition were 0, net would equal gross and the checks above would prove little.
  EXPECT_GT(largest, 1.0f) << "the holds and tanks corrode their plating";
  // The net section the geometric properties take holds the same values.
  const SectionRecord netSection = KespRule::NetSection(section, run.Net);
  // The net thickness can be read from a whole section or through this lookup by panel and strake,
  // and the two must agree for each strake.
  const KespRule::NetThicknesses lookup = KespRule::NetThicknessesOf(run.Net);
  for (int p = 1; p <= section.NPanels; ++p)
    for (int s = 1; s <= section.Panels[std::size_t(p)].NStrake; ++s)
      EXPECT_FLOAT_EQ(netSection.Panels[std::size_t(p)].Strakes[std::size_t(s)].Th, lookup.strake(p, s));
}
