/*
 * Builds the HTML for one transverse stiffener: data page, results page, summary and report rows.
 * The common pattern is a template string with placeholder names such as myPanelId in its cells,
 * and an HtmlMan_Composer working on that string which replaces the names with values, links or a
 * mark that there is none. The page operations at the end resolve the uri to a stiffener and hand
 * the building to the private methods. Results and summary share fillChecks, which needs computed
 * results and takes thickness, modulus and shear values from the spans that govern them; without
 * results both fall back to the stiffener's dimensions.
 */
#include "HtmlRes_TransvStiff.h"

#include "SM_Tech_MemberChecks.h"
#include "HtmlMan_Composer.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_StiffShared.h"
#include "HtmlRes_Tables.h"
#include "HtmlRes_TransvSpanChecks.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "TextException.h"

#include <string>
#include <vector>

using namespace HtmlRes_Stiff;

namespace {
// The myId in the title is a placeholder too; its value is the stiffener's Id, passed to
// objectPage along with this text.
const char* const transvStiffTitle = "Transverse Stiffener&nbsp; myId";

// The third argument of a row holds the placeholders that fillData and its helpers replace, so a
// name added or changed here needs the same change there. A cell may mix names with fixed text:
// with a height of 200 and a thickness of 10, "myHWeb x myTWeb" reads 200 x 10.
QString dataRows()
{
  using HtmlRes::dataRow;
  return dataRow("Panel", "", "myPanelId") + dataRow("Start Point (Y;Z)", "[m;m]", "(myYStart ; myZStart)") +
         dataRow("End Point (Y;Z)", "[m;m]", "(myYEnd ; myZEnd)") + dataRow("Type", "", "myType") +
         dataRow("Standard (only for bulbs)", "", "myStandard") + dataRow("Web (H x T)", "[mm;mm]", "myHWeb x myTWeb") +
         dataRow("Flange (W x T)", "[mm;mm]", "myHFlange x myTFlange") + dataRow("Material Type", "", "myMaterial") +
         dataRow("Nominal Yield Stress R<SUB>Y</SUB>", "[N/mm<SUP>2</SUP>]", "myNominalYieldStress") +
         dataRow("Minimum Yield Stress R<SUB>eH</SUB>", "[N/mm<SUP>2</SUP>]", "myMinimumYieldStress") +
         dataRow("Section Area", "[mm<SUP>2</SUP>]", "myArea") + dataRow("Total Length", "[m]", "myTotalLength") +
         dataRow("Spacing", "[m]", "mySpacing") + dataRow("Length of Bracket 1", "", "myBracket1Length") +
         dataRow("Length of Bracket 2", "", "myBracket2Length");
}

// Asks the stiffener for no results itself, which is why the summary can use it after results()
// has thrown.
void fillData(HtmlMan_Composer& c, const SM_Tech_TransvStiffener& t)
{
  // A stiffener may have no panel; the cell then reads as undefined instead of holding a link.
  if (const SM_Tech_Panel* panel = t.panel())
    c.setAnchor("myPanelId", *panel);
  else
    c.setUndefined("myPanelId");
  const SM_GeomYZ_Point start = t.startPoint(), end = t.endPoint();
  c.setValue("myYStart", start.Y(), 3);
  c.setValue("myZStart", start.Z(), 3);
  c.setValue("myYEnd", end.Y(), 3);
  c.setValue("myZEnd", end.Z(), 3);
  const SM_Tech_Scantling& p = t.myScantling;
  setProfileData(c, p);
  setMaterialData(c, t);
  try {
    // getArea() is evaluated before setValue starts, so when it throws the placeholder is still in
    // the text for the handler to fill.
    c.setValue("myArea", p.getArea(), 2);
  } catch (const TextException&) {
    // A profile the model cannot measure (a bulb of an unknown standard)
    // still shows its page.
    c.setUndefined("myArea");
  }
  c.setValue("myTotalLength", t.length(), 3);
  c.setValue("mySpacing", t.spacing(), 3);
  c.setValue("myBracket1Length", t.myBracket1.myLength, 3);
  c.setValue("myBracket2Length", t.myBracket2.myLength, 3);
}

// The check table; the summary's has the rounded requirement alone.
QString checksTemplate(bool summary)
{
  const QString mm = "[mm]";
  // Field and Unit take one column each and Value takes two, which gives the 4 columns the section
  // rows span; the widths 60, 16 and 24 add up to 100.
  QString rows = "<TR>" + headCell("Field", 1, 1, 60) + headCell("Unit", 1, 1, 16) + headCell("Value", 2, 1, 24) + "</TR>\n";
  rows += sectionRow("Gross Scantlings", 4);
  // Gross scantlings have no rule value to compare with, so the second value column stays blank in
  // this section.
  rows += checkRow("", "", labelCell("Actual") + labelCell(""));
  rows += checkRow("Web Thickness", mm, valueCell("myt_Web_Gross") + valueCell(""));
  rows += checkRow("Flange Thickness", mm, valueCell("myt_Flange_Gross") + valueCell(""));
  rows += sectionRow("Net Scantlings", 4);
  rows += checkRow("", "", labelCell("Actual") + labelCell("Rules"));
  // The mySpan names inside the row labels become links to the governing span, so the label itself
  // tells which span the two values come from.
  rows += checkRow("Minimum Web Thickness (due to mySpan_t_Web_Net_Local)", mm,
                   valueCell("myt_web_A_Net_min") +
                       valueCell(summary ? "my_rounded_t_web_R_Net_min" : "my_rounded_t_web_R_Net_min (myt_web_R_Net_min)"));
  rows += checkRow("Modulus for local yielding checks (due to mySpan_w_A_Net_Local)", "[cm<SUP>3</SUP>]",
                   valueCell("my_w_A_Net_Local") + valueCell("my_w_R_Net_Local"));
  rows += checkRow("Shear Area for local yielding checks (due to mySpan_Ash_A_Net_Local)", "[cm<SUP>2</SUP>]",
                   valueCell("my_Ash_A_Net_Local") + valueCell("my_Ash_R_Net_Local"));
  rows += checkRow("Proportion Checks", "", valueCell("myProportionCheck", 2));
  rows += checkRow("Buckling Lateral", "", valueCell("myRatio_Net_Bend_buckling", 2));
  // Only the results page gets the tag for a link to the data page; transvStiffResults replaces it
  // after the span list.
  return HtmlRes_Tables::table(rows) + (summary ? "mySpanList" : "mySpanList__TAG_TransvStiff_Data__");
}

QString spanLinkText(const SM_Tech_TransvStiffener& t, const SM_Tech_TransvSpan& span)
{
  // The index is raised by one for display, so index 0 reads "Span 1".
  return QString("Span %1").arg(static_cast<unsigned long>(t.spanIndex(&span)) + 1);
}

// A check the run did not make has no governing span: its span, actual,
// rules and governing case read "not computed", on the pages and in the
// report's rows.
void markChecksNotComputed(HtmlMan_Composer& c, const SM_Tech_TransvStiffener& t)
{
  const SM_Tech_RunSteps steps = HtmlRes_RunSteps::current();
  // The combined text with the brackets comes before its two parts: replaced as a whole it gives
  // one "not computed", while the parts taken first would give the mark twice. The parts are still
  // listed for the templates that hold them singly.
  HtmlRes_RunSteps::markUnless(c, steps.computed(SM_Tech_RunSteps::MinThicknessTransverse),
                               {"mySpan_t_Web_Net_Local", "myt_web_A_Net_min", "my_rounded_t_web_R_Net_min (myt_web_R_Net_min)",
                                "my_rounded_t_web_R_Net_min", "myt_web_R_Net_min"});
  std::vector<std::string> yielding;
  // The names are written once for the modulus and turned into those of the shear area: "_w_"
  // leaves my_w_A_Net_Local as it is, "_Ash_" makes it my_Ash_A_Net_Local. Eight names and two
  // kinds give 16 entries.
  for (const char* kind : {"_w_", "_Ash_"})
    for (const char* name : {"mySpan_w_A_Net_Local", "my_w_A_Net_Local", "my_w_R_Net_Local", "myFormalPs_w_Net_local_yielding",
                             "myFormalPw_w_Net_local_yielding", "mySource_w_Net_local_yielding", "myLco_w_Net_local_yielding",
                             "myLca_w_Net_local_yielding"})
      yielding.push_back(QString(name).replace("_w_", kind).toStdString());
  // The pointers refer to the characters held by the strings in yielding, so they are taken only
  // once that vector is complete; a later push_back could move the strings and leave them
  // dangling.
  std::vector<const char*> names;
  for (const std::string& name : yielding)
    names.push_back(name.c_str());
  HtmlRes_RunSteps::markUnless(c, steps.computed(SM_Tech_RunSteps::LocalYieldingTransverse), names);
  // Buckling needs more than its step in the run: a non-empty cause for this stiffener also marks
  // the ratio as not computed.
  HtmlRes_RunSteps::markUnless(c, steps.bucklingComputed() && SM_Tech_MemberChecks::bucklingCause(t).empty(), {"myRatio_Net_Bend_buckling"});
}

// Steps shared by the results and the summary: each check from the span
// that governs it.
void fillChecks(HtmlMan_Composer& c, SM_Tech_TransvStiffener& t)
{
  SM_Tech_TransvStiffResults& r = *t.results();
  // Has to come before the values are filled: the names it replaces are then gone from the text,
  // so the later calls cannot put "unavailable" or a value in place of "not computed".
  markChecksNotComputed(c, t);
  setWebFlange(c, t.myScantling, "myt_Web_Gross", "myt_Flange_Gross");
  // A null pointer means that no span governs this check. The link and the values are then set to
  // unavailable together, so that no placeholder is left in the row.
  if (const SM_Tech_TransvSpan* s = r.mypSpan_t_Web_Net_Local) {
    c.setAnchor("mySpan_t_Web_Net_Local", *s, spanLinkText(t, *s));
    HtmlRes_TransvSpanChecks::fillMinWeb(c, *s);
  } else {
    setUnavailable(c, {"mySpan_t_Web_Net_Local", "myt_web_A_Net_min", "my_rounded_t_web_R_Net_min", "myt_web_R_Net_min"});
  }
  if (const SM_Tech_TransvSpan* s = r.mypSpan_w_A_Net_Local) {
    c.setAnchor("mySpan_w_A_Net_Local", *s, spanLinkText(t, *s));
    HtmlRes_TransvSpanChecks::fillModulus(c, *s);
  } else {
    setUnavailable(c, {"mySpan_w_A_Net_Local", "my_w_A_Net_Local", "my_w_R_Net_Local"});
  }
  if (const SM_Tech_TransvSpan* s = r.mypSpan_Ash_A_Net_Local) {
    c.setAnchor("mySpan_Ash_A_Net_Local", *s, spanLinkText(t, *s));
    HtmlRes_TransvSpanChecks::fillShear(c, *s);
  } else {
    setUnavailable(c, {"mySpan_Ash_A_Net_Local", "my_Ash_A_Net_Local", "my_Ash_R_Net_Local"});
  }
  // Web and flange must both pass; one buckled part is enough for NOT OK.
  const bool proportioned = !r.is_flange_buckled(&t) && !r.is_web_buckled(&t);
  c.setValue("myProportionCheck", proportioned ? "OK" : "<FONT COLOR='RED'>NOT OK</FONT>");
  // A ratio of the whole stiffener only where one span is the stiffener.
  const auto& spans = t.spanList();
  // The tests run from left to right, so front() is reached only for a non-empty list and
  // dereferenced only when not null. A stiffener of several spans shows no ratio here, even if its
  // spans have one. The limit handed over with the ratio is 1.0.
  if (t.isMonoSpan() && !spans.empty() && spans.front() && HtmlRes_TransvSpanChecks::hasBucklingCase(*spans.front()))
    c.setValueMaxLimit("myRatio_Net_Bend_buckling", spans.front()->results()->ratio_bend_Net_buck(), 1.0);
  else
    c.setUnavailable("myRatio_Net_Bend_buckling");
}

QString transvStiffCompactTemplate()
{
  // The name cell spans three rows: the profile row and the two yielding rows below it. It stands
  // at both ends, so with the nine columns between them the table has the 11 columns that the
  // blank first row spans.
  const QString name = reportCell("TSmyId", 1, 3, 5);
  QString rows = "<TR>" + reportCell("", 11) + "</TR>\n";
  rows += "<TR>" + name + reportCell("myType myStandard", 1, 1, 14) + reportCell("myH_Web_Grossxmyt_Web_Gross", 1, 1, 14) +
          reportCell("myH_Flange_Grossxmyt_Flange_Gross", 1, 1, 5) + reportCell("myMaterial, myMinimumYieldStress", 1, 1, 9) +
          reportCell("", 1, 1, 5) + reportCell("", 1, 1, 6) + reportCell("", 1, 1, 12) + reportCell("myt_web_A_Net_min", 1, 1, 14) +
          reportCell("my_rounded_t_web_R_Net_min", 1, 1, 15) + name + "</TR>\n";
  // One row for the modulus and one for the shear area, made from the same cells by changing "_w_"
  // in their names. The cells must keep adding up to nine columns, the last one counting as two.
  for (const char* kind : {"_w_", "_Ash_"}) {
    QString cells = reportCell("my_w_A_Net_Local") + reportCell("my_w_R_Net_Local") + reportCell("") + reportCell("") +
                    reportCell("myFormalPs_w_Net_local_yielding") + reportCell("myFormalPw_w_Net_local_yielding") +
                    reportCell("myLca_w_Net_local_yielding;myLco_w_Net_local_yielding") + reportCell("mySource_w_Net_local_yielding", 2);
    rows += "<TR>" + cells.replace("_w_", kind) + "</TR>\n";
  }
  return rows;
}
} // namespace

