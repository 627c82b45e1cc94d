// The checks window: the legend's entries in the 16 places, the entries past
// the sixteenth going on from place 1, and the current check run by its
// procedure under its title.

#include "BhaTestHost.h"
#include "FM_Mat.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
// Tests the checks window from two sides. RefreshCheckControls is given a title and spreads
// view.Legend over the places, each a swatch with a label. RefreshControls first runs the
// procedure of the host's current check, which fills the legend, and then shows the result the
// same way. The helpers build a numbered legend and read back which places are visible.
class CheckWindowTest : public ::testing::Test, protected BhaTestHost
{
protected:
  std::vector<int> shownPlaces(const FM_Mat& window) const
  {
    std::vector<int> shown;
    for (int p = 0; p < FM_Mat::Places; ++p) {
      // A swatch and its label must be shown or hidden together; a place where they differ fails
      // here, in whichever test asked.
      const bool swatch = !window.SH_Mat[static_cast<std::size_t>(p)]->isHidden();
      EXPECT_EQ(swatch, !window.LB_Mat[static_cast<std::size_t>(p)]->isHidden()) << "place " << p;
      if (swatch)
        shown.push_back(p);
    }
    return shown;
  }
  static QColor swatch(const FM_Mat& window, int p) { return window.SH_Mat[static_cast<std::size_t>(p)]->palette().color(QPalette::Window); }
  void legendOf(int entries)
  {
    view.Legend.clear();
    // Entry i gets the name v followed by i, so a label tells which entries landed in its place.
    for (int i = 0; i < entries; ++i)
      view.Legend.push_back({static_cast<std::uint32_t>(i + 1), "v" + std::to_string(i)});
  }
};

TEST_F(CheckWindowTest, ThreeEntriesShowThreePlaces)
{
  legendOf(3);
  // The lowest byte is red, the reverse of the order in QColor's arguments below.
  view.Legend[1].Color = 0x0000FF; // red as 0x00BBGGRR
  FM_Mat window(view);
  window.RefreshCheckControls("Check Material");
  EXPECT_EQ(window.SS_Title->text(), "Check Material");
  EXPECT_EQ(shownPlaces(window), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(window.LB_Mat[1]->text(), "v1");
  EXPECT_EQ(swatch(window, 1), QColor(255, 0, 0));
}

TEST_F(CheckWindowTest, EighteenEntriesGoOnFromPlaceOne)
{
  // Entries 0 to 15 fill the places. Entry 16 then joins place 1 and entry 17 place 2, so place 0
  // is not used twice.
  legendOf(18);
  view.Legend[17].Color = 0xFF0000; // blue
  FM_Mat window(view);
  window.RefreshCheckControls("t");
  EXPECT_EQ(shownPlaces(window).size(), 16u);
  EXPECT_EQ(window.LB_Mat[0]->text(), "v0");
  EXPECT_EQ(window.LB_Mat[1]->text(), "v1, v16");
  EXPECT_EQ(window.LB_Mat[2]->text(), "v2, v17");
  EXPECT_EQ(window.LB_Mat[3]->text(), "v3");
  // Two entries share place 2, and the later one decides its colour.
  EXPECT_EQ(swatch(window, 2), QColor(0, 0, 255));
}

TEST_F(CheckWindowTest, AnEmptyLegendHidesEveryPlaceAndKeepsTheLabels)
{
  legendOf(2);
  FM_Mat window(view);
  window.RefreshCheckControls("first");
  view.Legend.clear();
  window.RefreshCheckControls("second");
  EXPECT_EQ(window.SS_Title->text(), "second");
  EXPECT_TRUE(shownPlaces(window).empty());
  // Places are hidden without wiping their text, so the old label can still be read.
  EXPECT_EQ(window.LB_Mat[1]->text(), "v1");
}

TEST_F(CheckWindowTest, TheCurrentCheckRunsItsProcedureOnTheWholeArrangement)
{
  struct Case
  {
    int check;
    const char* title;
    // A pointer to member lets the table name the procedure that each check number must run.
    BhaCheck BhaChecks::*procedure;
  };
  const Case cases[] = {{0, "Check Ordinary stiffeners", &BhaChecks::CheckOrdinaryStiffeners},
                        {5, "Check Material", &BhaChecks::CheckMaterial},
                        {6, "Check Thickness", &BhaChecks::CheckThickness},
                        {8, "Check span reduction", &BhaChecks::CheckSpanReduction},
                        {9, "Check bracket scantling", &BhaChecks::CheckBracketScantling},
                        {10, "Check bracket length", &BhaChecks::CheckBracketLength},
                        {11, "Check type connection", &BhaChecks::CheckTypeConnection}};
  std::string ran;
  // Each procedure is replaced by one that records its title. The case is captured by value,
  // because the lambda is called after this loop has ended.
  for (const Case& c : cases)
    host.checks.*c.procedure = [&ran, c](BhaRecord&, ViewOptions& v) {
      ran = c.title;
      v.Legend = {{0x00FF00, c.title}};
    };
  FM_Mat window(view, &host);
  for (const Case& c : cases) {
    // Set to 2 before each run, so the 0 found afterwards shows that the window changed it to take
    // in the whole arrangement.
    bha.CurBulkhead = 2;
    host.state.CurrentCheck = c.check;
    window.RefreshControls();
    EXPECT_EQ(ran, c.title);
    EXPECT_EQ(window.SS_Title->text(), c.title);
    EXPECT_EQ(window.LB_Mat[0]->text(), c.title);
    EXPECT_EQ(bha.CurBulkhead, 0);
  }
  ran.clear();
  // Check 7 has no procedure here: nothing runs and the title is emptied, but the legend is not
  // touched.
  host.state.CurrentCheck = 7;
  window.RefreshControls();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(window.SS_Title->text().isEmpty());
  EXPECT_EQ(window.LB_Mat[0]->text(), "Check type connection") << "the previous check's legend stays";
  EXPECT_FALSE(window.CanAdd() || window.CanInsert() || window.CanRemove());
}
} // namespace
