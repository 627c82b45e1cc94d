// The section, basic ship data and compartment pages show the numbers of the
// result records they stand for.
#include "DataViewerTest.h"
#include "HtmlRes_Bsd.h"
#include "HtmlRes_Section.h"
#include "NearestRounding.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "SM_BSD.h"
#include "SM_Tech_ShipMotionResults.h"

#include <cfenv>
#include <cmath>

namespace {
// Builds the expected text of a number. The rounding guard is a named local so that it lives until
// the conversion is done; an unnamed temporary would be destroyed before it.
QString fixed(double value, int decimals)
{
  const NearestRounding nearest;
  return QString::number(value, 'f', decimals);
}
} // namespace

// Adds nothing to its base, but groups the tests below under one name. They load a section, with
// or without results, fetch a page by its address and search the text that shown() makes of it.
// Labels and numbers are matched as one string, so a number in the wrong row or column fails.
class SectionPages : public DataViewerTest
{
};

TEST_F(SectionPages, ModuliPageShowsTheModuliRecord)
{
  load(1, true);
  const SM_Tech_SectionModuliResults& m = section().results()->myModuli;
  const std::string path = ActMan_Uri::toPath(section()) + "/__Section_Moduli_Results_REF__";
  const QString text = shown(page(path + "#Results"));
  // These values are looked for anywhere on the page, so this loop proves presence alone; the deck
  // row below also checks position and label.
  for (double value : {m.myZ_R_AD, m.myZ_R_AB, m.myZ_R_AT, m.myZ_AD_Net, m.myZ_AB_Net, m.myZ_AT_Net, m.myZ_AD_Gross, m.myZ_AB_Gross,
                       m.myZ_R_MIN_k1, m.myI_R_y})
    EXPECT_TRUE(text.contains(fixed(value, 3))) << fixed(value, 3).toStdString();
  // The last cell is the net to gross ratio as a whole percentage, cut and not rounded: 0.987
  // would be expected as 98.
  EXPECT_TRUE(text.contains(QString("Deck (z=%1 [m]) %2 %3 %4")
                                .arg(fixed(m.myz_D, 3), fixed(m.myZ_AD_Gross, 3), fixed(m.myZ_AD_Net, 3),
                                     QString::number(static_cast<int>(m.ratio_NetGross_Z_AD() * 100.0)))))
      << text.toStdString();
  // The example passes its hull-girder checks: no actual modulus is red.
  EXPECT_FALSE(page(path + "#Results").contains("COLOR='RED'"));
}

TEST_F(SectionPages, GeometricTablesShowGrossAndNetRecords)
{
  load(2, true);
  const SM_Tech_SectionResults& r = *section().results();
  const std::string path = ActMan_Uri::toPath(section());
  const QString gross = shown(page(path + "/__Section_Gross_Results_REF__#Results"));
  const QString net = shown(page(path + "/__Section_Net_Results_REF__#Results"));
  // Each table names the other kind in its heading, which tells the two pages apart even where
  // their labels are the same.
  EXPECT_TRUE(gross.contains("Geometric Section Results - Gross Scantlings (See Net )"));
  EXPECT_TRUE(net.contains("Geometric Section Results - Net Scantlings (See Gross )"));
  EXPECT_TRUE(gross.contains("Moment of Inertia / GY axis [m 4 ] " + fixed(r.myGeomGross.myI_CG_y, 3)));
  EXPECT_TRUE(gross.contains("Product of Inertia YZ [m 4 ] " + fixed(r.myGeomGross.myI_CG_yz, 3)));
  EXPECT_TRUE(net.contains("Moment of Inertia / GY axis [m 4 ] " + fixed(r.myGeomNet.myI_CG_y, 3)));
  // The deck moduli in these tables are taken from the moduli record, not from the geometric
  // record that supplies the inertias.
  EXPECT_TRUE(net.contains("Section Modulus at Deck (Wp) [m 3 ] " + fixed(r.myModuli.myZ_AD_Net, 3)));
  EXPECT_TRUE(gross.contains("Section Modulus at Deck (Wp) [m 3 ] " + fixed(r.myModuli.myZ_AD_Gross, 3)));
}

