// The rule program's reading of a torsion model's results, and its
// comparison of a survey section with the as-built section.

#include "DaririvRecord.h"
#include "SmallSection.h"
#include "SuiteDbTest.h"

#include <functional>

namespace {
// The search below compares whole lines, so the dashes and the single spaces must match the
// database file exactly.
const std::string TorMarker = "------------------ TOR RESULTS ------------------";

// Index (from 0) of the first line of `text` in the lines.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& text)
{
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == text)
      return k;
  // A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
  // the caller goes on with index 0. The test still fails, but what it reports afterwards comes
  // from the wrong line.
  ADD_FAILURE() << "no line \"" << text << "\"";
  return 0;
}

// A line of n values 1.5, 2.5, ...
std::string valuesLine(int n)
{
  std::string line;
  // For n = 3 this gives " 1.5 \t 2.5 \t 3.5 \t". The halves are exact in a float, so tests can
  // compare what is read back with EXPECT_EQ.
  for (int k = 1; k <= n; ++k)
    line += " " + std::to_string(k) + ".5 \t";
  return line;
}

class TorResultsLoad : public SuiteDbTest
{
protected:
  // The example with its results block changed: `change` gets the lines and
  // the index of the block's counts line.
  std::string changedExample(const std::function<void(std::vector<std::string>&, std::size_t)>& change)
  {
    // The example is read afresh on each call, so one change never carries over into the next.
    std::vector<std::string> lines = linesOf(readFile(examplePath()));
    const std::size_t marker = indexOf(lines, TorMarker);
    std::size_t counts = marker + 1;
    // Lines that start with "*" are comments; the first line after them holds the two counts.
    // Offsets from it are used by the tests: +1 the output points, +2 the station marks, +4 and +5
    // the values of the first quantity for load cases 1 and 2.
    while (lines[counts].rfind("*", 0) == 0)
      ++counts;
    // The index is not used after this call, so `change` is free to insert or erase lines.
    change(lines, counts);
    // The name is the same for each call in a test, so a second call replaces the file that the
    // first one returned.
    const std::string path = (scratch / "changed.ke2").string();
    writeFile(path, crlf(lines));
    return path;
  }
};

TEST_F(TorResultsLoad, TheExampleModelsResultsAreRead)
{
  TorResults r;
  // A leftover planted in the last element in use (quantity 8, station 50, load case 3) shows that
  // loading replaces old values up to the end of the array.
  r.Values[8][50][3] = 99.0f;
  ASSERT_TRUE(FIke2::LoadTorResults(examplePath(), 3, r));
  EXPECT_EQ(r.NX, 50);
  EXPECT_EQ(r.Xout[1], 67.1972f);
  EXPECT_EQ(r.aXout[25], 1);
  EXPECT_EQ(r.aXout[50], 0); // only the last station of a hold but the last is marked
  EXPECT_EQ(r.Values[1][1][1], -5.658593e-7f);
  EXPECT_EQ(r.Values[2][1][1], 13197.8f);
  EXPECT_EQ(r.Values[8][1][1], -1.063381e7f);
  EXPECT_NE(r.Values[8][50][3], 99.0f);
  EXPECT_TRUE(FIke2::HasTorResults(examplePath(), 3));
  EXPECT_TRUE(warnings().empty());
}

TEST_F(TorResultsLoad, NoDatabaseAndNoSuchModelAreReported)
{
  const std::string other = (scratch / "other.txt").string();
  writeFile(other, "no database\r\n");
  TorResults r;
  // The 7 tells an untouched record from a cleared one. A file that is no database leaves it
  // alone, whereas an item that is not found clears the record, as the loop further down checks.
  r.NX = 7;
  EXPECT_FALSE(FIke2::LoadTorResults(other, 3, r));
  EXPECT_EQ(r.NX, 7) << "the record is left as it was";
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], "The file :\n" + other + "\nis not a KespWin database");

  // A missing item, and a section item, are no torsion models; the check of
  // the run start says the same.
  for (int n : {7, 1, 0}) {
    // Set again on each pass, because the load before it has cleared the record; otherwise the
    // comparison with an empty record would prove nothing.
    r.NX = 7;
    EXPECT_FALSE(FIke2::LoadTorResults(examplePath(), n, r));
    EXPECT_EQ(r, TorResults{});
    EXPECT_EQ(warnings().back(), "Can not find Daririv " + std::to_string(n) + " in file '" + examplePath() + "'");
  }
  // Warnings pile up over the test, so the run start's check is measured by the one warning it
  // adds.
  const std::size_t shown = warnings().size();
  EXPECT_FALSE(FIke2::HasTorResults(examplePath(), 7));
  EXPECT_EQ(warnings().size(), shown + 1);
}

