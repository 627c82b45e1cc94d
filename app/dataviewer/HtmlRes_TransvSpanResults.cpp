// The Results page of a span: its check table, or its yielding and buckling
// values for one load case or loading condition; and the check values that
// the span's and the stiffener's other pages share.
#include "HtmlMan_Composer.h"
#include "SM_Tech_MemberChecks.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_PlateResults.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StiffShared.h"
#include "HtmlRes_Tables.h"
#include "HtmlRes_TransvSpan.h"
#include "HtmlRes_TransvSpanChecks.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <functional>

using namespace HtmlRes_Stiff;

namespace {
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;

// Turns a missing stiffener into a TextException, so the fill functions need no null checks of
// their own. The span's summary catches it and falls back to the geometry, its Results page to the
// Data page.
const SM_Tech_TransvStiffener& stiffenerOf(const SM_Tech_TransvSpan& span)
{
  const SM_Tech_TransvStiffener* stiffener = span.transvStiffener();
  if (stiffener == nullptr)
    throw TextException("Span without stiffener");
  return *stiffener;
}
} // namespace

namespace HtmlRes_TransvSpanChecks {

// Fills the upper part of the check tables. It serves both the full table and the summary's short
// one, so it sets some placeholders that only one of them holds.
void fillScantlings(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span)
{
  // The plating attached for buckling is the buckling check's.
  HtmlRes_RunSteps::markUnless(c, HtmlRes_RunSteps::current().bucklingComputed(), {"myB_Plate_Net_Local_buck"});
  const SM_Tech_TransvStiffener& t = stiffenerOf(span);
  const SM_Tech_TransvSpanResults& r = *span.results();
  const SM_Tech_Scantling& gross = t.myScantling;
  // One plate deduction, tc, is used both for the net scantling and for the web's proportion
  // check, so the two rest on the same net web.
  const double tc = span.plateTCYield();
  const SM_Tech_Scantling net = r.scantling_Net_Local(gross, tc);
  // Spacing and span are held in metres and shown in millimetres: 0.7 becomes 700.00.
  c.setValue("mySpacing", t.spacing() * 1000.0, 2);
  // This is the reduced span, whereas the length of the attached plating below is the span's full
  // length. The two rows can rightly differ.
  c.setValue("mySpan", t.reducedSpan(&span) * 1000.0, 2);
  c.setValue("myTWeb", gross.tWeb(), 2);
  // The argument chooses between gross and net: true here for the gross table, false below for the
  // net one.
  c.setValue("myTPlate", span.plateThicknessYield(true), 2);
  c.setValue("myt_C", r.myt_C, 2);
  setWebFlange(c, net, "myt_Web_Net_Local", "myt_Flange_Net_Local");
  setFlange(c, gross, "myTFlange");
  c.setValue("myt_Plate_Net_Local", span.plateThicknessYield(false), 2);
  c.setValue("myB_Plate_Net_Local_yield", span.plateBreadthYield(), 2);
  // Has no effect on the page when the buckling step did not run, because the cell was marked at
  // the top of this function.
  c.setValue("myB_Plate_Net_Local_buck", span.plateBreadthBuck(), 2);
  c.setValue("myL_Plate_Net_Local_yield", span.length() * 1000.0, 2);
  c.setValue("myL_Plate_Net_Local_buck", span.length() * 1000.0, 2);
  // The web is looked at only when the flange passes.
  const bool proportioned = !r.is_flange_buckled(gross, t.material()) && !r.is_web_buckled(gross, tc, t.material());
  // Judged on the gross scantling, with the plate deduction entering for the web alone. One
  // failing part is enough for NOT OK.
  c.setValue("myProportionCheck", proportioned ? "OK" : "<FONT COLOR='RED'>NOT OK</FONT>");
}

// Works out the net web itself instead of relying on fillScantlings, since the report row calls
// the yielding checks without it. The requirement is stored with the stiffener's results, not with
// the span's.
void fillMinWeb(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span)
{
  // Marking has to come before the values. It takes the cells of a step that did not run, so that
  // the calls below cannot put stale or zero figures into them.
  HtmlRes_RunSteps::markStiffenerNotComputed(c, HtmlRes_RunSteps::Step::LocalYieldingTransverse, 0, SM_Tech_MemberChecks::bucklingCause(span));
  const SM_Tech_TransvStiffener& t = stiffenerOf(span);
  const SM_Tech_Scantling net = span.results()->scantling_Net_Local(t.myScantling, span.plateTCYield());
  setMinWeb(c, net.tWeb(), t.results()->myt_web_R_Net_min);
}

// Compares the span's net section modulus with the required one and adds the pressure that governs
// it. fillShear follows the same pattern, so a change to one usually belongs in the other.
void fillModulus(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span)
{
  HtmlRes_RunSteps::markStiffenerNotComputed(c, HtmlRes_RunSteps::Step::LocalYieldingTransverse, 0, SM_Tech_MemberChecks::bucklingCause(span));
  const SM_Tech_TransvSpanResults& r = *span.results();
  // Both moduli go from cubic millimetres to cubic centimetres, so 250000 is shown as 250.00.
  // Dividing only one of them would break the comparison.
  c.setValueMinLimit("my_w_A_Net_Local", span.modulusYield(false) / 1000.0, r.myw_R_Net_Local_yield / 1000.0);
  c.setValue("my_w_R_Net_Local", r.myw_R_Net_Local_yield / 1000.0, 2);
  // The placeholder names are matched by position: static pressure, wave pressure, source, then
  // Lco before Lca. The two case arguments ahead of them run the other way, Lca first, which is
  // easy to mix up.
  setGoverning(c, span, r.mypOneSideP_w_Net_Local_yield, r.myPressureCond_w_Net_Local_yield, r.mylca_w_Net_Local_yield,
               r.mylco_w_Net_Local_yield,
               {"myFormalPs_w_Net_local_yielding", "myFormalPw_w_Net_local_yielding", "mySource_w_Net_local_yielding",
                "myLco_w_Net_local_yielding", "myLca_w_Net_local_yielding"});
}

void fillShear(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span)
{
  HtmlRes_RunSteps::markStiffenerNotComputed(c, HtmlRes_RunSteps::Step::LocalYieldingTransverse, 0, SM_Tech_MemberChecks::bucklingCause(span));
  const SM_Tech_TransvSpanResults& r = *span.results();
  // Areas go from square millimetres to square centimetres, so the divisor is 100 and not the
  // modulus's 1000: 1250 is shown as 12.50.
  c.setValueMinLimit("my_Ash_A_Net_Local", span.shearAreaYield(false) / 100.0, r.myA_Sh_R_Net_Local_yield / 100.0);
  c.setValue("my_Ash_R_Net_Local", r.myA_Sh_R_Net_Local_yield / 100.0, 2);
  setGoverning(c, span, r.mypOneSideP_A_Sh_Net_Local_yield, r.myPressureCond_A_Sh_Net_Local_yield, r.mylca_A_Sh_Net_Local_yield,
               r.mylco_A_Sh_Net_Local_yield,
               {"myFormalPs_Ash_Net_local_yielding", "myFormalPw_Ash_Net_local_yielding", "mySource_Ash_Net_local_yielding",
                "myLco_Ash_Net_local_yielding", "myLca_Ash_Net_local_yielding"});
}

// Each of the three calls marks its own cells first, so they do not depend on each other and each
// can also be used alone.
void fillYieldChecks(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span)
{
  fillMinWeb(c, span);
  fillModulus(c, span);
  fillShear(c, span);
}

// Looks only at the stored pair of load case and loading condition, not at the ratio. It
// dereferences the results, so the caller must know that they exist.
bool hasBucklingCase(const SM_Tech_TransvSpan& span)
{
  const SM_Tech_TransvSpanResults& r = *span.results();
  return HtmlRes_PlateResults::isCase(r.mylca_bend_Net_buck, r.mylco_bend_Net_buck);
}

void fillBuckling(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span)
{
  HtmlRes_RunSteps::markStiffenerNotComputed(c, HtmlRes_RunSteps::Step::LocalYieldingTransverse, 0, SM_Tech_MemberChecks::bucklingCause(span));
  SM_Tech_TransvSpanResults& r = *span.results();
  // Without a governing case there is no entry to look up, so the cells are marked unavailable and
  // the function returns before TSBucklingResults is asked for one.
  if (!hasBucklingCase(span)) {
    setBendBucklingUnavailable(c);
    // These two cells are not covered by the shared helper, which is why they are named here and
    // set separately at the end of this function.
    setUnavailable(c, {"mySigma_A_Net_Bend_buckling", "myPsi_A_Net_Bend_buckling"});
    return;
  }
  // The stored case and condition serve as the key: the stresses shown are those of the very entry
  // that produced the governing ratio.
  const SM_Tech_LoadResults_BuckTS& b = r.TSBucklingResults(r.mylca_bend_Net_buck, r.mylco_bend_Net_buck);
  setBendBuckling(c, span, b, b.myratio_bend, r.mylca_bend_Net_buck, r.mylco_bend_Net_buck);
  c.setValue("mySigma_A_Net_Bend_buckling", b.mysigma_A, 2);
  c.setValue("myPsi_A_Net_Bend_buckling", b.mypsi_A, 2);
}

// Takes the stiffener and not a span, because profile and material belong to the whole stiffener;
// any page with the same report cells can call it.
void fillReportProfile(HtmlMan_Composer& c, const SM_Tech_TransvStiffener& t)
{
  setReportProfile(c, t.myScantling);
  if (const SM_Tech_Material* material = materialOrNull(t)) {
    setText(c, "myMaterial", materialName(material->myType));
    c.setValue("myMinimumYieldStress", material->myR_eH, 2);
  } else {
    // Without a material the row has no kind and no yield stress to show.
    setUndefined(c, {"myMaterial", "myMinimumYieldStress"});
  }
}

} // namespace HtmlRes_TransvSpanChecks