TEST_F(SectionPages, HullGirderLoadsShowTheLoadsRecord)
{
  load(1, true);
  const SM_Tech_HullGirderLoadsResults& h = section().results()->myHullGirderLoads;
  const QString text = shown(page(ActMan_Uri::toPath(section()) + "/__Section_HGLoads_Results_REF__#Results"));
  // The design moments stand side by side, hogging first and sagging second, and are printed as
  // stored, with their signs.
  EXPECT_TRUE(text.contains("Still Water Bending Moment [kN&middot;m] " + fixed(h.myM_SW_H_Design, 2) + " " + fixed(h.myM_SW_S_Design, 2)))
      << text.toStdString();
  // The position in the label is the section's own longitudinal location, so the label changes
  // with the section loaded.
  EXPECT_TRUE(text.contains("(Builder's proposal) at X = " + fixed(section().getProperties().myLongLocation, 3) + " [kN&middot;m] " +
                            fixed(h.myM_SW_H_BsdAtX, 2)));
  EXPECT_TRUE(text.contains("Total Permissible Vertical Shear Force [kN] " + fixed(h.myQ_Tot_Perm, 2)));
}

// The builder's still-water moments are stored as magnitudes; the table shows
// every sagging moment negative, as the design and preliminary rows do.
TEST_F(SectionPages, SaggingMomentsKeepOneSignThroughTheLoadsTable)
{
  load(1, true);
  const SM_Tech_HullGirderLoadsResults& h = section().results()->myHullGirderLoads;
  const SM_BSD& bsd = ship.getBSD();
  // These three checks fix the sign conventions the expected texts rely on: the builder's values
  // are positive magnitudes, the design value is already negative. Were a builder's value zero or
  // negative, the minus signs below would prove nothing.
  ASSERT_GT(bsd.myM_SW_S, 0.0);
  ASSERT_GT(h.myM_SW_S_BsdAtX, 0.0);
  ASSERT_LT(h.myM_SW_S_Design, 0.0);
  const QString text = shown(page(ActMan_Uri::toPath(section()) + "/__Section_HGLoads_Results_REF__#Results"));
  EXPECT_TRUE(text.contains("Still Water Bending Moment (Builder's proposal) [kN&middot;m] " + fixed(bsd.myM_SW_H, 2) + " " +
                            fixed(-bsd.myM_SW_S, 2)))
      << text.toStdString();
  EXPECT_TRUE(text.contains("(Builder's proposal) at X = " + fixed(section().getProperties().myLongLocation, 3) + " [kN&middot;m] " +
                            fixed(h.myM_SW_H_BsdAtX, 2) + " " + fixed(-h.myM_SW_S_BsdAtX, 2)));
  // The preliminary sagging moment is printed without a change of sign, unlike the two builder's
  // rows above.
  EXPECT_TRUE(text.contains("(Preliminary value) at midship [kN&middot;m] " + fixed(h.myM_SW_H_Prelim, 2) + " " +
                            fixed(h.myM_SW_S_Prelim, 2)));
}

TEST(SectionRatios, WholePercentagesTruncatedTowardZero)
{
  // 0.29 and 0.57 are here because multiplying them by 100 in double precision lands just under 29
  // and 57, where a bare cast would give 28 and 56. 0.999 must still give 99, so rounding to
  // nearest is no way out. Not-a-number and 1e300, whose percentage fits no int, give a dash.
  const struct
  {
    double ratio;
    const char* shown;
  } cases[] = {{0.98765, "98"}, {0.999, "99"},  {1.0, "100"},         {0.29, "29"}, {0.57, "57"},
               {-0.98765, "-98"}, {0.0, "0"}, {std::nan(""), "-"}, {1e300, "-"}};
  for (const auto& c : cases)
    EXPECT_EQ(HtmlRes::percent(c.ratio), c.shown) << c.ratio;
}

TEST_F(SectionPages, ModuliRatiosOfTheRecordOnTheSummary)
{
  load(1, true);
  // A non-const reference: the record is edited after the calculation and the page fetched
  // afterwards, so the page must be built from these values.
  SM_Tech_SectionModuliResults& m = section().results()->myModuli;
  // Required over actual is 0.98765 / 1.0, shown as 98, while the required modulus itself is
  // rounded to 0.988. The two cells thus tell truncation from rounding.
  m.myZ_R_AD = 0.98765;
  m.myZ_AD_Net = 1.0;
  m.myZ_AT_Net = 0.0; // a zero denominator: no ratio, and a red actual value
  const QString html = page(ActMan_Uri::toPath(section()) + "/__Section_Moduli_Results_REF__#Summary");
  const QString text = shown(html);
  EXPECT_TRUE(text.contains("Modulus at Deck 0.988 1.000 98 " + fixed(m.myz_D, 3))) << text.toStdString();
  EXPECT_TRUE(text.contains("Modulus at Top of CM " + fixed(m.myZ_R_AT, 3) + " 0.000 - " + fixed(m.myz_T, 3)));
  // The colour is looked for in the page source, since the text from shown() is matched without
  // its tags.
  EXPECT_TRUE(html.contains("<FONT COLOR='RED'>0.000</FONT>"));
}

