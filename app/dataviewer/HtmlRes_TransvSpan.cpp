// A span's Data page, summary, tip and report rows, and the choice of its
// default page.
#include "HtmlRes_TransvSpan.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StiffShared.h"
#include "HtmlRes_TransvSpanChecks.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_MemberChecks.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

using namespace HtmlRes_Stiff;

namespace {
// The rows that the data table and the summary's short table share.
QString geometryRows()
{
  // The "my..." words are placeholders that fillGeometry replaces. A row added here needs its
  // value set there, or the bare word shows on the page.
  return HtmlRes::dataRow("Panel", "", "myPanelId") + HtmlRes::dataRow("Start Point (Y;Z)", "[m;m]", "(myYStart ; myZStart)") +
         HtmlRes::dataRow("End Point (Y;Z)", "[m;m]", "(myYEnd ; myZEnd)") + HtmlRes::dataRow("Length", "[m]", "myLength") +
         HtmlRes::dataRow("Reference Epp", "", "myEppId");
}

// Fills each placeholder of geometryRows. The panel comes from the stiffener, the Epp and the end
// points from the span; a missing panel or Epp is marked undefined, so the row stays in the table.
void fillGeometry(HtmlMan_Composer& c, const SM_Tech_TransvSpan& span, const SM_Tech_TransvStiffener& stiffener)
{
  if (const SM_Tech_Panel* panel = stiffener.panel())
    c.setAnchor("myPanelId", *panel);
  else
    c.setUndefined("myPanelId");
  const SM_GeomYZ_Point start = span.startPoint(), end = span.endPoint();
  c.setValue("myYStart", start.Y(), 3);
  c.setValue("myZStart", start.Z(), 3);
  c.setValue("myYEnd", end.Y(), 3);
  c.setValue("myZEnd", end.Z(), 3);
  c.setValue("myLength", span.length(), 2);
  if (const SM_Tech_Epp* epp = span.epp())
    c.setAnchor("myEppId", *epp);
  else
    c.setUndefined("myEppId");
}

unsigned long position(const SM_Tech_TransvSpan& span, const SM_Tech_TransvStiffener& stiffener)
{
  // spanIndex counts from 0 and the pages count from 1: index 0 is shown as span 1.
  return static_cast<unsigned long>(stiffener.spanIndex(&span)) + 1;
}

// Returns the short check table with its placeholders still open. It has five columns: label, unit
// and three for values. transvSpanSummary fills it, the buckling ratio included.
QString spanSummaryTemplate()
{
  const QString mm = "[mm]", kn = "[kN/m<SUP>2</SUP>]";
  // Rows of one value keep the label and unit columns of the other rows, so
  // that every unit stands in one column.
  const auto wide = [](const QString& label, const QString& unit, const QString& value) {
    // One label, one unit and a value over three columns make up the five that the section rows
    // span.
    return "<TR>" + labelCell(label) + labelCell(unit) + valueCell(value, 3) + "</TR>\n";
  };
  const QString w = "myLco_w_Net_local_yielding, myLca_w_Net_local_yielding and mySource_w_Net_local_yielding";
  const QString a = "myLco_Ash_Net_local_yielding, myLca_Ash_Net_local_yielding and mySource_Ash_Net_local_yielding";
  QString rows = sectionRow("Gross Scantlings", 5);
  rows += wide("Spacing and Span s;l", mm, "mySpacing ; mySpan");
  rows += wide("Thickness (t<SUB>WEB</SUB>; t<SUB>FLANGE </SUB>; t<SUB>PLATE</SUB>)", mm, "myTWeb ; myTFlange; myTPlate");
  rows += sectionRow("Net Scantlings", 5);
  rows += wide("Corr. Addition", mm, "myt_C");
  rows += wide("Net t for local yield. checks (t<SUB>WEB</SUB>; t<SUB>FLANGE</SUB>; t<SUB>PLATE</SUB>)", mm,
               "myt_Web_Net_Local; myt_Flange_Net_Local; myt_Plate_Net_Local");
  rows += wide("Att. Plating s<SUB>e</SUB> x l<SUB>e</SUB>", mm, "myB_Plate_Net_Local_yield x myL_Plate_Net_Local_yield");
  rows += wide("Proportion checks", "", "myProportionCheck");
  rows += sectionRow("Yielding Checks", 5);
  // Empty label and unit cells push the headings over the three value columns.
  rows += checkRow("", "", labelCell("Actual") + labelCell("Rules") + labelCell("Remarks"));
  rows += checkRow("Min web t", mm, valueCell("myt_web_A_Net_min") + valueCell("my_rounded_t_web_R_Net_min") + valueCell(""));
  rows += checkRow("Modulus", "[cm<SUP>3</SUP>]", valueCell("my_w_A_Net_Local") + valueCell("my_w_R_Net_Local") + valueCell(""));
  rows += checkRow("Shear", "[cm<SUP>2</SUP>]", valueCell("my_Ash_A_Net_Local") + valueCell("my_Ash_R_Net_Local") + valueCell(""));
  rows += sectionRow("Loads for Yielding Checks", 5);
  rows += checkRow("", "", labelCell("P<SUB>s</SUB>") + labelCell("P<SUB>w</SUB>") + labelCell("Remarks"));
  rows += checkRow("Press. for modulus check", kn,
                   valueCell("myFormalPs_w_Net_local_yielding") + valueCell("myFormalPw_w_Net_local_yielding") + valueCell(w));
  rows += checkRow("Press. for shear check", kn,
                   valueCell("myFormalPs_Ash_Net_local_yielding") + valueCell("myFormalPw_Ash_Net_local_yielding") + valueCell(a));
  rows += sectionRow("Buckling Checks", 5);
  rows += checkRow("", "", labelCell("Lateral", 2) + labelCell("Remarks"));
  rows += checkRow("Ratio", "", valueCell("myRatio_Net_Bend_buckling", 2) + valueCell(""));
  // The widths add up to 100 (22 + 10 + 18 + 18 + 32). The tag behind the table is where the
  // summary puts the load-case block.
  return checkTable(rows, {22, 10, 18, 18, 32}) + "__TAG_lcalco__";
}

// Returns a blank separator row and the three rows of one span in the report, eleven columns wide.
QString spanCompactTemplate()
{
  // The name cell is three rows high and is used twice, as first and last column. The two rows
  // that follow the main one therefore supply nine columns, not eleven.
  const QString name = reportCell("Span mySpanId of TSmyTransvId", 1, 3, 15);
  QString rows = "<TR>" + reportCell("", 11) + "</TR>\n";
  rows += "<TR>" + name + reportCell("myType myStandard", 1, 1, 14) + reportCell("myH_Web_Grossxmyt_Web_Gross", 1, 1, 14) +
          reportCell("myH_Flange_Grossxmyt_Flange_Gross", 1, 1, 5) + reportCell("myMaterial, myMinimumYieldStress", 1, 1, 9) +
          reportCell("", 1, 1, 5) + reportCell("myB_Plate_Net_Local_yieldxmyt_Plate_Net_Local_yield", 1, 1, 5) +
          reportCell("myt_C", 1, 1, 11) + reportCell("myt_web_A_Net_min", 1, 1, 13) + reportCell("my_rounded_t_web_R_Net_min", 1, 1, 13) +
          name + "</TR>\n";
  // The row is written once for the modulus. In the second pass each "_w_" becomes "_Ash_", so
  // "my_w_A_Net_Local" turns into "my_Ash_A_Net_Local", the placeholder that fillShear sets. New
  // cells must keep to this naming to work in both rows.
  for (const char* kind : {"_w_", "_Ash_"}) {
    QString cells = reportCell("my_w_A_Net_Local") + reportCell("my_w_R_Net_Local") + reportCell("") + reportCell("") +
                    reportCell("myFormalPs_w_Net_local_yielding") + reportCell("myFormalPw_w_Net_local_yielding") +
                    reportCell("myLca_w_Net_local_yielding;myLco_w_Net_local_yielding") + reportCell("mySource_w_Net_local_yielding", 2);
    rows += "<TR>" + cells.replace("_w_", kind) + "</TR>\n";
  }
  return rows;
}

// The tip's value for the sketch view; null for a view without one.
QString tipValue(const SM_Tech_TransvSpan& span, const SM_Tech_TransvStiffener& t, unsigned view)
{
  // The profile's own views are tried first. The test is for null, not empty, so an empty text
  // from profileTip counts as an answer and ends the search.
  const QString profile = profileTip(t, view, 14);
  if (!profile.isNull())
    return profile;
  switch (view) {
  case 35:
    return HtmlRes::number(span.results()->ratio_w_Net_Local_yield(span.modulusYield(false)), 2);
  case 36:
    return HtmlRes::number(span.results()->ratio_A_Sh_Net_Local_yield(span.shearAreaYield(false)), 2);
  // The required web thickness comes from the stiffener's results, while the ratio is computed by
  // the span's results.
  case 37:
    return HtmlRes::number(span.results()->ratio_t_Net_min(t.results()->myt_web_R_Net_min, t.myScantling, true), 2);
  case 38:
    return HtmlRes::number(span.results()->ratio_bend_Net_buck(), 2);
  // The envelope takes the same inputs as the web, modulus and shear ratios above, so the four
  // views must change together.
  case 39:
    return HtmlRes::number(span.results()->ratio_envelope_Net(t.results()->myt_web_R_Net_min, t.myScantling, span.modulusYield(false),
                                                              span.shearAreaYield(false), true),
                           2);
  }
  return QString();
}
} // namespace

