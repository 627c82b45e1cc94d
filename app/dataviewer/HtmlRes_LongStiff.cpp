// A longitudinal stiffener's Data page, summary and tip, and the choice of
// its default page.
#include "HtmlRes_LongStiff.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LongStiffChecks.h"
#include "HtmlRes_Points.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StiffShared.h"
#include "NearestRounding.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_MemberChecks.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "TextException.h"

using namespace HtmlRes_Stiff;

namespace {
// The page helper is given the stiffener's Id along with this title, for the myId in it.
const char* const longStiffTitle = "Longitudinal Stiffener&nbsp; myId";

// The rows that the data table and the summary's short table share.
QString profileRows()
{
  // Both tables that use these rows are filled by fillProfile(), so a placeholder added here needs
  // its value set there.
  return HtmlRes::dataRow("Panel", "", "myPanelId") + HtmlRes::dataRow("Position (Y;Z)", "[m;m]", "(myY ; myZ)") +
         HtmlRes::dataRow("Type", "", "myType") + HtmlRes::dataRow("Standard (only for bulbs)", "", "myStandard") +
         HtmlRes::dataRow("Web (H x T)", "[mm;mm]", "myHWeb x myTWeb") + HtmlRes::dataRow("Flange (W x T)", "[mm;mm]", "myHFlange x myTFlange");
}

// Fills the placeholders of profileRows() and nothing else, which lets it serve the full Data page
// and the short table of the summary alike.
void fillProfile(HtmlMan_Composer& c, const SM_Tech_LongStiffener& s)
{
  // A stiffener without a panel gets an empty cell; without this branch the placeholder name
  // itself would stay on the page.
  if (const SM_Tech_Panel* panel = s.panel())
    c.setAnchor("myPanelId", *panel);
  else
    c.setValue("myPanelId", "");
  setProfileData(c, s.myScantling);
  // "myY" begins no other placeholder of these tables, so the order is free.
  const SM_GeomYZ_Point& point = s.tie().point();
  c.setValue("myY", point.Y(), 3);
  c.setValue("myZ", point.Z(), 3);
}

// Builds the unfilled Data table. longStiffData() sets the values by placeholder name, so rows can
// be moved freely, but a renamed placeholder must be renamed there too.
QString dataTemplate()
{
  const auto bold = [](const char* text) {
    return QString("<TR><TD COLSPAN=3 BGCOLOR=\"#e6e6e6\">") + HtmlRes::cellText(QString("<B>") + text + "</B>") + "</TD></TR>\n";
  };
  return HtmlRes::heading("Main Dimensions and Features") +
         HtmlRes::dataTable(
             profileRows() + HtmlRes::dataRow("Material Type", "", "myMaterial") +
             HtmlRes::dataRow("Nominal Yield Stress R<SUB>Y</SUB>", "[N/mm<SUP>2</SUP>]", "myNominalYieldStress") +
             HtmlRes::dataRow("Minimum Yield Stress R<SUB>eH</SUB>", "[N/mm<SUP>2</SUP>]", "myMinimumYieldStress") +
             HtmlRes::dataRow("Area", "[mm<SUP>2</SUP>]", "myArea") + HtmlRes::dataRow("Center of Gravity", "[mm;mm]", "(myCG_Y ; myCG_Z)") +
             HtmlRes::dataRow("Angle from Vertical Position", "[deg]", "myAngleFromZ") + HtmlRes::dataRow("Span", "[m]", "mySpan") +
             HtmlRes::dataRow("Span Reduction", "[m]", "mySpanRed") + HtmlRes::dataRow("Length of Bracket 1", "", "myBracket1") +
             HtmlRes::dataRow("Length of Bracket 2", "", "myBracket2") + HtmlRes::dataRow("Inside Compartment", "", "myComp") +
             HtmlRes::dataRow("Bending Efficiency", "%", "myBendEfficiency") + HtmlRes::dataRow("Shear Efficiency", "%", "myShearEfficiency") +
             bold("Fatigue Data") + HtmlRes::dataRow("Length b", "[mm]", "myFatData_b") +
             HtmlRes::dataRow("Detail Type", "", "myFatData_detailType") +
             HtmlRes::dataRow("Joint Welding Type", "", "myFatData_jointWeldType") +
             HtmlRes::dataRow("Watertight detail type", "", "myFatData_isWatertight") +
             HtmlRes::dataRow("Distance to the hot-spot x<SUB>F</SUB>", "[m]", "myFatData_xf"));
}

// The table has five columns: label, unit and three for values. A single value therefore spans 3,
// while the Actual, Rules and Remarks rows fill the three cells one by one. Most placeholders are
// left to HtmlRes_LongStiffChecks::fill().
QString longStiffSummaryTemplate()
{
  const QString mm = "[mm]";
  QString rows;
  rows += sectionRow("Gross Scantlings", 5);
  rows += checkRow("Spacing and Span s;l", mm, valueCell("s=my_Spacing_Gross; l=my_ReducedSpan_Gross;", 3));
  rows += checkRow("t<SUB>WEB</SUB>; t<SUB>FLANGE</SUB> ; t<SUB>PLATE</SUB>", mm,
                   valueCell("myt_Web_Gross ; myt_Flange_Gross; myt_Plate_Gross", 3));
  rows += checkRow("Modulus", "[cm<SUP>3</SUP>]", valueCell("my_w_A_Gross_Local", 3));
  rows += sectionRow("Net Scantlings", 5);
  rows += checkRow("Corr. Addition", mm, valueCell("myt_C", 3));
  rows += checkRow("Att. Plating s<SUB>e</SUB> x l<SUB>e</SUB>", mm, valueCell("myB_Plate_Net_Local_yield x myL_Plate_Net_Local_yield", 3));
  rows += checkRow("Proportion checks", "", valueCell("myProportionCheck", 3));
  rows += checkRow("", "", labelCell("Actual") + labelCell("Rules") + labelCell("Remarks"));
  rows += checkRow("Min web t", mm, valueCell("myt_web_A_Net_min") + valueCell("my_rounded_t_web_R_Net_min") + valueCell(""));
  rows += checkRow("H.G. Sig. Nor.", "[N/mm<SUP>2</SUP>]",
                   valueCell("mysigma_A_Net_HG_yield") + valueCell("mysigma_R_Net_HG_yield") + valueCell(""));
  rows += checkRow("Modulus", "[cm<SUP>3</SUP>]",
                   valueCell("my_w_A_Net_Local") + valueCell("my_w_R_Net_Local") +
                       valueCell("myLco_w_Net_local_yielding, myLca_w_Net_local_yielding and mySource_w_Net_local_yielding"));
  rows += checkRow("Shear", "[cm<SUP>2</SUP>]",
                   valueCell("my_Ash_A_Net_Local") + valueCell("my_Ash_R_Net_Local") +
                       valueCell("myLco_Ash_Net_local_yielding, myLca_Ash_Net_local_yielding and mySource_Ash_Net_local_yielding"));
  rows += sectionRow("Buckling Checks", 5);
  // Lateral spans two columns and Torsional one, and the ratio row below repeats these spans so
  // that each ratio stands under its heading.
  rows += checkRow("", "", labelCell("Lateral", 2) + labelCell("Torsional"));
  rows += checkRow("Ratio", "", valueCell("myRatio_Net_Bend_buckling", 2) + valueCell("myRatio_Net_Tors_buckling"));
  rows += sectionRow("Fatigue Checks", 5);
  rows += checkRow("", "", labelCell("Actual") + labelCell("Rules") + labelCell(""));
  rows += checkRow("Fat. damage", "", valueCell("myFatigueDamage") + valueCell("myFatigueRuleDamage") + valueCell(""));
  rows += checkRow("Fat. life", "[Years]", valueCell("myFatigueLife") + valueCell("myFatigueRuleLife") + valueCell(""));
  // The tag stands after the table, not in a cell, because longStiffSummary() replaces it with a
  // whole block of load cases.
  return checkTable(rows, {25, 10, 15, 15, 35}) + "__TAG_lcalco__";
}

// The tip's value for the sketch view; null for a view without one.
QString tipValue(const SM_Tech_LongStiffener& s, unsigned view)
{
  const auto fixed = [](double value, int decimals) { return HtmlRes::number(value, decimals); };
  // Profile views are answered first. A null string means that the view is not one of them, so the
  // test must be isNull(): an empty text would still be an answer.
  const QString profile = profileTip(s, view, 10);
  if (!profile.isNull())
    return profile;
  switch (view) {
  case 13:
    return QString::number(static_cast<long>(s.fatigueData().myDetailType));
  case 18:
    return HtmlPres_Material::toString(*s.material());
  case 19:
    return QString::number(s.myBendEfficiency);
  case 20:
    return fixed(s.unreducedSpan(), 2);
  case 21:
    return fixed(s.reducedSpan(), 2);
  }
  // The switch above reads only the stiffener; the results are bound once it has given no answer.
  const SM_Tech_LongStiffResults& r = *s.results();
  switch (view) {
  case 28:
    // The ratios take the actual modulus and shear area from the stiffener as arguments, since the
    // results hold only the requirement side here.
    return fixed(r.ratio_w_Net_Local_yield(s.modulusYield(false)), 2);
  case 29:
    return fixed(r.ratio_A_Sh_Net_Local_yield(s.shearAreaYield(false)), 2);
  case 30:
    return fixed(r.ratio_t_Net_min(s.myScantling, true), 2);
  case 31:
    return fixed(r.ratio_bend_Net_buck(), 2);
  case 32:
    return fixed(r.ratio_tors_Net_buck(), 2);
  case 33:
    return fixed(r.ratio_envelope_Net(s.myScantling, s.modulusYield(false), s.shearAreaYield(false), true), 2);
  case 34:
    // A stiffener without a fatigue detail keeps a damage of 0, which would read as a perfect
    // result, so the text replaces the number.
    return fatigueAssessed(s) ? fixed(r.fatigue_damage(), 2) : QString(smy_notAssessed);
  case 40:
    return fixed(r.myt_C, 2);
  case 41:
    return fixed(r.ratio_sigma_Net_HG_yield(), 2);
  case 42:
    return fixed(r.ratio_tau_Net_HG_yield(), 2);
  case 43:
    return fixed(r.ratio_worst_Net_HG_yield(), 2);
  case 44:
    return HtmlRes_omegaN(s.tie().point());
  }
  return QString();
}
} // namespace