// At a roll angle of 0 the whole of gravity acts vertically: a_TZ = a_Z - g.
TEST_F(SectionPages, TotalVerticalAccelerationAtARollAngleOfZero)
{
  load(1, true);
  // The angle is set to zero in each of the motion details, so the result does not depend on which
  // loading condition the rows pick.
  for (SM_Tech_ShipMotionDetails& details : section().results()->myShipMotions_yield.myDetails)
    details.myTheta = 0.0;
  // Counts the compartments compared; the final check keeps the test from passing when no
  // compartment has load type 1.
  int checked = 0;
  for (SM_Tech_Compartment* c : section().getCompartmentList()) {
    if (c->myLoadType != 1)
      continue;
    const QString rows = shown(HtmlRes_Section::totalAccelRows(*c));
    const auto& R = c->results()->AccelResults_yield_vect(SM_Tech::lca_R2_PortLee, SM_Tech::lco_HB);
    const auto& P = c->results()->AccelResults_yield_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_HB);
    // With no roll the transverse part of gravity vanishes, so a_y is expected unchanged. A
    // vertical acceleration of 3.00 would read 3.00 - 9.81 = -6.81.
    EXPECT_TRUE(rows.contains(QString("R2-port-lee %1 %2").arg(fixed(R.a_y, 2), fixed(R.a_z - 9.81, 2)))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QString("P2-port-lee %1 %2").arg(fixed(P.a_y, 2), fixed(P.a_z - 9.81, 2))));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(SeaAndAirPoints, SixSignificantDigitsRoundedToNearest)
{
  // The rounding mode is set upward for the whole test, to show that the text does not follow the
  // caller's mode. To six digits 1.0000004 is "1" when rounded to nearest, but would be 1.00001
  // when rounded up.
  const RoundingScope upward(FE_UPWARD);
  const struct
  {
    double y, z;
    const char* shown;
  } cases[] = {{12.3456789, 0.0, "(12.3457;0) "}, {-7.73, 21.6, "(-7.73;21.6) "}, {16.13, 1.0000004, "(16.13;1) "},
               {123456.7, 0.1, "(123457;0.1) "}};
  // The expected texts end in a blank, which is part of what boundaryPoint returns, and trailing
  // zeros are dropped, so 0.0 reads "0".
  for (const auto& c : cases)
    EXPECT_EQ(HtmlRes::boundaryPoint(SM_GeomYZ_Point(c.y, c.z)), c.shown) << c.y;
}

TEST_F(SectionPages, ShipMotionTablesShowTheAccelerationRecords)
{
  load(1, true);
  const QString text = shown(page(ActMan_Uri::toPath(section()) + "/__Section_ShipMot_Results_REF__#Results"));
  for (SM_Tech_Compartment* c : section().getCompartmentList()) {
    // Compartments of other load types are passed over, as no row is expected for them here.
    if (c->myLoadType != 1)
      continue;
    const auto& H = c->results()->AccelResults_yield_vect(SM_Tech::lca_H1, SM_Tech::lco_NB);
    // The draught follows "(NB)" without a blank because the two sit directly together in the
    // text; it has six significant digits, while the accelerations have two decimals.
    const QString row = QString("%1 (NB)%2 %3 %4 %5")
                            .arg(QString::fromStdString(c->getName()), QString::number(ship.getBSD().myT_B_NB, 'g', 6), fixed(H.a_x, 2),
                                 fixed(H.a_y, 2), fixed(H.a_z, 2));
    // simplified() folds runs of white space, for instance in a compartment's name, so that the
    // row compares with the single-spaced page text.
    EXPECT_TRUE(text.contains(row.simplified())) << row.toStdString();
  }
}

// Full-load rows: the rules give both full-load conditions the same
// accelerations (scantling draught, full-load GM and roll radius), so the
// homogeneous condition the rows show is the alternate one's too.
TEST_F(SectionPages, BothFullLoadConditionsCarryTheSameAccelerations)
{
  load(1, true);
  // Compartments of each load type and all load cases are compared, since the rows may be asked
  // for any of them.
  for (SM_Tech_Compartment* c : section().getCompartmentList())
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k) {
      const auto lca = static_cast<SM_Tech::extLoadCase_e>(k);
      const auto& homogeneous = c->results()->AccelResults_yield_vect(lca, SM_Tech::lco_FL_H);
      const auto& alternate = c->results()->AccelResults_yield_vect(lca, SM_Tech::lco_FL_A);
      // EXPECT_DOUBLE_EQ allows a few units in the last place, so the two conditions may differ by
      // rounding noise but not by a real change of input.
      EXPECT_DOUBLE_EQ(homogeneous.a_x, alternate.a_x);
      EXPECT_DOUBLE_EQ(homogeneous.a_y, alternate.a_y);
      EXPECT_DOUBLE_EQ(homogeneous.a_z, alternate.a_z);
    }
  // Pins the condition the rows read. Should the two conditions ever get different accelerations,
  // the checks above fail and this choice has to be thought over again.
  EXPECT_EQ(HtmlRes_Section::smy_fullLoadCondition, SM_Tech::lco_FL_H);
}