void HtmlRes_TransvStiff::transvStiffSpanList(HtmlMan_Composer& composer, const SM_Tech_TransvStiffener& t)
{
  const auto& spans = t.spanList();
  // The placeholder is replaced by nothing, since otherwise its name would show on the page.
  if (spans.empty()) {
    composer.setValue("mySpanList", "");
    return;
  }
  // The list grows from its own tail: each span turns mySpanId into a link and myNextSpanId into a
  // new pair of names. After two spans the text is "Span 1 Span 2 mySpanId myNextSpanId", and the
  // leftover pair is removed after the loop.
  QString list = "mySpanId myNextSpanId";
  {
    HtmlMan_Composer links(list, false);
    for (const SM_Tech_TransvSpan* span : spans) {
      // A null entry is passed over before the names are touched, so the pair stays ready for the
      // next span.
      if (span == nullptr)
        continue;
      links.setAnchor("mySpanId", *span, spanLinkText(t, *span));
      links.setValue("myNextSpanId", "mySpanId myNextSpanId");
    }
    links.setValue("mySpanId myNextSpanId", "");
  }
  // The finished list goes in as one value; links has gone out of scope by now and no longer works
  // on the string.
  composer.setValue("mySpanList", "<P>" + headingParagraph("<B> View </B>" + list) + "</P>\n");
}