// The composer works on the string it was given, so the filled page is read back from `table`.
// Values that may be unavailable are set in their own try blocks, so that one failure costs a few
// cells and not the page.
QString HtmlRes_LongStiff::longStiffData(const SM_Tech_LongStiffener& s)
{
  QString table = dataTemplate();
  HtmlMan_Composer c(table, false);
  fillProfile(c, s);
  setMaterialData(c, s);
  try {
    // If the area throws, all three cells become undefined. If only the centre of gravity throws,
    // the area is already in place and keeps its figure.
    c.setValue("myArea", s.myScantling.getArea(), 2);
    const SM_GeomYZ_Point cg = s.myScantling.getCG();
    c.setValue("myCG_Y", cg.Y(), 2);
    c.setValue("myCG_Z", cg.Z(), 2);
  } catch (const TextException&) {
    // A profile the model cannot measure (a bulb of an unknown standard)
    // still shows its page.
    setUndefined(c, {"myArea", "myCG_Y", "myCG_Z"});
  }
  // The angle is stored in radians and shown in degrees: Pi / 2 gives 90.00.
  c.setValue("myAngleFromZ", s.myAngleFromZ * 180.0 / SM_GeomYZ::Pi, 2);
  // mySpanRed must be set before mySpan, which is the beginning of its name. In the other order
  // the span would be written into the reduction's placeholder, leaving "Red" behind the number.
  c.setValue("mySpanRed", s.mySpanRed, 3);
  c.setValue("mySpan", s.unreducedSpan(), 3);
  c.setValue("myBracket1", s.myBracket1.myLength, 3);
  c.setValue("myBracket2", s.myBracket2.myLength, 3);
  // Two failures are told apart: no compartment found gives plain text, while a search that throws
  // gives the same words in red.
  try {
    if (const SM_Tech_Compartment* compartment = s.compartmentIn())
      c.setAnchor("myComp", *compartment);
    else
      c.setValue("myComp", "Not found");
  } catch (const TextException&) {
    c.setValue("myComp", "<FONT COLOR='#ff0000'>Not found</FONT>");
  }
  // The efficiencies are whole percentages, so they are passed as integers and carry no decimals.
  c.setValue("myBendEfficiency", static_cast<unsigned long>(s.myBendEfficiency));
  c.setValue("myShearEfficiency", static_cast<unsigned long>(s.myShearEfficiency));
  const SM_Tech_FatigueData& f = s.fatigueData();
  c.setValue("myFatData_b", f.my_b, 2);
  // The detail type is shown by its number, unlike the weld type below, which is turned into text.
  c.setValue("myFatData_detailType", QString::number(static_cast<long>(f.myDetailType)));
  c.setValue("myFatData_jointWeldType", HtmlPres_WeldType::toString(f.myJointWeldType));
  c.setValue("myFatData_isWatertight", f.myIsWatertight ? "YES" : "NO");
  c.setValue("myFatData_xf", f.myXf, 3);
  return table;
}