TEST_F(SectionPages, BasicShipDataShowsTheRecordAndTheMotions)
{
  load(1, true);
  const SM_BSD& bsd = ship.getBSD();
  const SM_Tech_ShipMotionResults& m = section().results()->myShipMotions_yield;
  const QString text = shown(page("__BSD_REF__#Results"));
  EXPECT_TRUE(text.contains("Scantling Length [m] " + fixed(bsd.myL, 3)));
  EXPECT_TRUE(text.contains("Breadth Moulded [m] " + fixed(bsd.myB, 3)));
  EXPECT_TRUE(text.contains("Full Load (Scantling) Draught [m] " + fixed(bsd.myT_S, 3)));
  // Subscripts and superscripts come out of shown() set apart by blanks, hence "a 0" and "m/s 2"
  // in the expected labels.
  EXPECT_TRUE(text.contains("Acceleration Parameter (a 0 ) [m/s 2 ] " + fixed(m.my_a0, 2))) << text.toStdString();
  EXPECT_TRUE(text.contains("Heave Acceleration (a H ) [m/s 2 ] " + fixed(m.a_heave(), 2)));
  EXPECT_TRUE(text.contains("Surge Acceleration (a SU ) [m/s 2 ] " + fixed(m.a_surge(), 2)));
  // A single arg() call replaces each "%1", so the same roll or pitch figure is expected in three
  // columns running.
  EXPECT_TRUE(text.contains(QString("Amplitude (&Phi;) [deg] %1 %1 %1").arg(fixed(m.myPhi, 2))));
}

TEST_F(SectionPages, MotionTablesFromAnAccelerationParameterOfOne)
{
  load(1, false);
  // The record is built by hand and not calculated, with the acceleration parameter as its one
  // value set, so the expected figures can be worked out on paper.
  SM_Tech_ShipMotionResults motions;
  motions.my_a0 = 1.0;
  const QString text = shown(HtmlRes_Bsd::motionTables(ship.getBSD(), motions));
  // With the parameter at 1 the three accelerations are plain multiples of gravity: 0.2 x 9.81 =
  // 1.962 for surge, 0.3 x 9.81 = 2.943 for sway and 9.81 for heave, each shown with two decimals.
  EXPECT_TRUE(text.contains("Surge Acceleration (a SU ) [m/s 2 ] 1.96"));
  EXPECT_TRUE(text.contains("Sway Acceleration (a SW ) [m/s 2 ] 2.94"));
  EXPECT_TRUE(text.contains("Heave Acceleration (a H ) [m/s 2 ] 9.81"));
}

TEST_F(SectionPages, BeforeTheCalculation)
{
  load(1, false);
  const std::string path = ActMan_Uri::toPath(section());
  EXPECT_TRUE(shown(page(path)).contains("Main Dimensions and Features"));
  // Asking for results that do not exist gives a message in the page. The ship data page gives the
  // same message, because its motions come from the section's results.
  EXPECT_TRUE(shown(page(path + "#Results")).contains("No results found in SM_Tech_Section::results"));
  EXPECT_TRUE(shown(page("__BSD_REF__#Results")).contains("No results found in SM_Tech_Section::results"));
  // The default page of the ship data needs no results and must open without an error.
  EXPECT_FALSE(isErrorPage(page("__BSD_REF__")));
  // The header: plain checks, the ship data link to the data page.
  const QString header = page(path);
  EXPECT_TRUE(header.contains("__BSD_REF__#Data"));
  // Before the calculation the header must not offer a link to the hull-girder loads.
  EXPECT_FALSE(header.contains("__Section_HGLoads_Results_REF__"));
  // The summary is the section summary: no result tables.
  EXPECT_FALSE(page(path + "#Summary").contains("Section Moduli Results"));
}

