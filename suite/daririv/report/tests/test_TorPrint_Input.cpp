// The chapters that print the model: the input data (holds, transversal and
// longitudinal girders) and the geometric properties of the sections.

#include "TorPrintFixture.h"

#include <algorithm>

namespace {
// The texts without the leader dots between a label and its value.
std::vector<std::string> withoutDots(const std::vector<std::string>& texts)
{
  std::vector<std::string> kept;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(kept), [](const std::string& t) { return t != " ."; });
  return kept;
}

// Whether the texts hold the run, one after the other.
bool hasRun(const std::vector<std::string>& texts, const std::vector<std::string>& run)
{
  return std::search(texts.begin(), texts.end(), run.begin(), run.end()) != texts.end();
}

const std::string PropertiesTitle = "Geometric Properties for the section : ";
} // namespace

class TorPrintInput : public TorPrintTest
{
protected:
  TorPrintInput() { PrintUtilities::InitPage(myTarget, mySettings); }

  std::vector<std::string> printInput()
  {
    TorPrint::PrintInputData(myTarget, mySettings, myState.Model);
    return texts();
  }
  std::vector<std::string> printProperties()
  {
    TorPrint::PrintSectionProperties(myTarget, mySettings, myState.Model, myState.BeamModel);
    return withoutDots(texts());
  }

  // The recorded text call, the n-th (from 0) of that text.
  Draw::RecordedCall textAt(const std::string& text, int n = 0) const
  {
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.text == text && n-- == 0)
        return call;
    ADD_FAILURE() << "no text " << text;
    return {};
  }
  // Where a centred heading's middle lies, cm from the page's left.
  double middle(const std::string& text) const
  {
    return textAt(text).points.at(0).x / UnitsPerCm + myTarget.TextWidth(QString::fromStdString(text)) / 2.0;
  }

  long lines() const { return static_cast<long>(myPrinter.callsOf(Draw::Call::Line).size()); }
};

TEST_F(TorPrintInput, TheHoldAndGirderTablesOfTheModel)
{
  const std::vector<std::string> printed = printInput();
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "Input Data for Daririv calculations");
  // Holds: number, limits, section, girders across and along.
  EXPECT_TRUE(hasRun(printed, {"Hold Data Properties", "Hold", "Limits (m)", "Section", "Girders"}));
  EXPECT_TRUE(hasRun(printed, {"1", "20.000", "45.000", "MIDSHIP A", "2", "1"}));
  EXPECT_TRUE(hasRun(printed, {"2", "45.000", "70.500", "MIDSHIP B", "1", "0"}));
  EXPECT_TRUE(hasRun(printed, {"3", "70.500", "95.000", "MIDSHIP A", "0", "2"}));
  // Transversal girders: per hold its number and count, then one line per
  // girder with its beam model's constants and the clamping coefficient.
  EXPECT_TRUE(hasRun(printed, {"Transversal Girders Properties", "Hold", "Transv.", "Moment of", "Shear", "Torsional", "Clamping", "Girder",
                               "Inertia", "Sect. Area", "Constant", "Coefficient", "(m", "4", ")"}));
  EXPECT_TRUE(hasRun(printed, {"1", "2", "0.125", "0.050", "0.015", "0.700", "2.500", "0.250", "0.750", "0.700", "2", "1", "0.125", "0.050",
                               "0.015", "0.700"}));
  // Longitudinal girders: position, area and efficiency.
  EXPECT_TRUE(hasRun(printed, {"Longitudinal Girders Properties", "Hold", "Long.", "Y", "Z", "Cross", "Efficiency", "Girder", "Sect. Area",
                               "Coefficient", "(m)", "(m)", "(m", "2", ")", "(%)"}));
  EXPECT_TRUE(hasRun(
      printed, {"1", "1", "4.000", "2.500", "0.016", "100", "3", "2", "3.000", "1.000", "0.010", "80", "7.000", "1.000", "0.020", "50"}));
  // The hold without transverse girders has no line in their table.
  const auto transTitle = std::find(printed.begin(), printed.end(), "Transversal Girders Properties");
  const auto longTitle = std::find(printed.begin(), printed.end(), "Longitudinal Girders Properties");
  ASSERT_LT(transTitle, longTitle);
  EXPECT_EQ(std::count(transTitle, longTitle, "3"), 0);
  // Three tables: two rules round each heading and one under each table.
  EXPECT_EQ(lines(), 9);
}

