// The load and result tables of the torsion report on a recorded printer
// page: a three-hold model with hand-made results (holds 1 and 3 on a
// section described by one half, hold 2 on a whole one; hold 3 without
// hatch-corner nodes in the analysis; three transverse beams in hold 2).

#include "PrintTestSupport.h"
#include "TorCourbe.h"
#include "TorPrint.h"
#include "TorRunHvr.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

BsdRecord torResShip()
{
  BsdRecord bsd;
  bsd.Sd[1] = 200.0f; // L
  bsd.Sd[2] = 32.0f;  // B
  bsd.Sd[6] = 11.0f;  // T
  bsd.Sd[9] = 0.7f;   // CB
  bsd.SdN[2] = 1;
  return bsd;
}

// One panel with the two hatch corners (absolute numbers 11 and 12) and a
// keel node.
SectionRecord torResSection(std::int32_t symmetry)
{
  SectionRecord section;
  section.Main.SymFlag = symmetry;
  section.Panels.resize(2);
  PanelRecord& panel = section.Panels[1];
  panel.Nodes.resize(4);
  panel.Nodes[1].y = 5.0f, panel.Nodes[1].z = 18.0f, panel.Nodes[1].Absn = 11;
  panel.Nodes[2].y = -6.5f, panel.Nodes[2].z = 17.25f, panel.Nodes[2].Absn = 12;
  panel.Nodes[3].Absn = 13;
  panel.Nnode = 3;
  section.NPanels = 1;
  return section;
}

DaririvModel torResModel()
{
  DaririvModel model;
  model.Holds.resize(4);
  const float limits[] = {20.0f, 80.0f, 140.0f, 180.0f};
  for (std::size_t k = 1; k <= 3; ++k) {
    DaririvHold& hold = model.Holds[k];
    hold.Xst = limits[k - 1];
    hold.Xend = limits[k];
    hold.Section = torResSection(k == 2 ? 2 : 0);
    hold.ElongNode1 = {1, 1};
    hold.ElongNode2 = {1, 2};
  }
  // hold 2: three transverse beams on models 1, 2, 1; hold 3: one
  model.Holds[2].TransBeams.resize(4);
  model.Holds[2].TransBeams[1].Model = 1;
  model.Holds[2].TransBeams[2].Model = 2;
  model.Holds[2].TransBeams[3].Model = 1;
  model.Holds[3].TransBeams.resize(2);
  model.Holds[3].TransBeams[1].Model = 2;
  model.BeamModels.resize(3);
  model.CtnNRow = 8;
  model.CtnNTier = 4;
  model.HasResults = SuiteTrue;

  ::TorResults& r = model.TorResults;
  r.NX = 5;
  const float xs[] = {20.0f, 50.0f, 80.0f, 110.0f, 180.0f};
  for (std::size_t i = 1; i <= 5; ++i) {
    r.Xout[i] = xs[i - 1];
    for (std::size_t c = 1; c <= 3; ++c)
      r.Values[8][i][c] = 1000000.0f * float(c) + 1000.0f * float(i) + 0.25f;
  }
  r.aXout[3] = 1; // the last station of hold 1

  ::HvrGlobalOutput& out = model.HvrGlobalOutput;
  for (std::size_t k = 1; k <= 3; ++k) {
    out.HatchLength[k] = 20.5f + float(k);
    out.Elongation1[k] = 0.0125f * float(k);
    out.Elongation2[k] = -0.002f * float(k);
    out.Elongation3[k] = 0.5f * float(k);
  }
  return model;
}

Hvr32::TY_BeamModel torResBeamModel()
{
  Hvr32::TY_BeamModel beam;
  beam.NHolds = 3;
  beam.Holds.resize(3);
  beam.Holds[0].DiagNode1 = 4;
  beam.Holds[1].DiagNode1 = 9;
  beam.Holds[2].DiagNode1 = 0; // no hatch corner: nothing to report
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t c = 0; c < 3; ++c)
      for (std::size_t u = 0; u < 3; ++u) {
        beam.Holds[k].AftCorner[c][0][u] = 0.001f * float(100 * (k + 1) + 10 * (c + 1) + u + 1);
        beam.Holds[k].ForeCorner[c][0][u] = -0.001f * float(100 * (k + 1) + 10 * (c + 1) + u + 1);
      }
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t c = 0; c < 3; ++c)
      beam.Holds[1].TransGirders[j].Force1[c] = 100.0f * float(j + 1) + float(c + 1);
  beam.Holds[2].TransGirders[0].Force1 = {7.5f, 8.5f, 9.5f};
  return beam;
}