TEST_F(SectionPages, UnknownResultKindIsReported)
{
  load(1, true);
  const std::string path = ActMan_Uri::toPath(section());
  // An unknown kind is reported alike on the three result pages, instead of leaving an empty page.
  for (const char* fragment : {"#Results", "#Summary", "#CompactReport"})
    EXPECT_TRUE(shown(page(path + "/__Nothing_REF__" + fragment)).contains("The requested result type is unknown"));
  // The ship motions are a known kind with a "#Results" page, but they have no summary, so this
  // combination counts as unknown too.
  EXPECT_TRUE(shown(page(path + "/__Section_ShipMot_Results_REF__#Summary")).contains("The requested result type is unknown"));
}

TEST_F(SectionPages, CompartmentAccelerationsByLoadingCondition)
{
  load(1, true);
  SM_Tech_Compartment& c = *section().getCompartmentList().front();
  const std::string path = ActMan_Uri::toPath(c);
  // Fixing the loading condition leaves the load case open, so the heading reads "Any" and the
  // rows run over the load cases.
  const QString byLco = shown(page(path + "?lco&eq;__lco_NB_REF__#Results"));
  EXPECT_TRUE(byLco.contains("Load Case : Any"));
  EXPECT_TRUE(byLco.contains("Loading Condition : Normal Ballast"));
  const auto& a = c.results()->AccelResults_yield_vect(SM_Tech::lca_P2_PortLee, SM_Tech::lco_NB);
  // The pitch accelerations are compared for one load case, which ties the row's label to the
  // record of that case and condition.
  EXPECT_TRUE(byLco.contains("P2 with Port as Lee Side " + fixed(a.a_pitch_x, 2) + " " + fixed(a.a_pitch_z, 2)));
  // The other way round: with the load case fixed, the rows are loading conditions and no other
  // load case may appear.
  const QString byLca = shown(page(path + "?lca&eq;__lca_H1_REF__#Results"));
  EXPECT_TRUE(byLca.contains("Heavy Ballast"));
  EXPECT_FALSE(byLca.contains("P2 with Port as Lee Side"));
  // An unrecognised filter must suppress the table; treating it as "Any" would show figures nobody
  // asked for.
  const QString none = shown(page(path + "?lca&eq;nothing#Results"));
  EXPECT_FALSE(none.contains("Accelerations"));
  EXPECT_TRUE(shown(page(path + "#Results")).contains("Compartment Extended Results"));
}

// The compartment's data page shows one centre and one height range, those
// the rules use: the computed ones when the compartment uses them, whatever
// stale figures the file stores, the stored ones otherwise.
TEST_F(SectionPages, CompartmentDataShowsTheCentreTheRulesUse)
{
  load(1, true);
  SM_Tech_Compartment& c = *section().getCompartmentList().front();
  const std::string path = ActMan_Uri::toPath(c);
  const auto row = [](const char* label, double value) { return QString(label) + " [m] " + fixed(value, 3); };
  // The same page is checked in both modes on one compartment, so the switch alone decides between
  // the computed and the stored figures.
  for (const bool calculated : {true, false}) {
    SCOPED_TRACE(calculated ? "computed centre in use" : "stored centre in use");
    c.myUseCalcYZ = calculated;
    // The stored figures are planted in both passes. In the first they must stay hidden, in the
    // second they are what the page shows.
    c.myYg = 1.234;
    c.myZg = 5.656; // stale beside the computed centre
    c.myZTopBL = 30.5;
    c.myZBottomBL = -3.5;
    const SM_GeomYZ_Point computed = c.getCentroid();
    // Stops the test if the computed height lies too near the planted 5.656: the two could then
    // print alike, and the checks below could not tell which one was shown.
    ASSERT_GT(std::fabs(computed.Z() - 5.656), 0.01);
    const QString text = shown(page(path + "#Data"));
    const double y = calculated ? computed.Y() : 1.234, z = calculated ? computed.Z() : 5.656;
    EXPECT_TRUE(text.contains(row("YG", y))) << text.toStdString();
    EXPECT_TRUE(text.contains(row("ZG", z)));
    // Comparing contains() with !calculated checks both directions in one line: absent while the
    // computed centre is in use, present otherwise.
    EXPECT_EQ(text.contains(row("ZG", 5.656)), !calculated);
    EXPECT_EQ(text.contains("Z TOP [m] 30.500"), !calculated);
    EXPECT_EQ(text.contains("Z BOTTOM [m] -3.500"), !calculated);
    if (calculated) {
      // In computed mode the height range comes from the compartment's own methods, not from the
      // two stored limits.
      EXPECT_TRUE(text.contains("Z TOP [m] " + fixed(c.zTopOnBL(), 3)));
      EXPECT_TRUE(text.contains("Z BOTTOM [m] " + fixed(c.zBottomOnBL(), 3)));
    }
  }
}