QString HtmlRes_TransvStiff::transvStiffData(SM_Tech_TransvStiffener& t)
{
  QString html = HtmlRes::heading("Main Dimensions and Features") + HtmlRes::dataTable(dataRows()) + "mySpanList";
  HtmlMan_Composer c(html, false);
  fillData(c, t);
  transvStiffSpanList(c, t);
  return html;
}

// Expects a stiffener whose results() does not throw; __results makes sure of this before it calls
// here.
QString HtmlRes_TransvStiff::transvStiffResults(SM_Tech_TransvStiffener& t)
{
  QString html = checksTemplate(false);
  HtmlMan_Composer c(html, false);
  fillChecks(c, t);
  transvStiffSpanList(c, t);
  c.setValue("__TAG_TransvStiff_Data__", dataLink(t));
  // Local checks computed without hull-girder stress say so above them.
  return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(t)) + html;
}

QString HtmlRes_TransvStiff::transvStiffSummary(SM_Tech_TransvStiffener& t)
{
  try {
    // Called only for its exception: a stiffener without results leaves the block here, before a
    // check table is built.
    t.results();
    QString html = checksTemplate(true);
    HtmlMan_Composer c(html, false);
    fillChecks(c, t);
    transvStiffSpanList(c, t);
    return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(t)) + html;
  } catch (const TextException&) {
    // Starts from a new string, so anything a failed attempt had already filled is dropped. A
    // TextException from a later step of the block ends here as well, not just one from results().
    QString html = HtmlRes::dataTable(dataRows()) + "mySpanList";
    HtmlMan_Composer c(html, false);
    fillData(c, t);
    transvStiffSpanList(c, t);
    return html;
  }
}