// The printed lines: the texts of one height, left to right, in the order
// the lines were first written.
struct TorResLine
{
  int y = 0;
  int page = 0;
  std::vector<std::string> texts;
};

class TorResultChapters : public PrintTest
{
protected:
  TorResultChapters()
  {
    PrintUtilities::InitPage(myTarget, mySettings);
    myLineHeight = myTarget.TextHeight(QStringLiteral("\u00C9g")) * UnitsPerCm;
  }

  std::vector<TorResLine> lines() const
  {
    std::vector<TorResLine> out;
    std::vector<std::vector<std::pair<int, std::string>>> cells;
    int page = 0;
    for (const Draw::RecordedCall& call : myPrinter.calls()) {
      if (call.call == Draw::Call::StartPage)
        ++page;
      if (call.call != Draw::Call::Text)
        continue;
      const int y = call.points[0].y;
      auto it = std::find_if(out.begin(), out.end(), [&](const TorResLine& l) { return l.y == y && l.page == page; });
      if (it == out.end()) {
        out.push_back({y, page, {}});
        cells.emplace_back();
        it = out.end() - 1;
      }
      cells[std::size_t(it - out.begin())].emplace_back(call.points[0].x, call.text);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
      std::stable_sort(cells[i].begin(), cells[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& cell : cells[i])
        out[i].texts.push_back(cell.second);
    }
    return out;
  }

  // The index of the first line from `from` whose first text is `first`; -1 when none.
  static int lineStarting(const std::vector<TorResLine>& all, const std::string& first, int from = 0)
  {
    for (int i = std::max(from, 0); i < int(all.size()); ++i)
      if (!all[std::size_t(i)].texts.empty() && all[std::size_t(i)].texts.front() == first)
        return i;
    return -1;
  }
  static int lineWith(const std::vector<TorResLine>& all, const std::string& text, int from = 0)
  {
    for (int i = std::max(from, 0); i < int(all.size()); ++i) {
      const auto& t = all[std::size_t(i)].texts;
      if (std::find(t.begin(), t.end(), text) != t.end())
        return i;
    }
    return -1;
  }

  std::vector<int> ruleHeights() const
  {
    std::vector<int> ys;
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Line && call.points[0].y == call.points[1].y)
        ys.push_back(call.points[0].y);
    return ys;
  }

  BsdRecord myBsd = torResShip();
  DaririvModel myModel = torResModel();
  Hvr32::TY_BeamModel myBeam = torResBeamModel();
  double myLineHeight = 0.0; // units
};

using Texts = std::vector<std::string>;

TEST_F(TorResultChapters, LoadTablesPrintTheRecomputedRuleLoadsOfEachCaseAtTheirStations)
{
  // stale values are replaced by the recomputation
  myModel.RuleShearForce[1][1] = 99999.0f;
  TorPrint::PrintLoads(myTarget, mySettings, myModel, myBsd);

  DaririvModel expected = torResModel();
  TorRunHvr::ComputeRuleLoads(myBsd, expected);
  const TorRunHvr::OutputStations stations = TorRunHvr::PlaceOutputStations(expected);
  ASSERT_EQ(stations.NX, 50);
  EXPECT_EQ(myModel.RuleShearForce, expected.RuleShearForce);

  const std::vector<TorResLine> all = lines();
  const char* titles[] = {"Case Wave 60° - Integrated load components", "Case Wave 120° - Integrated load components",
                          "Case Containers - Integrated load components"};
  int previous = -1;
  for (std::size_t c = 1; c <= 3; ++c) {
    const int title = lineStarting(all, titles[c - 1]);
    ASSERT_GT(title, previous) << titles[c - 1];
    previous = title;
    // the first and the last station of the case
    for (std::size_t i : {std::size_t(1), std::size_t(50)}) {
      const int row = lineStarting(all, std::to_string(i), title);
      ASSERT_GE(row, 0);
      const Texts want{std::to_string(i), PrintUtilities::FormatNumber(stations.Xout[i]).toStdString(),
                       PrintUtilities::FormatNumber(expected.RuleShearForce[i][c]).toStdString(),
                       PrintUtilities::FormatNumber(expected.RuleTorque[i][c]).toStdString()};
      EXPECT_EQ(all[std::size_t(row)].texts, want) << "case " << c << " station " << i;
    }
  }
  // the wave cases are headed with the wave's symbols, the container case
  // with its own: the lowered letters after Q and M
  for (std::size_t c = 0; c < 3; ++c) {
    const int q = lineWith(all, "Q", lineStarting(all, titles[c]));
    ASSERT_GE(q, 0);
    const Texts lowered = all[std::size_t(q + 1)].texts;
    EXPECT_EQ(lowered, c < 2 ? (Texts{"W", "H", "W", "T"}) : (Texts{"H", "T"})) << "case " << c + 1;
  }
  EXPECT_TRUE(printed("(KN m)"));
}