// ---- check table ------------------------------------------------------------

namespace {
// Returns the full check table with open placeholders. Compared with the summary's short table it
// adds the load-case remarks to the modulus and shear rows, the exact web requirement and the
// buckling stresses and pressures.
QString checkTableTemplate()
{
  const QString mm = "[mm]", kn = "[kN/m<SUP>2</SUP>]", n = "[N/mm<SUP>2</SUP>]";
  // These remarks are reused: the first two stand in a check row and in its pressure row, the
  // buckling remark in three rows. Their placeholders therefore occur several times in the one
  // template.
  const QString w = "myLco_w_Net_local_yielding, myLca_w_Net_local_yielding and mySource_w_Net_local_yielding";
  const QString a = "myLco_Ash_Net_local_yielding, myLca_Ash_Net_local_yielding and mySource_Ash_Net_local_yielding";
  const QString b = "myLco_Net_Bend_buckling and myLca_Net_Bend_buckling - myDeflCond_Net_Bend_Buckling";
  // Opens a row with empty label and unit cells. Whoever uses it adds cells for three columns and
  // must close the row.
  const QString head = "<TR>" + labelCell("") + labelCell("");
  QString rows;
  rows += sectionRow("Gross Scantlings", 5);
  rows += checkRow("Spacing and Span (s;l)", mm, valueCell("mySpacing ; mySpan", 3));
  rows += checkRow("Thicknesses", mm, valueCell("t<SUB>WEB</SUB>=myTWeb; t<SUB>FLANGE</SUB>=myTFlange; t<SUB>PLATE</SUB>=myTPlate", 3));
  rows += sectionRow("Net Scantlings", 5);
  rows += checkRow("Corr. Addition", mm, valueCell("myt_C", 3));
  rows += netLocalRows({"Net t for local<BR>yield. checks", "Att. Plating for local yielding<BR>checks (s<SUB>e</SUB> x l<SUB>e</SUB>)",
                        "Att. Plating for buckling<BR>checks (s<SUB>e</SUB> x l<SUB>e</SUB>)"});
  rows += sectionRow("Yielding Checks", 5);
  rows += head + labelCell("Actual") + labelCell("Rules") + labelCell("Remarks") + "</TR>\n";
  // The rounded requirement is the one the actual web is judged by; the value it was rounded from
  // follows in brackets.
  rows += checkRow("Min web t", mm,
                   valueCell("myt_web_A_Net_min") + valueCell("my_rounded_t_web_R_Net_min (myt_web_R_Net_min)") + valueCell(""));
  rows += checkRow("Modulus", "[cm<SUP>3</SUP>]", valueCell("my_w_A_Net_Local") + valueCell("my_w_R_Net_Local") + valueCell(w));
  rows += checkRow("Shear Area", "[cm<SUP>2</SUP>]", valueCell("my_Ash_A_Net_Local") + valueCell("my_Ash_R_Net_Local") + valueCell(a));
  rows += sectionRow("Loads for Yielding Checks", 5);
  rows += head + labelCell("P<SUB>s</SUB>") + labelCell("P<SUB>w</SUB>") + labelCell("Remarks") + "</TR>\n";
  rows += checkRow("Press. for<BR>modulus check", kn,
                   valueCell("myFormalPs_w_Net_local_yielding") + valueCell("myFormalPw_w_Net_local_yielding") + valueCell(w));
  rows += checkRow("Press. for shear check", kn,
                   valueCell("myFormalPs_Ash_Net_local_yielding") + valueCell("myFormalPw_Ash_Net_local_yielding") + valueCell(a));
  rows += sectionRow("Buckling Checks", 5);
  rows += head + labelCell("Lateral", 2) + labelCell("Remarks") + "</TR>\n";
  rows += checkRow("Ratio", "", valueCell("myRatio_Net_Bend_buckling", 2) + valueCell(""));
  rows += checkRow("Actual sig.", n, valueCell("my_Net_Bend_Sigma_a_A_buckling + my_Net_Bend_Sigma_b_A_buckling", 2) + valueCell(""));
  rows += checkRow("Crit. Sig.", n, valueCell("my_Net_Bend_Sigma_R_buckling", 2) + valueCell(""));
  rows += checkRow("P<SUB>s</SUB>", kn, valueCell("myPs_Net_Bend_buckling", 2) + valueCell(b));
  rows += checkRow("P<SUB>w</SUB>", kn, valueCell("myPw_Net_Bend_buckling", 2) + valueCell(b));
  rows += checkRow("Stress State", n,
                   valueCell("&sigma;=mySigma_A_Net_Bend_buckling; &psi;=myPsi_A_Net_Bend_buckling; &tau;=myTau_A_Net_Bend_buckling;", 2) +
                       valueCell(b));
  // The widths add up to 100 (25 + 10 + 15 + 15 + 35). The two tags behind the table take the
  // load-case block and then the link to the Data page.
  return checkTable(rows, {25, 10, 15, 15, 35}) + "__TAG_lcalco____TAG_TransvSpan_Data__";
}
} // namespace