QString HtmlRes_TransvStiff::transvStiffCompactRow(SM_Tech_TransvStiffener& t)
{
  // The results are asked for inside the lambda, so that their exception reaches warned and ends
  // as a null row with a logged warning.
  return HtmlRes::warned([&] {
    const SM_Tech_TransvStiffResults& r = *t.results();
    QString rows = transvStiffCompactTemplate();
    HtmlMan_Composer c(rows, false);
    c.setValue("myId", static_cast<unsigned long>(t.Id()));
    // Comes before the span values for the same reason as in fillChecks: a check that was not run
    // must keep its "not computed".
    markChecksNotComputed(c, t);
    if (const SM_Tech_TransvSpan* s = r.mypSpan_t_Web_Net_Local)
      HtmlRes_TransvSpanChecks::fillMinWeb(c, *s);
    else
      setUnavailable(c, {"myt_web_A_Net_min", "my_rounded_t_web_R_Net_min"});
    // Marks the seven cells of one yielding row. The byte array made by toLatin1 lives until the
    // call has ended, so the pointer is valid for that long; it must not be stored in a variable
    // first.
    const auto unavailable = [&](const char* kind) {
      for (const char* name : {"my_w_A_Net_Local", "my_w_R_Net_Local", "myFormalPs_w_Net_local_yielding", "myFormalPw_w_Net_local_yielding",
                               "mySource_w_Net_local_yielding", "myLco_w_Net_local_yielding", "myLca_w_Net_local_yielding"})
        c.setUnavailable(QString(name).replace("_w_", kind).toLatin1().constData());
    };
    if (const SM_Tech_TransvSpan* s = r.mypSpan_w_A_Net_Local)
      HtmlRes_TransvSpanChecks::fillModulus(c, *s);
    else
      unavailable("_w_");
    if (const SM_Tech_TransvSpan* s = r.mypSpan_Ash_A_Net_Local)
      HtmlRes_TransvSpanChecks::fillShear(c, *s);
    else
      unavailable("_Ash_");
    // The type, standard, web, flange and material names of the first row are left to this call,
    // as nothing before it in this method sets them directly.
    HtmlRes_TransvSpanChecks::fillReportProfile(c, t);
    return rows;
  });
}