QString HtmlRes_TransvSpan::transvSpanData(const SM_Tech_TransvSpan& span)
{
  const SM_Tech_TransvStiffener* stiffener = span.transvStiffener();
  if (stiffener == nullptr)
    return QString();
  QString html = HtmlRes::heading("Main Dimensions and Features (Span mySpanId of myTransvId )") +
                 HtmlRes::dataTable(geometryRows() + HtmlRes::dataRow("Inside Compartment", "", "myComp"));
  // The composer works on html itself, so the string returned at the end is the filled one.
  HtmlMan_Composer c(html, false);
  c.setValue("mySpanId", position(span, *stiffener));
  c.setAnchor("myTransvId", *stiffener);
  fillGeometry(c, span, *stiffener);
  if (const SM_Tech_Compartment* compartment = span.compartmentIn())
    c.setAnchor("myComp", *compartment);
  else
    c.setValue("myComp", "Not found");
  return html;
}

// Shows the check table when the checks can be evaluated and the bare geometry otherwise. Each of
// the two is built in a string of its own, so a table abandoned half filled never reaches the
// page.
QString HtmlRes_TransvSpan::transvSpanSummary(const SM_Tech_TransvSpan& span)
{
  const SM_Tech_TransvStiffener* stiffener = span.transvStiffener();
  if (stiffener == nullptr)
    return QString();
  // Used for both ways out: no results at all, and a check that throws while the table is being
  // filled.
  const auto geometryOnly = [&] {
    QString html = HtmlRes::dataTable(geometryRows());
    HtmlMan_Composer c(html, false);
    fillGeometry(c, span, *stiffener);
    return html;
  };
  // findResults lets the missing case be tested here, before the fill functions go through
  // results() and dereference it.
  if (span.findResults() == nullptr)
    return geometryOnly();
  // A check that cannot be evaluated for this span (no compartment, no
  // load case) leaves the geometry, as before a calculation.
  try {
    QString html = spanSummaryTemplate();
    HtmlMan_Composer c(html, false);
    HtmlRes_TransvSpanChecks::fillScantlings(c, span);
    HtmlRes_TransvSpanChecks::fillYieldChecks(c, span);
    // The ratio is read only when a governing case is stored. It is shown against a maximum of
    // 1.0, so 0.85 is within the limit and 1.05 is above it.
    if (HtmlRes_TransvSpanChecks::hasBucklingCase(span))
      c.setValueMaxLimit("myRatio_Net_Bend_buckling", span.results()->ratio_bend_Net_buck(), 1.0);
    else
      c.setUnavailable("myRatio_Net_Bend_buckling");
    // The block is the one of the Results page, but it is given the summary's fragment instead. It
    // goes in after the figures, so its text is not searched for their placeholders.
    c.setValue("__TAG_lcalco__", loadCaseBlock(span, ActMan_Uri::toFragmentSummary()));
    return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(span)) + html;
  } catch (const TextException&) {
    return geometryOnly();
  }
}