// A run of the plating checks alone computes no hull-girder figure: the
// section's tables say "not computed" where they would show zeros, and the
// plating's pages mark their hull-girder stresses and minimum thicknesses
// and say that the local checks exclude hull-girder stress. The thickness
// of a plate in hull-girder bending rests on the hull-girder stress and is
// not computed; that of a plate outside it rests on its pressures alone.
TEST_F(SectionPages, APartialRunMarksWhatItDidNotCompute)
{
  // Loaded without a calculation, because the strake has to be changed first and the run that
  // follows covers the plating alone.
  load(2, false);
  SM_Tech_Strake& outOfBending = *section().getPanelList().back()->getStrakeList().back();
  // Zero bending efficiency takes this strake out of hull-girder bending. It must be set before
  // the run, whose yielding check depends on it.
  outOfBending.myBendEfficiency = 0;
  runCalculation(ship, platingOnly());
  const std::string path = ActMan_Uri::toPath(section());
  const QString geometry = shown(page(path + "/__Section_Geom_Results_REF__#Results"));
  EXPECT_TRUE(geometry.contains("Geometric Area of Section [m 2 ] not computed")) << geometry.toStdString();
  EXPECT_TRUE(geometry.contains("Moment of Inertia / GY axis [m 4 ] not computed"));
  const QString loads = shown(page(path + "/__Section_HGLoads_Results_REF__#Results"));
  // The mark stands once per cell, so a row with a hogging and a sagging figure carries it twice.
  EXPECT_TRUE(loads.contains("Still Water Bending Moment [kN&middot;m] not computed not computed")) << loads.toStdString();
  EXPECT_TRUE(loads.contains("Actual Ultimate Strength Vertical Bending Moment [kN&middot;m] not computed not computed"));
  const QString moduli = shown(page(path + "/__Section_Moduli_Results_REF__#Results"));
  EXPECT_TRUE(moduli.contains("Modulus at Deck not computed not computed not computed")) << moduli.toStdString();
  // The motions and accelerations ran with the plating.
  EXPECT_FALSE(shown(page(path + "/__Section_ShipMot_Results_REF__#Results")).contains("not computed"));

  SM_Tech_Strake& strake = *section().getPanelList().front()->getStrakeList().front();
  const QString results = shown(page(ActMan_Uri::toPath(strake) + "#Results"));
  EXPECT_TRUE(results.contains("Local checks computed without hull-girder stress")) << results.toStdString();
  EXPECT_TRUE(shown(page(ActMan_Uri::toPath(strake) + "#Summary")).contains("Local checks computed without hull-girder stress"));
  EXPECT_TRUE(results.contains("H.G. Sig. Nor. [N/mm 2 ] not computed not computed")) << results.toStdString();
  // The actual net thickness follows from the gross thickness and stays a number; the mark
  // replaces just the required value.
  EXPECT_TRUE(results.contains("Min. Thick. [mm] " + fixed(strake.results()->t_Net_Local(strake.myt_Gross), 2) + " not computed"));
  // Makes sure the strake chosen is in hull-girder bending. For one outside it, the local yielding
  // thickness would be a number and the next check would fail for the wrong reason.
  ASSERT_GT(strake.myBendEfficiency, 0u);
  EXPECT_TRUE(results.contains("Local Yielding t [mm] " + fixed(strake.results()->t_Net_Local(strake.myt_Gross), 2) + " not computed"))
      << results.toStdString();
  EXPECT_TRUE(results.contains("Thickness [mm] " + fixed(strake.myt_Gross, 2) + " not computed"));
  const QString outside = shown(page(ActMan_Uri::toPath(outOfBending) + "#Results"));
  const SM_Tech_StrakeResults& own = *outOfBending.results();
  // For the strake outside bending the thickness is shown in full, rounded and with the raw value
  // in brackets.
  EXPECT_TRUE(outside.contains("Local Yielding t [mm] " + fixed(own.t_Net_Local(outOfBending.myt_Gross), 2) + " " +
                               fixed(SM_Tech::roundnear05(own.myt_R_Net_local_yielding), 2) + " (" + fixed(own.myt_R_Net_local_yielding, 2) +
                               ")"))
      << outside.toStdString();
  // A zero here would let the text above match a thickness that was never worked out.
  EXPECT_GT(own.myt_R_Net_local_yielding, 0.0);
  // The strake's tip in the colour view of the plating's yielding says the
  // same: a ratio for the strake outside hull-girder bending alone.
  const auto tip = [&](const SM_Tech_Strake& s) { return shown(page(ActMan_Uri::toPath(s) + "?viewId&eq;22#Tip")); };
  EXPECT_TRUE(tip(strake).endsWith("not computed")) << tip(strake).toStdString();
  EXPECT_FALSE(tip(outOfBending).contains("not computed")) << tip(outOfBending).toStdString();
  // The tip must end in a decimal number. The absence of the mark alone would also hold for a tip
  // with no ratio at all.
  EXPECT_TRUE(QRegularExpression("[0-9]\\.[0-9]+$").match(tip(outOfBending)).hasMatch()) << tip(outOfBending).toStdString();

  // The longitudinals were not checked: their requirements were not
  // computed, though the plating's local yielding was.
  SM_Tech_LongStiffener& longitudinal = **SM::LongStiffenerSet().begin();
  const QString stiffener = shown(page(ActMan_Uri::toPath(longitudinal) + "#Results"));
  // The actual modulus may be any number, as the expression leaves it open; what counts is that
  // the requirement after it is marked.
  EXPECT_TRUE(QRegularExpression("Modulus \\[cm 3 \\] [0-9.]+ not computed").match(stiffener).hasMatch()) << stiffener.toStdString();
  // A remark naming the governing case and source reads one mark.
  EXPECT_TRUE(QRegularExpression("Modulus \\[cm 3 \\] [0-9.]+ not computed not computed Shear").match(stiffener).hasMatch())
      << stiffener.toStdString();
  // A remark put together from several missing parts must not repeat the mark between its
  // separators.
  for (const char* joined : {"not computed, not computed", "not computed and not computed", "not computed - not computed"})
    EXPECT_FALSE(stiffener.contains(joined)) << joined;

  // A complete run marks nothing.
  runCompleteCalculation(ship);
  // The pages are fetched again, since the texts held above belong to the partial run.
  EXPECT_FALSE(page(path + "/__Section_Geom_Results_REF__#Results").contains("not computed"));
  EXPECT_FALSE(page(ActMan_Uri::toPath(strake) + "#Results").contains("not computed"));
  EXPECT_FALSE(page(ActMan_Uri::toPath(strake) + "#Results").contains("without hull-girder stress"));
}