TEST_F(TorResultsLoad, BlocksThatCannotBeUsedGiveFalseQuietly)
{
  struct Case
  {
    const char* name;
    std::function<void(std::vector<std::string>&, std::size_t)> change;
    // The station count expected in the record after the refused load.
    std::int16_t stations;
  };
  // Each change spoils one thing in a block that otherwise loads. The 51s are one more than the 50
  // stations that TheBlockIsTakenAsItStands accepts, and the short line has 2 values where the
  // stations need 50. The last case removes 43 lines, from 8 above the counts line to 34 below it,
  // so these offsets must follow the example if its block ever changes length.
  const std::vector<Case> cases = {
      {"counts 8 and 2", [](auto& l, std::size_t c) { l[c] = " 8 \t 2 "; }, 0},
      {"counts 3 and 8", [](auto& l, std::size_t c) { l[c] = " 3 \t 8 "; }, 0},
      {"51 output points", [](auto& l, std::size_t c) { l[c + 1] = valuesLine(51); }, 0},
      {"51 values on a values line", [](auto& l, std::size_t c) { l[c + 5] = valuesLine(51); }, 0},
      {"a short values line", [](auto& l, std::size_t c) { l[c + 4] = " 10 \t 20 "; }, 0},
      {"a longer counts line", [](auto& l, std::size_t c) { l[c] = " 8 \t 3 \t 0 "; }, 0},
      {"a block cut short by the next marker",
       [](auto& l, std::size_t c) { l.insert(l.begin() + std::ptrdiff_t(c) + 10, "------------------ HOLDS ------------------"); }, 0},
      {"no block", [](auto& l, std::size_t c) { l.erase(l.begin() + std::ptrdiff_t(c) - 8, l.begin() + std::ptrdiff_t(c) + 35); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = changedExample(c.change);
    TorResults r;
    EXPECT_FALSE(FIke2::LoadTorResults(path, 3, r));
    EXPECT_EQ(r.NX, c.stations);
    EXPECT_FALSE(FIke2::HasTorResults(path, 3));
  }
  // Checked after the loop, so it covers both calls of each case: unlike a missing item, an
  // unusable block gives no warning.
  EXPECT_TRUE(warnings().empty());
}

TEST_F(TorResultsLoad, TheBlockIsTakenAsItStands)
{
  // Exactly 50 points of the author's own, halves among the last stations
  // of the holds, and a comment among the values lines.
  const auto padded = [](std::string line, int zeros) {
    // Fills a line up to the 50 stations: 3 values and 47 zeros, or 2 values and 48 zeros. A
    // shorter values line would make the load fail.
    for (int k = 0; k < zeros; ++k)
      line += " 0 \t";
    return line;
  };
  const std::string path = changedExample([&](std::vector<std::string>& l, std::size_t c) {
    l[c + 1] = valuesLine(50);
    l[c + 2] = padded(" 2.5 \t 3.5 \t 1 \t", 47);
    l[c + 4] = padded(" 10 \t 20 \t", 48);
    // The comment goes in after the first values line and pushes load case 2 from c + 5 to c + 6.
    // A reader that counted it as a values line would put the later load cases out of step.
    l.insert(l.begin() + std::ptrdiff_t(c) + 5, "* a note");
  });
  TorResults r;
  // Station 3 of this line is a padded zero, so the 99 must give way to a 0 that was really read.
  r.Values[1][3][1] = 99.0f;
  ASSERT_TRUE(FIke2::LoadTorResults(path, 3, r));
  EXPECT_EQ(r.NX, 50);
  EXPECT_EQ(r.Xout[1], 1.5f);
  EXPECT_EQ(r.Xout[50], 50.5f);
  // Halves go to the even integer.
  EXPECT_EQ(r.aXout[1], 2);
  // The pair is needed to pin the rounding: 2.5 to 2 and 3.5 to 4. Rounding halves up would give 3
  // and 4, cutting off the fraction 2 and 3.
  EXPECT_EQ(r.aXout[2], 4);
  EXPECT_EQ(r.aXout[3], 1);
  // The unchanged example has 1 here; the padded zero shows that the marks come from the file and
  // are not worked out from the stations.
  EXPECT_EQ(r.aXout[25], 0);
  EXPECT_EQ(r.Values[1][1][1], 10.0f);
  EXPECT_EQ(r.Values[1][2][1], 20.0f);
  EXPECT_EQ(r.Values[1][3][1], 0.0f);
  EXPECT_EQ(r.Values[1][1][2], -5.622392e-7f) << "the line after the comment is load case 2";
  EXPECT_EQ(r.Values[8][7][1], -7710928.0f);
}

TEST_F(TorResultsLoad, TheNextItemsBlockIsNeverRead)
{
  // Item 3 loses its block; a copy of it with the block follows as item 4.
  const std::vector<std::string> example = linesOf(readFile(examplePath()));
  const std::size_t header = indexOf(example, "------------------ SECTION ------------------");
  std::size_t start = 0;
  for (std::size_t k = 0, items = 0; k < example.size(); ++k)
    if (example[k] == example[header] && ++items == 3)
      start = k;
  ASSERT_NE(start, 0u);
  // The search starts one line past the item's own header. If item 3 is the last, it runs to the
  // end of the file and the copy takes the rest.
  const std::size_t end = std::size_t(std::find(example.begin() + std::ptrdiff_t(start) + 1, example.end(), example[header]) - example.begin());
  std::vector<std::string> item(example.begin() + std::ptrdiff_t(start), example.begin() + std::ptrdiff_t(end));
  // Everything from the first results marker on is dropped, which leaves item 3 with its data but
  // no block, directly before the header of the copy.
  std::vector<std::string> lines(example.begin(), example.begin() + std::ptrdiff_t(indexOf(example, TorMarker)));
  // The item number is the third line of an item. This guards the renumbering: if the layout
  // differed, another line would be overwritten.
  ASSERT_EQ(item[2], " 3 ");
  item[2] = " 4 ";
  lines.insert(lines.end(), item.begin(), item.end());
  const std::string path = (scratch / "two.ke2").string();
  writeFile(path, crlf(lines));

  TorResults r;
  // The only results block in the file now lies beyond the next section header, so the search for
  // item 3's block has to stop there.
  EXPECT_FALSE(FIke2::LoadTorResults(path, 3, r));
  EXPECT_EQ(r, TorResults{});
  EXPECT_TRUE(warnings().empty());
  EXPECT_TRUE(FIke2::LoadTorResults(path, 4, r));
  EXPECT_EQ(r.NX, 50);
}

// ---- Comparison ----

// The small section with a third panel, and its nodes' outline: a
// circular segment in panel 2.
SectionRecord threePanels()
{
  SectionRecord s = smallSection();
  // A node's shape describes the segment that ends at it, so this is the one from node 1 to node
  // 2.
  s.Panels[2].Nodes[2].Shape.Cur = NodeShape::Arc;
  s.Panels[2].Nodes[2].Shape.R = 12.5f;
  SuiteList::append(s.NPanels, s.Panels) = s.Panels[2];
  // The number differs from the stiffener's index 2, so a message that printed the index instead
  // would be caught.
  s.Panels[1].Groups[3].Stiffeners[2].AbsNo = 5;
  return s;
}

// The names stand without the blanks that named() puts around them, so the comparison has to trim
// them. Lines end in a bare carriage return.
const std::string Header = "Differences between Survey and As built :\r";

SectionRecord named(SectionRecord s, const std::string& name)
{
  s.Main.Name = "  " + name + " ";
  return s;
}

TEST(SectionComparison, IdenticalSectionsGiveTheHeaderAlone)
{
  const SectionRecord s = threePanels();
  // Old text must be replaced, not added to.
  std::string text = "old";
  EXPECT_TRUE(FIke2::CompareSections(named(s, "Survey"), named(s, "As built"), text));
  EXPECT_EQ(text, Header);
}

TEST(SectionComparison, EachDifferenceGivesItsLine)
{
  struct Case
  {
    const char* name;
    std::function<void(SectionRecord&)> change;
    // The text expected after the header. Empty also means that the comparison must return true.
    std::string lines;
  };
  // A change of 0.0005 passes for spans and corrugation heights but is reported for the radius of
  // a circular segment. The line on the panel count is the one without a closing carriage return.
  const std::vector<Case> cases = {
      {"panel count", [](SectionRecord& s) { SuiteList::resize(s.NPanels, s.Panels, 2); }, "Number of panels"},
      {"span within tolerance", [](SectionRecord& s) { s.Panels[1].SpanS += 0.0005f; }, ""},
      {"span", [](SectionRecord& s) { s.Panels[3].SpanS = 9.0f; }, "Span value in panel 3\r"},
      {"node count", [](SectionRecord& s) { SuiteList::append(s.Panels[2].Nnode, s.Panels[2].Nodes); }, "Number of nodes in panel 2\r"},
      {"node moved", [](SectionRecord& s) { s.Panels[1].Nodes[2].z = 0.01f; }, "Position of node 2 in panel 1\r"},
      {"node moved and its segment changed",
       [](SectionRecord& s) {
         // Both changes sit on the same node, yet one line is expected: a moved node hides the
         // change of its segment, which the next case reports when it stands alone.
         s.Panels[1].Nodes[3].y += 1.0f;
         s.Panels[1].Nodes[3].Shape.Cur = NodeShape::Arc;
       },
       "Position of node 3 in panel 1\r"},
      {"segment", [](SectionRecord& s) { s.Panels[1].Nodes[3].Shape.Cur = NodeShape::NoPlating; },
       "Segment from node 2 to node 3 in panel 1\r"},
      {"radius by 0.0005", [](SectionRecord& s) { s.Panels[2].Nodes[2].Shape.R += 0.0005f; },
       "Radius of the circular segment from node 1 to node 2 in panel 2\r"},
      {"radius of a straight segment", [](SectionRecord& s) { s.Panels[1].Nodes[2].Shape.R = 3.0f; }, ""},
      {"corrugation within tolerance", [](SectionRecord& s) { s.Panels[1].Nodes[4].Shape.Corr->h1 += 0.0005f; }, ""},
      {"corrugation points only", [](SectionRecord& s) { s.Panels[1].Nodes[4].Shape.Corr->Points[3].Y = 4.0f; }, ""},
      {"corrugation height", [](SectionRecord& s) { s.Panels[1].Nodes[4].Shape.Corr->h0 = 0.5f; },
       "Data of the corrugated segment from node 3 to node 4 in panel 1\r"},
      {"corrugation count", [](SectionRecord& s) { s.Panels[1].Nodes[4].Shape.Corr->Ncorr = 5; },
       "Data of the corrugated segment from node 3 to node 4 in panel 1\r"},
      {"two nodes in two panels",
       [](SectionRecord& s) {
         // Differences of the same kind are collected across the panels, in panel order, rather
         // than stopping at the first.
         s.Panels[1].Nodes[1].y = 1.0f;
         s.Panels[3].Nodes[2].z = 1.0f;
       },
       "Position of node 1 in panel 1\rPosition of node 2 in panel 3\r"},
      {"group count", [](SectionRecord& s) { SuiteList::resize(s.Panels[1].Nstigr, s.Panels[1].Groups, 2); },
       "Number of longitudinal stiffeners groups in panel 1\r"},
      {"stiffener count", [](SectionRecord& s) { SuiteList::resize(s.Panels[1].Groups[3].Nstiff, s.Panels[1].Groups[3].Stiffeners, 2); },
       "Number of stiffeners in group 3 of panel 1\r"},
      {"stiffener type under its absolute number", [](SectionRecord& s) { s.Panels[1].Groups[3].Stiffeners[2].Scant.Type = 2; },
       "Type of the longitudinal stiffener 5 in panel 1\r"},
      {"stiffener moved", [](SectionRecord& s) {
         StiffenerCalc& c = s.Panels[1].Groups[3].Stiffeners[2].Calc;
         // The four coordinates move together, so the stiffener is shifted as a whole and not
         // deformed.
         c.Y = c.YTop = c.YFl[1] = c.YFl[2] = 1.0f;
       },
       "Position of the longitudinal stiffener 5 in panel 1\r"},
      {"scantling only", [](SectionRecord& s) { s.Panels[1].Groups[1].Stiffeners[1].Scant.hweb = 400.0f; }, ""},
      {"strake count", [](SectionRecord& s) { SuiteList::append(s.Panels[2].NStrake, s.Panels[2].Strakes); }, "Number of strakes in panel 2\r"},
      {"welding joint", [](SectionRecord& s) { s.Panels[1].Strakes[2].Zend = 0.5f; }, "Position of the welding joint 2 of panel 1\r"},
      {"strake thickness only", [](SectionRecord& s) { s.Panels[1].Strakes[2].Th = 12.0f; }, ""},
  };
  const SectionRecord reference = named(threePanels(), "As built");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SectionRecord s = named(threePanels(), "Survey");
    c.change(s);
    std::string text;
    EXPECT_EQ(FIke2::CompareSections(s, reference, text), c.lines.empty());
    EXPECT_EQ(text, Header + c.lines);
  }
}

TEST(SectionComparison, TransverseStiffeningAndSpecialSpans)
{
  // Panel 2 holds a frame: a T bar with a flat bracket at each end, on side 2.
  const SectionRecord reference = named(threePanels(), "As built");
  struct Case
  {
    const char* name;
    std::function<void(SectionRecord&)> change;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {"count", [](SectionRecord& s) { SuiteList::resize(s.Panels[2].NTrans, s.Panels[2].Trans, 0); },
       "Number of transverse stiffeners in panel 2\r"},
      {"type", [](SectionRecord& s) { s.Panels[2].Trans[1].Scant[1].Type = 2; }, "Type of the transverse stiffener 1 of panel 2\r"},
      {"bracket type before spacing",
       [](SectionRecord& s) {
         // Scant[1] is the bar and the later entries its brackets. A bracket's type counts as the
         // stiffener's type, and once the type differs the spacing of that stiffener is not
         // reported.
         s.Panels[2].Trans[1].Scant[3].Type = 4;
         s.Panels[2].Trans[1].Spac = 1.0f;
       },
       "Type of the transverse stiffener 1 of panel 2\r"},
      {"spacing by 0.0005", [](SectionRecord& s) { s.Panels[2].Trans[1].Spac += 0.0005f; }, ""},
      {"spacing", [](SectionRecord& s) { s.Panels[2].Trans[1].Spac = 0.9f; }, "Spacing of the transverse stiffener 1 of panel 2\r"},
      {"location", [](SectionRecord& s) { s.Panels[2].Trans[1].Istf2 = 1; }, "Location of the transverse stiffener 1 of panel 2\r"},
      {"side", [](SectionRecord& s) { s.Panels[2].Trans[1].Side = 1; }, "Side of the transverse stiffener 1 of panel 2\r"},
      {"zone count", [](SectionRecord& s) { SuiteList::append(s.Panels[3].NSpan, s.Panels[3].Spans); },
       "Number of special span zones in panel 3\r"},
      {"zone location", [](SectionRecord& s) { s.Panels[1].Spans[1].Inod2 = 3; }, "Location of the special span zone 1 of panel 1\r"},
      {"zone span", [](SectionRecord& s) { s.Panels[1].Spans[1].SpanL = 2.6f; }, "Value of span of the special span zone 1 of panel 1\r"},
      {"zone span by 0.0005", [](SectionRecord& s) { s.Panels[1].Spans[1].SpanS += 0.0005f; }, ""},
      // The special spans are compared only when the transverse stiffening agrees.
      {"levels",
       [](SectionRecord& s) {
         s.Panels[2].Trans[1].Side = 1;
         s.Panels[1].Spans[1].SpanL = 2.6f;
       },
       "Side of the transverse stiffener 1 of panel 2\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy starts out equal to the reference, so a reported line can come only from the case's
    // change. Its name must be set anew, or the header would read "As built" twice.
    SectionRecord s = reference;
    s.Main.Name = "Survey";
    c.change(s);
    std::string text;
    EXPECT_EQ(FIke2::CompareSections(s, reference, text), c.lines.empty());
    EXPECT_EQ(text, Header + c.lines);
  }
}

TEST(SectionComparison, ALevelRunsOnlyWhenTheOnesBeforeAgree)
{
  // A span in panel 2 and a node in panel 3: the nodes are not compared.
  SectionRecord s = named(threePanels(), "Survey");
  s.Panels[2].SpanS = 4.0f;
  s.Panels[3].Nodes[1].y = 3.0f;
  // This strake differs in both comparisons below and appears in neither, since an earlier level
  // stops each of them: first the spans, then the nodes.
  s.Panels[1].Strakes[1].Yend = 7.0f;
  std::string text;
  EXPECT_FALSE(FIke2::CompareSections(s, named(threePanels(), "As built"), text));
  EXPECT_EQ(text, Header + "Span value in panel 2\r");

  // With the spans equal, the nodes' level stops before the strakes'.
  s.Panels[2].SpanS = threePanels().Panels[2].SpanS;
  EXPECT_FALSE(FIke2::CompareSections(s, named(threePanels(), "As built"), text));
  EXPECT_EQ(text, Header + "Position of node 1 in panel 3\r");
}
} // namespace