// A girder line's second and later girders start on a new line below the
// hold's number; a hold's values share the line of the hold.
TEST_F(TorPrintInput, EachGirderOnItsOwnLine)
{
  printInput();
  const Draw::RecordedCall hold = textAt("0.125", 0);
  const Draw::RecordedCall second = textAt("2.500", 0);
  const Draw::RecordedCall clamping = textAt("0.700", 0);
  EXPECT_EQ(hold.points[0].y, clamping.points[0].y);
  EXPECT_GT(second.points[0].y, hold.points[0].y);
  EXPECT_LT(second.points[0].x, clamping.points[0].x);
}

TEST_F(TorPrintInput, TheClampingCoefficientIsAlways07)
{
  myState.Model.BeamModels[1] = TorPrintFixture::Beam(7.0f, 0.0f, 3.0f);
  myState.Model.BeamModels[2] = TorPrintFixture::Beam(0.0f, 0.0f, 0.0f);
  // A girder whose model is not in the library prints no constants.
  myState.Model.Holds[3].TransBeams = {{}, TorPrintFixture::Transverse(9)};
  const std::vector<std::string> printed = printInput();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), "0.700"), 4);
  EXPECT_TRUE(hasRun(printed, {"3", "1", "0.700"}));
}

// The heading's middle columns lie half-way between the columns under them,
// to the nearest whole column, a half to the even one: 21.5 is 22, 81.5 is 82.
TEST_F(TorPrintInput, TheMiddleHeadingsStandOnColumns22And82)
{
  printInput();
  const double column = myTarget.TextWidth(QStringLiteral("x"));
  const double hold = middle("Hold");
  EXPECT_NEAR(middle("Limits (m)") - hold, (22 - 5) * column, 0.01);
  EXPECT_NEAR(middle("Girders") - hold, (82 - 5) * column, 0.01);
  EXPECT_NEAR(middle("Section") - hold, (50 - 5) * column, 0.01);
}

TEST_F(TorPrintInput, TheLimitsHeadingsCarrySubscripts)
{
  const std::vector<std::string> printed = printInput();
  EXPECT_FALSE(hasRun(printed, {"X_s_t_a_r_t"}));
  EXPECT_TRUE(hasRun(printed, {"X", "s", "t", "a", "r", "t", "X", "e", "n", "d", "Transv.", "Longit."}));
  const Draw::RecordedCall x = textAt("X");
  const Draw::RecordedCall s = textAt("s");
  EXPECT_GT(s.points[0].y, x.points[0].y) << "lowered";
  EXPECT_LT(std::abs(s.font.height), std::abs(x.font.height)) << "smaller";
}

TEST_F(TorPrintInput, AModelWithoutHoldsPrintsTheHoldHeadingOnly)
{
  myState.Model.Holds.clear();
  const std::vector<std::string> printed = printInput();
  const std::vector<std::string> expected{"Input Data for Daririv calculations",
                                          "Hold Data Properties",
                                          "Hold",
                                          "Limits (m)",
                                          "Section",
                                          "Girders",
                                          "X",
                                          "s",
                                          "t",
                                          "a",
                                          "r",
                                          "t",
                                          "X",
                                          "e",
                                          "n",
                                          "d",
                                          "Transv.",
                                          "Longit."};
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(lines(), 3);
}

TEST_F(TorPrintInput, OnlyLongitudinalGirdersLeaveOutTheTransversalTable)
{
  for (std::size_t k = 1; k <= 3; ++k)
    myState.Model.Holds[k].TransBeams.clear();
  const std::vector<std::string> printed = printInput();
  EXPECT_TRUE(hasRun(printed, {"Hold Data Properties"}));
  EXPECT_FALSE(hasRun(printed, {"Transversal Girders Properties"}));
  EXPECT_FALSE(hasRun(printed, {"Clamping"}));
  EXPECT_TRUE(hasRun(printed, {"Longitudinal Girders Properties"}));
  EXPECT_EQ(lines(), 6);
}