// The inertia the moduli table checks is the gross one: after a run of the
// net properties alone, its cell says which step it rests on, beside the
// net moduli that were computed.
TEST_F(SectionPages, TheInertiaOfANetGeometryRunSaysItIsTheGrossOne)
{
  load(1, false);
  // Steps are named by pointers to the option members, so the list states exactly which ones are
  // asked for.
  runCalculation(ship, onlySteps({&KVB_CalcOptions::mybCalcGeomPropNet}));
  const SM_Tech_SectionResults& r = *section().results();
  const std::string path = ActMan_Uri::toPath(section());
  for (const char* fragment : {"#Results", "#CompactReport"}) {
    const QString moduli = shown(page(path + "/__Section_Moduli_Results_REF__" + fragment));
    // A fragment that yields no text for this kind of result is passed over; the checks apply
    // where a table is shown.
    if (moduli.isEmpty())
      continue;
    // Both inertia cells are marked, and the hint in brackets names the option that would fill
    // them.
    EXPECT_TRUE(moduli.contains("Inertia [m 4 ] not computed not computed (the gross inertia: tick \"Compute Geometric Properties\" of the gross section)"))
        << moduli.toStdString();
    // The net modulus next to the marked inertia must still be a number, as its own step has run.
    EXPECT_TRUE(moduli.contains(fixed(r.myModuli.myZ_AD_Net, 3))) << fragment;
  }
}