TEST_F(TorResultChapters, LoadRowsFollowEachOtherAcrossHoldEnds)
{
  TorPrint::PrintLoads(myTarget, mySettings, myModel, myBsd);
  const std::vector<TorResLine> all = lines();
  int previous = lineStarting(all, "1");
  ASSERT_GE(previous, 0);
  for (int i = 2; i <= 50; ++i) {
    const int row = lineStarting(all, std::to_string(i), previous);
    ASSERT_GT(row, previous);
    const TorResLine &a = all[std::size_t(previous)], &b = all[std::size_t(row)];
    if (a.page == b.page) {
      EXPECT_NEAR(b.y - a.y, myLineHeight, 2.0) << "station " << i;
    }
    previous = row;
  }
}

TEST_F(TorResultChapters, LoadsWithoutResultsPrintNothingButAreRecomputed)
{
  myModel.HasResults = SuiteFalse;
  TorPrint::PrintLoads(myTarget, mySettings, myModel, myBsd);
  EXPECT_TRUE(lines().empty());
  EXPECT_NE(myModel.RuleTorque[1][1], 0.0f);
}

TEST_F(TorResultChapters, ACaseWithoutStationsPrintsItsTitleHeadingRuleAndTwoLineEnds)
{
  myModel.Holds.resize(1); // no hold: no output station
  TorPrint::PrintLoads(myTarget, mySettings, myModel, myBsd);
  const std::vector<TorResLine> all = lines();
  const int second = lineStarting(all, "Case Wave 120° - Integrated load components");
  ASSERT_GT(second, 0);
  EXPECT_EQ(lineStarting(all, "1"), -1);
  // three rules a case: above and below the heading, and the closing one
  const std::vector<int> rules = ruleHeights();
  ASSERT_EQ(rules.size(), 9u);
  // after the closing rule: a third of a line, then two line ends
  EXPECT_NEAR(all[std::size_t(second)].y - rules[2], myLineHeight / 3.0 + 2.0 * myLineHeight, 3.0);
}

TEST_F(TorResultChapters, BimomentTableLeavesOneEmptyLineAfterEachHoldEnd)
{
  TorPrint::PrintBimoment(myTarget, mySettings, myBsd, myModel);
  EXPECT_TRUE(printed("Bimoment along the Ship"));
  const std::vector<TorResLine> all = lines();
  const int first = lineStarting(all, "1");
  ASSERT_GE(first, 0);
  EXPECT_EQ(all[std::size_t(first)].texts, (Texts{"1", "20.000", "1,001,000", "2,001,000", "3,001,000"}));
  const double gaps[] = {1.0, 1.0, 2.0, 1.0}; // station 3 ends hold 1
  for (int i = 1; i < 5; ++i) {
    ASSERT_EQ(all[std::size_t(first + i)].texts.front(), std::to_string(i + 1));
    EXPECT_NEAR(all[std::size_t(first + i)].y - all[std::size_t(first + i - 1)].y, gaps[i - 1] * myLineHeight, 2.0) << "station " << i;
  }
}