// Fills the report rows through the same check functions as the pages, so the report and the check
// table cannot show different figures for one span.
QString HtmlRes_TransvSpan::transvSpanCompactRow(const SM_Tech_TransvSpan& span)
{
  const SM_Tech_TransvStiffener* stiffener = span.transvStiffener();
  if (stiffener == nullptr)
    return QString();
  return HtmlRes::warned([&] {
    // Results are fetched inside the callback so that an exception from here or from the fill
    // functions ends in warned() and costs only this span's rows.
    const SM_Tech_TransvSpanResults& r = *span.results();
    QString rows = spanCompactTemplate();
    HtmlMan_Composer c(rows, false);
    c.setValue("mySpanId", position(span, *stiffener));
    // A plain number and not an anchor, unlike on the pages: the second span of stiffener 15 reads
    // "Span 2 of TS15".
    c.setValue("myTransvId", static_cast<unsigned long>(stiffener->Id()));
    c.setValue("myB_Plate_Net_Local_yield", span.plateBreadthYield(), 2);
    c.setValue("myt_Plate_Net_Local_yield", span.plateThicknessYield(false), 2);
    c.setValue("myt_C", r.myt_C, 2);
    // fillScantlings is not called here, which is why the plating and the corrosion column are set
    // directly above.
    HtmlRes_TransvSpanChecks::fillYieldChecks(c, span);
    HtmlRes_TransvSpanChecks::fillReportProfile(c, *stiffener);
    return rows;
  });
}