// Catches nothing itself: an exception from a fill function passes on to __results, which then
// shows the Data page instead.
QString HtmlRes_TransvSpan::transvSpanResults(const SM_Tech_TransvSpan& span)
{
  if (span.transvStiffener() == nullptr)
    return QString();
  QString body = checkTableTemplate();
  HtmlMan_Composer c(body, false);
  HtmlRes_TransvSpanChecks::fillScantlings(c, span);
  // The buckling's links before the yielding checks' sources, which hold
  // compartment names.
  HtmlRes_TransvSpanChecks::fillBuckling(c, span);
  HtmlRes_TransvSpanChecks::fillYieldChecks(c, span);
  // The results fragment keeps the links of this block on the Results page; the summary passes its
  // own fragment.
  c.setValue("__TAG_lcalco__", loadCaseBlock(span, ActMan_Uri::toFragmentResults()));
  c.setValue("__TAG_TransvSpan_Data__", dataLink(span));
  // Local checks computed without hull-girder stress say so above them.
  return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(span)) + body;
}

// ---- load-case tables -------------------------------------------------------

namespace {
// Makes one cell of two lines. pair("L_PsIntactYield", "L_L1sIntactYield") gives
// "P=L_PsIntactYield", a line break and "L1=L_L1sIntactYield", and both names are filled later as
// separate placeholders.
QString pair(const char* top, const char* bottom)
{
  return QString("P=%1<BR>L1=%2").arg(top, bottom);
}

// Seven columns: the title, two loaded lengths, two pressures, the modulus and the shear area. The
// row in addRows has a name and six values to match. Five head cells are two rows high, so the
// second head row holds just the two Hog / Sag cells.
QString spanUniformCargoTemplate()
{
  const QString p = " [kN/m<SUP>2</SUP>]";
  // Each row holds one loaded length of each kind; the head's Hog and Sag
  // columns under them are joined so that the columns stay aligned.
  return HtmlRes::heading("Yielding Checks - Uniform Cargo Loads") +
         HtmlRes_Tables::table("<TR>" + headCell("myColTitle", 1, 2, 20) + headCell("L1<SUB>S</SUB> [m]", 1, 1, 16) +
                               headCell("L1<SUB>W</SUB> [m]", 1, 1, 16) + headCell("P<SUB>S</SUB>" + p, 1, 2, 16) +
                               headCell("P<SUB>W</SUB>" + p, 1, 2, 16) + headCell("W [cm<SUP>3</SUP>]", 1, 2, 16) +
                               headCell("A<SUB>SHEAR</SUB> [cm<SUP>2</SUP>]", 1, 2, 16) + "</TR>\n<TR>" + headCell("Hog / Sag") +
                               headCell("Hog / Sag") + "</TR>\nmySpanUniformCargoLoadRow");
}

// Each table ends in a tag such as "mySpanRowYield" that marks where addRows puts its rows. The
// yielding tables have nine columns, a title and four pairs of intact and flooding; the buckling
// table has ten.
QString spanLoadTablesTemplate(bool deckLoad)
{
  const QString p = " [kN/m<SUP>2</SUP>]", n = " [N/mm<SUP>2</SUP>]";
  const QString intactFlooding = headCell("Intact") + headCell("Flooding");
  QString page = HtmlRes::heading("Yielding Checks - Rules Pressures") +
                 HtmlRes_Tables::table("<TR>" + headCell("myColTitle", 1, 2, 20) + headCell("P<SUB>S</SUB>" + p, 2) +
                                       headCell("P<SUB>W</SUB>" + p, 2) + headCell("W [cm<SUP>3</SUP>]", 2) +
                                       headCell("A<SUB>SHEAR</SUB> [cm<SUP>2</SUP>]", 2) + "</TR>\n<TR>" + intactFlooding + intactFlooding +
                                       intactFlooding + intactFlooding + "</TR>\nmySpanRowYield");
  // The uniform cargo table exists only for a span under deck load. addRows must be given the same
  // flag, or it would look for a row tag that is not on the page.
  if (deckLoad)
    page += spanUniformCargoTemplate();
  page += HtmlRes::heading("Yielding Checks - Left and Right Pressures") +
          HtmlRes_Tables::table("<TR>" + headCell("myColTitle", 1, 2, 20) + headCell("P<SUB>S</SUB> from myCompLeft" + p, 2) +
                                headCell("P<SUB>W</SUB> from myCompLeft" + p, 2) + headCell("P<SUB>S</SUB> from myCompRight" + p, 2) +
                                headCell("P<SUB>W</SUB> from myCompRight" + p, 2) + "</TR>\n<TR>" + intactFlooding + intactFlooding +
                                intactFlooding + intactFlooding + "</TR>\nmyLRSpanRowYield");
  page += HtmlRes::heading("Buckling Checks") +
          HtmlRes_Tables::table("<TR>" + headCell("myColTitle", 1, 1, 19) + headCell("Defl.") + headCell("Ratio Lateral Failure") +
                                headCell("&sigma;<SUB>A</SUB>" + n) + headCell("&sigma;<SUB>B</SUB>" + n) + headCell("&sigma;<SUB>X</SUB>" + n) +
                                headCell("&psi;") + headCell("&tau;" + n) + headCell("P<SUB>S</SUB>" + p) + headCell("P<SUB>W</SUB>" + p) +
                                "</TR>\nmySpanRowBuck");
  return page + "__TAG_lcalco____TAG_TransvSpan_Data__";
}

// Adds the row of one load case and loading condition to each table of the page: three rows, or
// four with deck load. Cells are given by name in column order, so a new column needs a change in
// the template's head, in the row's list and in the values.
void addRows(HtmlMan_Composer& page, SM_Tech_TransvSpanResults& r, const QString& name, Lca a, Lco c, bool deckLoad)
{
  // Each row's figures of a step that did not run are marked first.
  const auto mark = [&r](HtmlMan_Composer& k) {
    HtmlRes_RunSteps::markLoadRowNotComputed(k, HtmlRes_RunSteps::Step::LocalYieldingTransverse, 0, r.myBucklingCause);
  };
  addRow(page, "mySpanRowYield",
         rowTemplate("myNameYield", {"PsIntactYield", "PsFloodingYield", "PwIntactYield", "PwFloodingYield", "WIntactYield",
                                     "WFloodingYield", "AShIntactYield", "AShFloodingYield"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           setYieldCells(k, r.OneSideP_Formal_Intact_yielding_vect(a, c), r.OneSideP_Formal_Flooding_yielding_vect(a, c),
                         r.w_R_Net_Intact_yielding_vect(a, c), r.w_R_Net_Flooding_yielding_vect(a, c),
                         r.A_Sh_R_Net_Intact_yielding_vect(a, c), r.A_Sh_R_Net_Flooding_yielding_vect(a, c));
           // The name goes in last in each row, so that its text cannot be taken for a placeholder
           // of the cells.
           k.setValue("myNameYield", name);
         });
  if (deckLoad)
    addRow(page, "mySpanUniformCargoLoadRow",
           rowTemplate("myNameYield", {"L1sUclYield", "L1wUclYield", "PsUclYield", "PwUclYield", "WUclYield", "AShUclYield"}),
           [&](HtmlMan_Composer& k) {
           mark(k);
             const SM_Tech_OneSidePLengths& l = r.PLengths_UniformC_yielding_vect(a, c);
             // Loaded lengths have three decimals in this table and two in the left and right
             // table below.
             k.setValue("L1sUclYield", l.myL1s, 3);
             k.setValue("L1wUclYield", l.myL1w, 3);
             setUniformCargoCells(k, r.OneSideP_Formal_UniformC_yielding_vect(a, c), r.w_R_Net_UniformC_yielding_vect(a, c),
                                  r.A_Sh_R_Net_UniformC_yielding_vect(a, c));
             k.setValue("myNameYield", name);
           });
  addRow(page, "myLRSpanRowYield",
         rowTemplate("myNameYield", {pair("L_PsIntactYield", "L_L1sIntactYield"), pair("L_PsFloodingYield", "L_L1sFloodingYield"),
                                     pair("L_PwIntactYield", "L_L1wIntactYield"), pair("L_PwFloodingYield", "L_L1wFloodingYield"),
                                     pair("R_PsIntactYield", "R_L1sIntactYield"), pair("R_PsFloodingYield", "R_L1sFloodingYield"),
                                     pair("R_PwIntactYield", "R_L1wIntactYield"), pair("R_PwFloodingYield", "R_L1wFloodingYield")}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           // The suffix tells the helper which cells to fill, so the names in the row above must
           // end in exactly "IntactYield" or "FloodingYield".
           setSideCells(k, r.PressureLoads_Formal_Intact_yielding_vect(a, c), "IntactYield");
           setSideCells(k, r.PressureLoads_Formal_Flooding_yielding_vect(a, c), "FloodingYield");
           const SM_Tech_LoadResults_PLengths& li = r.PLengths_Intact_yielding_vect(a, c);
           const SM_Tech_LoadResults_PLengths& lf = r.PLengths_Flooding_yielding_vect(a, c);
           // Puts the placeholder names together from the side and a fixed ending: "L_" and
           // "L1sIntactYield" give "L_L1sIntactYield", the lower line of a cell made by pair().
           const auto lengths = [&](const std::string& prefix, const SM_Tech_OneSidePLengths& il, const SM_Tech_OneSidePLengths& fl) {
             k.setValue((prefix + "L1sIntactYield").c_str(), il.myL1s, 2);
             k.setValue((prefix + "L1wIntactYield").c_str(), il.myL1w, 2);
             k.setValue((prefix + "L1sFloodingYield").c_str(), fl.myL1s, 2);
             k.setValue((prefix + "L1wFloodingYield").c_str(), fl.myL1w, 2);
           };
           lengths("L_", li.myLeft, lf.myLeft);
           lengths("R_", li.myRight, lf.myRight);
           k.setValue("myNameYield", name);
         });
  addRow(page, "mySpanRowBuck",
         rowTemplate("myNameBuck", {"Buck_myDeflCond", "Buck_myRatioBend", "Buck_mySigma_a", "Buck_mySigma_b", "Buck_mySigma_X",
                                    "Buck_myPsi", "Buck_myTau", "Buck_myPs", "Buck_myPw"}),
         [&](HtmlMan_Composer& k) {
           mark(k);
           const SM_Tech_LoadResults_BuckTS& b = r.TSBucklingResults(a, c);
           // "Buck_myPsi" before "Buck_myPs", which begins it.
           k.setValue("Buck_mySigma_X", b.mysigma_A, 2);
           k.setValue("Buck_myPsi", b.mypsi_A, 2);
           setBucklingCells(k, b);
           k.setValue("myNameBuck", name);
         });
}
} // namespace

// Supplies what is particular to a span, namely the template, its row tags, the two compartments
// and the row writer. loadTablesPage interprets the reference and produces the page from them.
QString HtmlRes_TransvSpan::transvSpanLoadResults(const SM_Tech_TransvSpan& span, const std::string& reference)
{
  return loadTablesPage(span, reference, [&] {
    SM_Tech_TransvSpanResults* r = span.results();
    // Read once and used for both the template and the rows, which keeps the two in step.
    const bool deckLoad = span.overlapsDeckLoad();
    const SM_Tech_Epp* epp = span.epp();
    // A span without an Epp has no left and right compartments, so both sides are passed as null.
    // The pair's type is spelled out because both branches of the conditional need a common type.
    const auto sides = epp ? epp->compartmentsLR() : std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*>{nullptr, nullptr};
    return LoadTables{spanLoadTablesTemplate(deckLoad),
                      {"mySpanRowYield", "mySpanUniformCargoLoadRow", "myLRSpanRowYield", "mySpanRowBuck"},
                      "__TAG_TransvSpan_Data__",
                      sides.first,
                      sides.second,
                      [r, deckLoad](HtmlMan_Composer& page, const QString& name, int lca, int lco) {
                        // r and deckLoad are captured by value: this callback is returned inside
                        // LoadTables and outlives the locals of the enclosing lambda, so
                        // references to them would dangle. The plain integers are cast back to the
                        // two enums here.
                        addRows(page, *r, name, Lca(lca), Lco(lco), deckLoad);
                      }};
  });
}

// ---- the page operation -----------------------------------------------------

QString HtmlRes_TransvSpan::__results(const std::string& uri) const
{
  // Chooses between three contents: the load tables when the uri carries a query, the check table
  // when it does not or the query cannot be used, and the Data page when the checks cannot be
  // shown.
  return HtmlRes::guarded(uri, [&]() -> QString {
    const SM_Tech_TransvSpan& span = HtmlRes::resolve<SM_Tech_TransvSpan>(uri);
    try {
      // Called for its exception alone. A span whose results cannot be had goes straight to the
      // catch below, before any of the page is built.
      span.results();
      QString page = HtmlRes::outerPage("Transverse Stiffener Span myId (Span mySpanId of myTransvId )", "myTransvSpanResults");
      HtmlMan_Composer composer(page, false);
      composer.setValue("__TAG_PageHeader__",
                        HtmlRes::pageHeader(HtmlRes::sectionPath(HtmlRes::currentSection()), ActMan_Uri::toFragmentResults()));
      const SM_Tech_TransvStiffener* stiffener = span.transvStiffener();
      if (stiffener == nullptr)
        return QString();
      composer.setValue("myId", static_cast<unsigned long>(span.Id()));
      // The position counted from 1, as on the Data page, next to the span's own Id in the line
      // above.
      composer.setValue("mySpanId", static_cast<unsigned long>(stiffener->spanIndex(&span) + 1));
      composer.setAnchor("myTransvId", *stiffener);
      QString body;
      try {
        // Only the value of the first query item is used as the reference; its key and any further
        // items are ignored.
        const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
        body = items.empty() ? transvSpanResults(span) : transvSpanLoadResults(span, items.front().second);
      } catch (const HtmlRes::Error&) {
        // A reference that raises this error still gives a useful page, the check table. An
        // exception thrown by this call is no longer caught here and goes to the outer handler.
        body = transvSpanResults(span);
      }
      // Inserted after the title's values, so that the body's text is not searched for their
      // placeholders.
      composer.setValue("myTransvSpanResults", body);
      return page;
    } catch (const TextException&) {
      // Drops the page begun above and answers with the Data page, which resolves the uri again
      // and needs no results.
      return __data(uri);
    }
  });
}