TEST_F(TorPrintInput, OnlyTransverseGirdersLeaveOutTheLongitudinalTable)
{
  for (std::size_t k = 1; k <= 3; ++k)
    myState.Model.Holds[k].LongBeams.clear();
  const std::vector<std::string> printed = printInput();
  EXPECT_TRUE(hasRun(printed, {"Transversal Girders Properties"}));
  EXPECT_FALSE(hasRun(printed, {"Longitudinal Girders Properties"}));
}

// A long hold list goes on over pages, each headed by the table's heading.
TEST_F(TorPrintInput, TheHoldTableIsHeadedAgainOnEachPage)
{
  DaririvModel& model = myState.Model;
  const DaririvHold first = model.Holds[1];
  model.Holds.assign(1, DaririvHold{});
  for (int k = 1; k <= 90; ++k) {
    DaririvHold hold = first;
    hold.Xst = float(k);
    hold.Xend = float(k + 1);
    hold.TransBeams.clear();
    hold.LongBeams.clear();
    model.Holds.push_back(hold);
  }
  TorPrint::SetPageHeader(mySettings, myState.Bsd, model, myState.DatabasePath);
  printInput();
  const auto printed = pages();
  ASSERT_GE(printed.size(), 2u);
  for (std::size_t p = 0; p < printed.size(); ++p)
    EXPECT_EQ(ReportPages::Count(printed[p], "Limits (m)"), 1) << "page " << p + 1;
  EXPECT_EQ(ReportPages::Count(texts(), "Hold Data Properties"), 1);
  // Every hold printed once: its start as the last's end is another's.
  EXPECT_EQ(ReportPages::Count(texts(), "90.000"), 2);
  EXPECT_EQ(ReportPages::Count(texts(), "91.000"), 1);
  // The new page is headed and the one before it footed.
  EXPECT_TRUE(ReportPages::Has(printed[0], "Page 2"));
  EXPECT_TRUE(ReportPages::Has(printed[1], "Ship : Vandrel Trader"));
}

// Three holds on two sections: hold 3 shares hold 1's section.
TEST_F(TorPrintInput, OneBlockOfPropertiesPerSection)
{
  const std::vector<std::string> printed = printProperties();
  std::vector<std::string> titles;
  std::copy_if(printed.begin(), printed.end(), std::back_inserter(titles),
               [](const std::string& t) { return t.rfind(PropertiesTitle, 0) == 0; });
  EXPECT_EQ(titles, (std::vector<std::string>{PropertiesTitle + "MIDSHIP A", PropertiesTitle + "MIDSHIP B"}));
  // Each value is the one of the hold's section number, in its format.
  const std::vector<std::string> first{PropertiesTitle + "MIDSHIP A",
                                       "Geometric area of cross-section",
                                       "1.234567",
                                       "m",
                                       "2",
                                       "Moment of inertia / G",
                                       "y",
                                       " axis",
                                       "(IG",
                                       "y",
                                       ")",
                                       "10.500000",
                                       "m",
                                       "4",
                                       "Moment of inertia / G",
                                       "z",
                                       " axis",
                                       "(IG",
                                       "z",
                                       ")",
                                       "20.250000",
                                       "m",
                                       "4",
                                       "Product of inertia / G",
                                       "y",
                                       ",G",
                                       "z",
                                       "(IG",
                                       "y",
                                       "z",
                                       ")",
                                       "0.125000",
                                       "m",
                                       "4",
                                       "Position of neutral axis",
                                       "2.50000",
                                       "m ",
                                       "Center of gravity transversal coordinate Y",
                                       "0.00000",
                                       "m ",
                                       "Daririv center transversal coordinate Y",
                                       "0.000000",
                                       "m ",
                                       "Daririv center transversal coordinate Z",
                                       "-1.500000",
                                       "m ",
                                       "Shear center transversal coordinate Y",
                                       "0.000000",
                                       "m ",
                                       "Shear center transversal coordinate Z",
                                       "-2.250000",
                                       "m ",
                                       "De Saint Venant Daririv constant",
                                       "3.750000",
                                       "m",
                                       "4",
                                       "Warping moment of inertia",
                                       "125.500000",
                                       "m",
                                       "4"};
  EXPECT_TRUE(hasRun(printed, first));
  EXPECT_TRUE(hasRun(printed, {PropertiesTitle + "MIDSHIP B", "Geometric area of cross-section", "2.469134"}));
  EXPECT_TRUE(hasRun(printed, {"Warping moment of inertia", "251.000000"}));
}