// The rules moduli and the ultimate strength's requirement rest on the
// hull-girder loads: without them they read "not computed", and the actual
// figures they would be checked against stand alone, neither red nor a pass.
TEST_F(SectionPages, ChecksOnLoadsNotComputedReadNotComputed)
{
  load(1, false);
  // Geometry, its check and the ultimate strength are asked for, but not the hull-girder loads
  // that their requirements need.
  runCalculation(ship, onlySteps({&KVB_CalcOptions::mybCalcGeomPropGross, &KVB_CalcOptions::mybCalcGeomPropNet,
                                  &KVB_CalcOptions::mybCalcGeomCheckNet, &KVB_CalcOptions::mybCalcUltimateStrengthCheckNet}));
  const SM_Tech_SectionResults& r = *section().results();
  const std::string path = ActMan_Uri::toPath(section());
  const QString moduli = shown(page(path + "/__Section_Moduli_Results_REF__#Results"));
  // The deck row reads height, required modulus, actual net modulus; just the middle one depends
  // on the loads.
  EXPECT_TRUE(moduli.contains("Modulus at Deck " + fixed(r.myModuli.myz_D, 3) + " not computed " + fixed(r.myModuli.myZ_AD_Net, 3)))
      << moduli.toStdString();
  EXPECT_TRUE(moduli.contains("Rules Modulus [m 3 ] not computed not computed not computed"));
  // The gross geometry ran this time, so the actual inertia is a number and the required one alone
  // is marked.
  EXPECT_TRUE(moduli.contains("Inertia [m 4 ] not computed " + fixed(r.myGeomGross.myI_CG_y, 3)));
  // Without a requirement there is nothing to fail, so no actual value may be coloured red.
  EXPECT_FALSE(page(path + "/__Section_Moduli_Results_REF__#Results").contains("COLOR='RED'"));
  const QString loads = shown(page(path + "/__Section_HGLoads_Results_REF__#Results"));
  // The hogging and sagging strengths come from the section itself and are shown although the
  // loads are missing.
  EXPECT_TRUE(loads.contains("Actual Ultimate Strength Vertical Bending Moment [kN&middot;m] " + fixed(r.myUltimate.myM_UH, 2) + " " +
                             fixed(r.myUltimate.myM_US, 2)))
      << loads.toStdString();
  EXPECT_TRUE(loads.contains("Rules Ultimate Strength Vertical Bending Moment [kN&middot;m] not computed not computed"));

  runCompleteCalculation(ship);
  const QString complete = shown(page(path + "/__Section_HGLoads_Results_REF__#Results"));
  // After a complete run the same row must carry its number, read from the section again because
  // the record was recalculated.
  EXPECT_TRUE(complete.contains("Rules Ultimate Strength Vertical Bending Moment [kN&middot;m] " +
                                fixed(section().results()->myUltimate.myM_UH_Rules, 2)))
      << complete.toStdString();
}

// The main dimensions print the metacentric height and roll radius the
// motions used: a value not given is the rules' default, marked so.
TEST_F(SectionPages, TheShipDataShowTheMotionValuesTheCalculationUsed)
{
  load(1, false);
  SM_BSD& bsd = ship.getBSD();
  // Zero stands for "not given". One metacentric height and one roll radius are cleared in
  // different conditions, and a third value is given, so defaults and given values are seen side
  // by side.
  bsd.myGM_NB = 0.0;
  bsd.myk_r_HB = 0.0;
  bsd.myGM_FL = 2.5;
  // Before a run there is no used value to print, so the cell says "default" without a number.
  EXPECT_TRUE(shown(page("__BSD_REF__#Data")).contains("Normal Ballast Transverse Metacenter [m] default"));
  runCompleteCalculation(ship);
  const SM_Tech_ShipMotionResults& used = section().results()->myShipMotions_yield;
  // Entries 2 and 3, normal and heavy ballast, are read below, so at least four are needed; an
  // assertion ends the test before an index out of range.
  ASSERT_GE(used.myDetails.size(), 4u);
  const double B = section().getProperties().myBreadth;
  // For a breadth of 30 m the default would be 0.33 x 30 = 9.9 m. Checking the record first
  // separates a wrong calculation from a wrong page.
  ASSERT_NEAR(used.myDetails[2].myGM, 0.33 * B, 1e-9); // the rules' default in normal ballast
  for (const char* fragment : {"#Results", "#CompactReport"}) {
    const QString text = shown(page(std::string("__BSD_REF__") + fragment));
    EXPECT_TRUE(text.contains("Normal Ballast Transverse Metacenter [m] " + fixed(used.myDetails[2].myGM, 3) + " (default)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Heavy Ballast Roll Radius [m] " + fixed(used.myDetails[3].myk_r, 3) + " (default)"));
    // "Full" is the start of the next row's label. Its place straight after 2.500 shows that a
    // given value carries no "(default)" mark.
    EXPECT_TRUE(text.contains("Full Load (Scantling) Transverse Metacenter [m] 2.500 Full"));
  }
  // Without the motions step the given values stand, the missing ones as
  // "default".
  runCalculation(ship, [] {
    // Starts from the plating-only options and switches the plating off as well, which leaves the
    // motions without a step that would bring them in.
    KVB_CalcOptions options = platingOnly();
    options.myb_CalcPlating = false;
    return options;
  }());
  EXPECT_TRUE(shown(page("__BSD_REF__#Results")).contains("Normal Ballast Transverse Metacenter [m] default"));
  // The given data still print, while the table of the ship's motions is marked as a whole.
  EXPECT_TRUE(shown(page("__BSD_REF__#Results")).contains("Ship Absolute Motions not computed"));
}