// ---- page operations --------------------------------------------------------

QString HtmlRes_TransvSpan::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_TransvSpan>(*this, uri);
}

QString HtmlRes_TransvSpan::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_TransvSpan& span = HtmlRes::resolve<SM_Tech_TransvSpan>(uri);
    // Two different numbers appear on this page: the title shows the span's own Id, the heading
    // from transvSpanData its position along the stiffener.
    return HtmlRes::objectPage("Transverse Stiffener Span myId", ActMan_Uri::toFragmentData(), span.Id(),
                               [&] { return transvSpanData(span); });
  });
}

QString HtmlRes_TransvSpan::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&]() -> QString {
    const SM_Tech_TransvSpan& span = HtmlRes::resolve<SM_Tech_TransvSpan>(uri);
    const SM_Tech_TransvStiffener* stiffener = span.transvStiffener();
    if (stiffener == nullptr)
      return QString();
    QString page = HtmlRes::summaryPage("Span mySpanId of myTransvId ", "myTransvSpanSummary");
    // Done before the summary is inserted; afterwards it would also centre paragraphs with the
    // same tag inside the summary's text.
    page.replace("<P STYLE=\"margin-bottom: 0in\">", "<P ALIGN=CENTER STYLE=\"margin-bottom: 0in\">");
    HtmlMan_Composer composer(page, false);
    // The summary has no page header, so the tag is emptied; left alone, it would show as text.
    composer.setValue("__TAG_PageHeader__", "");
    composer.setValue("mySpanId", position(span, *stiffener));
    composer.setAnchor("myTransvId", *stiffener);
    // Inserted last, so the summary's own text is not searched for the title's placeholders.
    composer.setValue("myTransvSpanSummary", transvSpanSummary(span));
    return page;
  });
}

QString HtmlRes_TransvSpan::__tip(const std::string& uri) const
{
  // The cast gives null when the uri names some other kind of object or none. The tip then still
  // goes through viewTip, with callbacks that answer with an empty text.
  const auto* span = dynamic_cast<const SM_Tech_TransvSpan*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
  const SM_Tech_TransvStiffener* stiffener = span ? span->transvStiffener() : nullptr;
  // The base class's tip goes in as text and the two callbacks add what depends on the view: the
  // value, and the cause from SM_Tech_MemberChecks. A stiffener implies a span, so testing the
  // stiffener alone is enough before tipValue.
  return HtmlRes::viewTip(
      uri, HtmlMan_Resource::__tip(uri),
      [&](unsigned view) { return stiffener ? tipValue(*span, *stiffener, view) : QString(); }, 0,
      [&](unsigned view) { return span ? SM_Tech_MemberChecks::viewCause(view, *span) : std::string(); });
}

QString HtmlRes_TransvSpan::__compactReport(const std::string& uri) const
{
  // The uri is resolved inside the callback so that a failure to find the span is handled by
  // reportRowOrError as well.
  return HtmlRes::reportRowOrError(uri, [&] { return transvSpanCompactRow(HtmlRes::resolve<SM_Tech_TransvSpan>(uri)); });
}

QString HtmlRes_TransvSpan::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

QString HtmlRes_TransvSpan::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