TEST_F(TorPrintInput, SectionsAreCountedByTheirNumberInTheAnalysis)
{
  struct Case
  {
    std::vector<std::int16_t> sections;
    std::int16_t holds;
    std::vector<std::string> titled;
  };
  const std::vector<Case> cases{
      {{1, 1, 1}, 3, {"MIDSHIP A"}},
      {{2, 1, 2}, 3, {"MIDSHIP A", "MIDSHIP B"}}, // hold 1's name with section 2's values
      {{1, 2, 3}, 3, {"MIDSHIP A", "MIDSHIP B", "MIDSHIP A"}},
      {{1, 2, 1}, 1, {"MIDSHIP A"}}, // only the holds the analysis had
      {{1, 2}, 3, {"MIDSHIP A", "MIDSHIP B"}},
      {{0, 21, 2}, 3, {"MIDSHIP A"}}, // numbers outside the analysis' sections: nothing to print
  };
  for (const Case& c : cases) {
    Draw::RecordingSurface printer{2100, 2970, 254};
    {
      PrintTarget target{printer, "properties"};
      PrintUtilities::InitPage(target, mySettings);
      myState.BeamModel.HoldSection = c.sections;
      myState.BeamModel.NHolds = c.holds;
      TorPrint::PrintSectionProperties(target, mySettings, myState.Model, myState.BeamModel);
    }
    std::vector<std::string> titled;
    for (const auto& page : ReportPages::Recorded(printer))
      for (const std::string& t : page)
        if (t.rfind(PropertiesTitle, 0) == 0)
          titled.push_back(t.substr(PropertiesTitle.size()));
    EXPECT_EQ(titled, c.titled) << ::testing::PrintToString(c.sections);
  }
}

// The analysis had more holds than the model has now: no read past them.
TEST_F(TorPrintInput, HoldsTheModelNoLongerHasArePassedOver)
{
  myState.Model.Holds.resize(2);
  const std::vector<std::string> printed = printProperties();
  EXPECT_EQ(std::count_if(printed.begin(), printed.end(), [](const std::string& t) { return t.rfind(PropertiesTitle, 0) == 0; }), 1);
}

// A section name too long for its column starts after the hold's
// abscissae rather than over them; a short one ends at its column.
TEST_F(TorPrintInput, ALongSectionNameKeepsClearOfTheAbscissae)
{
  myState.Model.Holds[2].Section.Main.Name = "Midship section fr. 129, hold No.5";
  printInput();
  const Draw::RecordedCall xEnd = textAt("70.500");
  const Draw::RecordedCall longName = textAt("Midship section fr. 129, hold No.5");
  const double xEndRight = xEnd.points.at(0).x / UnitsPerCm + myTarget.TextWidth(QStringLiteral("70.500"));
  EXPECT_GT(longName.points.at(0).x / UnitsPerCm, xEndRight);
  const Draw::RecordedCall shortName = textAt("MIDSHIP A");
  const double shortRight = shortName.points.at(0).x / UnitsPerCm + myTarget.TextWidth(QStringLiteral("MIDSHIP A"));
  EXPECT_NEAR(shortRight, PrintUtilities::TabToX(myTarget, 60), 0.05);
}

// The properties are those of the analysis's own thin-walled section, whose
// walls run straight between the points of each panel: the chapter says so
// before its first block, once, in italics.
TEST_F(TorPrintInput, ThePropertiesOpenWithTheSectionModelTheyAreOf)
{
  const std::vector<std::string> printed = printProperties();
  const std::vector<const char*>& note = TorPrint::SectionModelNote();
  ASSERT_GT(printed.size(), note.size());
  for (std::size_t i = 0; i < note.size(); ++i)
    EXPECT_EQ(printed[i], note[i]);
  EXPECT_EQ(printed[note.size()], PropertiesTitle + "MIDSHIP A");
  EXPECT_TRUE(textAt(note[0]).font.italic);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), std::string(note[0])), 1);
  EXPECT_NE(std::string(note[1]).find("an arc the chords between those on it"), std::string::npos);
}