// Builds the check table, and falls back to the profile rows alone when a value needed for it
// throws a TextException.
QString HtmlRes_LongStiff::longStiffSummary(const SM_Tech_LongStiffener& s)
{
  try {
    SM_Tech_LongStiffResults& r = *s.results();
    QString body = longStiffSummaryTemplate();
    HtmlMan_Composer c(body, false);
    // The summary asks for the stored governing ratios; the compact report row asks for those of
    // the buckling records.
    HtmlRes_LongStiffChecks::fill(c, s, r, HtmlRes_LongStiffChecks::Ratios::Stored);
    // Inserted after fill(), so the text of the load-case block is not searched for the check
    // placeholders.
    c.setValue("__TAG_lcalco__", loadCaseBlock(s, ActMan_Uri::toFragmentSummary()));
    // The note on buckling and fatigue steps is put in front only after the table is complete,
    // which keeps its text away from the composer.
    return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(s), SM_Tech_MemberChecks::fatigueCause(s)) + body;
  } catch (const TextException&) {
    // The half-filled check table is dropped and a new table is started, so no unfilled
    // placeholder of the first one can show.
    QString table = HtmlRes::dataTable(profileRows());
    HtmlMan_Composer c(table, false);
    fillProfile(c, s);
    return table;
  }
}