TEST_F(TorResultChapters, NodeTablesMirrorTheHalfSectionsCornerAndSkipHoldsWithoutCorners)
{
  TorPrint::PrintHatchwayResults(myTarget, mySettings, myModel, myBeam);
  const std::vector<TorResLine> all = lines();
  const char* titles[] = {"Nodes Displacements - Case Wave 60°", "Nodes Displacements - Case Wave 120°",
                          "Nodes Displacements - Case Containers"};
  int from = 0;
  for (int c = 1; c <= 3; ++c) {
    const int title = lineStarting(all, titles[c - 1], from);
    ASSERT_GE(title, from) << titles[c - 1];
    const int next = c < 3 ? lineStarting(all, titles[c], title) : lineStarting(all, "Elongation of the hatchway diagonal");
    ASSERT_GT(next, title);
    const std::string u = std::to_string(c);
    // hold 1, one half described: the fore corner is the aft one mirrored, unnumbered
    const int hold1 = lineStarting(all, "1", title);
    ASSERT_GT(hold1, title);
    ASSERT_LT(hold1, next);
    EXPECT_EQ(all[std::size_t(hold1)].texts, (Texts{"1", "11", "5.000", "18.000", "0.1" + u + "1", "0.1" + u + "2", "0.1" + u + "3",
                                                    "-5.000", "18.000", "-0.1" + u + "1", "-0.1" + u + "2", "-0.1" + u + "3"}))
        << "case " << c;
    // hold 2, a whole section: the second corner with its number
    ASSERT_EQ(hold1 + 1 < next ? all[std::size_t(hold1 + 1)].texts.front() : std::string(), "2");
    EXPECT_EQ(all[std::size_t(hold1 + 1)].texts, (Texts{"2", "11", "5.000", "18.000", "0.2" + u + "1", "0.2" + u + "2", "0.2" + u + "3",
                                                        "12", "-6.500", "17.250", "-0.2" + u + "1", "-0.2" + u + "2", "-0.2" + u + "3"}));
    // hold 3 has no corner in the analysis: no line
    for (int i = title; i < next; ++i)
      EXPECT_NE(all[std::size_t(i)].texts.front(), "3") << "case " << c;
    from = next;
  }
  // ... but its line in the diagonal table
  const int diagonal = lineStarting(all, "Elongation of the hatchway diagonal");
  const int hold3 = lineStarting(all, "3", diagonal);
  ASSERT_GT(hold3, diagonal);
  EXPECT_EQ(all[std::size_t(hold3)].texts, (Texts{"3", "23.500", "0.038", "-0.006", "1.500"}));
  EXPECT_EQ(all[std::size_t(lineStarting(all, "1", diagonal))].texts, (Texts{"1", "21.500", "0.013", "-0.002", "0.500"}));
}

TEST_F(TorResultChapters, EveryBeamOfAHoldHasItsLineAtTheHoldsForeEnd)
{
  TorPrint::PrintBeamShear(myTarget, mySettings, myModel, myBeam);
  EXPECT_TRUE(printed("Shear Force in Transverse Beams"));
  const std::vector<TorResLine> all = lines();
  const int first = lineStarting(all, "2");
  ASSERT_GE(first, 0);
  EXPECT_EQ(all[std::size_t(first)].texts, (Texts{"2", "Beam 1", "140.000", "101.000", "102.000", "103.000"}));
  EXPECT_EQ(all[std::size_t(first + 1)].texts, (Texts{"Beam 2", "140.000", "201.000", "202.000", "203.000"}));
  EXPECT_EQ(all[std::size_t(first + 2)].texts, (Texts{"Beam 1", "140.000", "301.000", "302.000", "303.000"}));
  EXPECT_EQ(all[std::size_t(first + 3)].texts, (Texts{"3", "Beam 2", "180.000", "7.500", "8.500", "9.500"}));
  // hold 1 has no transverse beam: no line
  EXPECT_EQ(lineStarting(all, "1"), -1);
}

TEST_F(TorResultChapters, ABeamTheAnalysisWasNotGivenShowsNoForce)
{
  myBeam.Holds.resize(2); // the analysis knew two holds only
  TorPrint::PrintBeamShear(myTarget, mySettings, myModel, myBeam);
  const std::vector<TorResLine> all = lines();
  const int hold3 = lineStarting(all, "3");
  ASSERT_GE(hold3, 0);
  EXPECT_EQ(all[std::size_t(hold3)].texts, (Texts{"3", "Beam 2", "180.000"}));
}

TEST_F(TorResultChapters, TablesStartTheirHeadingAgainOnANewPage)
{
  // a long bimoment table: 50 stations from low on the page
  myModel.TorResults.NX = 50;
  for (std::size_t i = 1; i <= 50; ++i)
    myModel.TorResults.Xout[i] = float(i);
  myTarget.CurrentY = 20.0;
  TorPrint::PrintBimoment(myTarget, mySettings, myBsd, myModel);
  const std::vector<TorResLine> all = lines();
  const int second = lineStarting(all, "Bimoment", 2);
  ASSERT_GT(second, 0);
  EXPECT_GT(all[std::size_t(second)].page, all[0].page);
  // the heading, then the next station on the new page
  const TorResLine& row = all[std::size_t(second + 3)];
  EXPECT_EQ(row.page, all[std::size_t(second)].page);
  const int station = std::stoi(row.texts.front());
  EXPECT_GT(station, 1);
  const int before = lineStarting(all, std::to_string(station - 1));
  ASSERT_GE(before, 0);
  EXPECT_LT(all[std::size_t(before)].page, row.page);
}

} // namespace