// ---- page operations --------------------------------------------------------

QString HtmlRes_TransvStiff::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_TransvStiffener>(*this, uri);
}

QString HtmlRes_TransvStiff::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    // Resolved inside the lambda, so that an exception for a uri without a matching stiffener is
    // thrown within guarded.
    SM_Tech_TransvStiffener& t = HtmlRes::resolve<SM_Tech_TransvStiffener>(uri);
    return HtmlRes::objectPage(transvStiffTitle, ActMan_Uri::toFragmentData(), t.Id(), [&] { return transvStiffData(t); });
  });
}

QString HtmlRes_TransvStiff::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    SM_Tech_TransvStiffener& t = HtmlRes::resolve<SM_Tech_TransvStiffener>(uri);
    try {
      // Tried before the page is started, so that a stiffener without results is answered with its
      // data page instead.
      t.results();
      return HtmlRes::objectPage(transvStiffTitle, ActMan_Uri::toFragmentResults(), t.Id(), [&] { return transvStiffResults(t); });
    } catch (const TextException&) {
      return __data(uri);
    }
  });
}

QString HtmlRes_TransvStiff::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    SM_Tech_TransvStiffener& t = HtmlRes::resolve<SM_Tech_TransvStiffener>(uri);
    // No fallback is needed here, as transvStiffSummary itself switches to the dimensions when
    // there are no results.
    return HtmlRes::objectSummary("Transv.Stiffener&nbsp; myId", true, t.Id(), [&] { return transvStiffSummary(t); });
  });
}

QString HtmlRes_TransvStiff::__compactReport(const std::string& uri) const
{
  return HtmlRes::reportRowOrError(uri, [&] { return transvStiffCompactRow(HtmlRes::resolve<SM_Tech_TransvStiffener>(uri)); });
}

QString HtmlRes_TransvStiff::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}

QString HtmlRes_TransvStiff::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