// ---- page operations --------------------------------------------------------

QString HtmlRes_LongStiff::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_LongStiffener>(*this, uri);
}

QString HtmlRes_LongStiff::__data(const std::string& uri) const
{
  // The lookup runs inside the callback too, so guarded() covers an unknown stiffener as well as a
  // failure while the page is built.
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_LongStiffener& s = HtmlRes::resolve<SM_Tech_LongStiffener>(uri);
    return HtmlRes::objectPage(longStiffTitle, ActMan_Uri::toFragmentData(), s.Id(), [&] { return longStiffData(s); });
  });
}

QString HtmlRes_LongStiff::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_LongStiffener& s = HtmlRes::resolve<SM_Tech_LongStiffener>(uri);
    return HtmlRes::objectSummary("Long.Stiffener&nbsp; myId", true, s.Id(), [&] { return longStiffSummary(s); });
  });
}

QString HtmlRes_LongStiff::__tip(const std::string& uri) const
{
  // The cast gives null when the path leads to another kind of object. The callbacks below then
  // return an empty value or cause, and the efficiency is passed as 0.
  const auto* s = dynamic_cast<const SM_Tech_LongStiffener*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
  // The base class is named explicitly: an unqualified call would reach this override again and
  // recurse without end.
  return HtmlRes::viewTip(
      uri, HtmlMan_Resource::__tip(uri), [&](unsigned view) { return s ? tipValue(*s, view) : QString(); }, s ? s->myBendEfficiency : 0,
      [&](unsigned view) { return s ? SM_Tech_MemberChecks::viewCause(view, *s) : std::string(); });
}

QString HtmlRes_LongStiff::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
