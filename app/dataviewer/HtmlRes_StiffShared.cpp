/*
 * Builds the HTML fragments that stiffener result pages share and fills their named placeholders
 * through an HtmlMan_Composer. One group of functions returns cells, rows and tables as text with
 * placeholder names still in it; the set functions then replace those names with numbers, texts or
 * links, or mark them undefined or unavailable. Load tables tie both together: loadTablesPage
 * picks the cases from a reference, has the caller's callback add rows through addRow, and then
 * clears the list placeholders. Placeholders are matched by name within the text, so the order of
 * the fills matters wherever inserted text could contain a name.
 */
#include "HtmlRes_StiffShared.h"

#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_LoadRows.h"
#include "HtmlRes_Tables.h"
#include "NearestRounding.h"
#include "SM_Tech.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_LoadResults_BuckStiff.h"
#include "SM_Tech_LoadResults_P.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_OneSidePressures.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_Stiffener.h"
#include "TextException.h"

namespace HtmlRes_Stiff {

namespace {
// The array size N is deduced from the table, so adding a text widens the accepted range by
// itself. An index outside 0 to N-1 gives a null QString, which setText turns into the undefined
// mark.
template <std::size_t N> QString pick(const char* const (&texts)[N], int index)
{
  return index >= 0 && index < static_cast<int>(N) ? QString(texts[index]) : QString();
}

// A width of 0 or less means no attribute at all. In the pattern the last percent sign is literal,
// so 25 gives " WIDTH=25%".
QString widthAttribute(int width)
{
  return width > 0 ? QString(" WIDTH=%1%").arg(width) : QString();
}

// The pressures of a one-side record; both unavailable without one.
void setPressures(HtmlMan_Composer& composer, const SM_Tech_OneSidePressures* pressure, const char* ps, const char* pw)
{
  if (pressure) {
    composer.setValue(ps, pressure->myPs, 2);
    composer.setValue(pw, pressure->myPw, 2);
  } else {
    setUnavailable(composer, {ps, pw});
  }
}

// A span of 1 is the HTML default and is left out. For example, spans(3, 1) gives just "
// COLSPAN=3" and spans(1, 1) an empty string.
QString spans(int colspan, int rowspan)
{
  QString attributes;
  if (colspan > 1)
    attributes += QString(" COLSPAN=%1").arg(colspan);
  if (rowspan > 1)
    attributes += QString(" ROWSPAN=%1").arg(rowspan);
  return attributes;
}
} // namespace

// Types count from 1 but the table from 0, hence the shift: type 1 reads index 0, "FLAT", while
// type 0 becomes -1, which pick rejects. standardName shifts the same way.
QString typeName(int type)
{
  static const char* const names[] = {"FLAT", "BULB", "ANGLE", "T-BAR"};
  return pick(names, type - 1);
}

QString standardName(int standard)
{
  static const char* const names[] = {"DIN", "AFNOR", "BS", "JIS", "OTHER"};
  return pick(names, standard - 1);
}

// Unlike types and standards, kinds count from 0 and index the table directly. Kind 0 therefore
// has a real text, "Not set", and is not treated as undefined.
QString materialName(int kind)
{
  static const char* const names[] = {"Not set", "Steel", "Stainless Steel", "Aluminium Rolled", "Aluminium Extruded"};
  return pick(names, kind);
}

// Turns the model's TextException into a null pointer so that callers can test for it. Exceptions
// of other types still pass through.
SM_Tech_Material* materialOrNull(const SM_Tech_Stiffener& stiffener)
{
  try {
    return stiffener.material();
  } catch (const TextException&) {
    return nullptr;
  }
}

// The test is isNull, not isEmpty: an empty but non-null text is written as a blank value. Lookups
// that find nothing must therefore return QString() and not QString("").
void setText(HtmlMan_Composer& composer, const char* placeholder, const QString& text)
{
  if (text.isNull())
    composer.setUndefined(placeholder);
  else
    composer.setValue(placeholder, text);
}

void setUnavailable(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders)
{
  for (const char* placeholder : placeholders)
    composer.setUnavailable(placeholder);
}

void setUndefined(HtmlMan_Composer& composer, std::initializer_list<const char*> placeholders)
{
  for (const char* placeholder : placeholders)
    composer.setUndefined(placeholder);
}

// The web is decided by whether typeName knows the type, the flange by the cases in setFlange. A
// new profile type has to be added in both places, or its web would show a value while its flange
// stays undefined.
void setWebFlange(HtmlMan_Composer& composer, const SM_Tech_Scantling& s, const char* web, const char* flange)
{
  if (typeName(s.type()).isNull())
    composer.setUndefined(web);
  else
    composer.setValue(web, s.tWeb(), 2);
  setFlange(composer, s, flange);
}

void setFlange(HtmlMan_Composer& composer, const SM_Tech_Scantling& s, const char* flange)
{
  switch (s.type()) {
  case SM_Tech::scant_Flat:
  case SM_Tech::scant_Bulb:
    composer.setValue(flange, "---");
    break;
  case SM_Tech::scant_Angle:
  case SM_Tech::scant_T:
    composer.setValue(flange, s.tFlange(), 2);
    break;
  default:
    composer.setUndefined(flange);
    break;
  }
}

// The web and flange dimensions are written for any type, so a flat bar shows whatever flange
// numbers its scantling stores. setReportProfile differs: it blanks the flange for such profiles.
void setProfileData(HtmlMan_Composer& composer, const SM_Tech_Scantling& s)
{
  setText(composer, "myType", typeName(s.type()));
  if (s.type() == SM_Tech::scant_Bulb) {
    const QString standard = standardName(s.bulbStandard());
    composer.setValue("myStandard", standard.isNull() ? QString("---") : standard);
  } else {
    composer.setValue("myStandard", "-");
  }
  composer.setValue("myHWeb", s.hWeb(), 2);
  composer.setValue("myTWeb", s.tWeb(), 2);
  composer.setValue("myHFlange", s.hFlange(), 2);
  composer.setValue("myTFlange", s.tFlange(), 2);
}

void setMaterialData(HtmlMan_Composer& composer, const SM_Tech_Stiffener& stiffener)
{
  if (SM_Tech_Material* material = materialOrNull(stiffener)) {
    setText(composer, "myMaterial", materialName(material->myType));
    // The nominal yield stress is derived from the material factor: k = 1 gives 235.00 and k =
    // 0.72 gives 326.39. Zero is caught first because the division would yield infinity.
    const double k = material->get_k();
    if (k == 0.0)
      composer.setUndefined("myNominalYieldStress");
    else
      composer.setValue("myNominalYieldStress", 235.0 / k, 2);
    composer.setValue("myMinimumYieldStress", material->myR_eH, 2);
  } else {
    // A stiffener without material has neither kind nor yield stress.
    setUndefined(composer, {"myMaterial", "myNominalYieldStress", "myMinimumYieldStress"});
  }
}

// The standard is set outside the branch on the type, so "myStandard" is filled for an unknown
// type as well. There it is blank, because such a type is not a bulb.
void setReportProfile(HtmlMan_Composer& composer, const SM_Tech_Scantling& s)
{
  const QString type = typeName(s.type());
  if (type.isNull()) {
    setUndefined(composer, {"myType", "myH_Web_Gross", "myt_Web_Gross", "myH_Flange_Gross", "myt_Flange_Gross"});
  } else {
    composer.setValue("myType", type);
    composer.setValue("myH_Web_Gross", s.hWeb(), 2);
    composer.setValue("myt_Web_Gross", s.tWeb(), 2);
    const bool flanged = s.type() == SM_Tech::scant_Angle || s.type() == SM_Tech::scant_T;
    // The blank is QString(""), not a null text, and goes straight to setValue, so the cell
    // appears empty instead of carrying the undefined mark.
    composer.setValue("myH_Flange_Gross", flanged ? HtmlRes::number(s.hFlange(), 2) : QString(""));
    composer.setValue("myt_Flange_Gross", flanged ? HtmlRes::number(s.tFlange(), 2) : QString(""));
  }
  const QString standard = s.type() == SM_Tech::scant_Bulb ? standardName(s.bulbStandard()) : QString();
  composer.setValue("myStandard", standard.isNull() ? QString("") : standard);
}

// The target is put together in URI order: path, then query, then fragment. A query added after
// the fragment would be read as part of the fragment.
std::string loadCaseTarget(const SM_Tech_Object& object, int lca)
{
  std::string target = ActMan_Uri::toPath(object);
  const char* ref = HtmlPres_LoadCase::toRef(lca);
  // toRef may return null for a case it has no reference for; the argument is then an empty text,
  // so no null pointer reaches QString.
  ActMan_Uri::appendQuery(target, toNestedQueryArg("lca", QString(ref ? ref : "")));
  return ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentResults());
}

std::string loadingCondTarget(const SM_Tech_Object& object, int lco)
{
  std::string target = ActMan_Uri::toPath(object);
  const char* ref = HtmlPres_LoadingCond::toRef(lco);
  ActMan_Uri::appendQuery(target, toNestedQueryArg("lco", QString(ref ? ref : "")));
  return ActMan_Uri::appendFragment(target, ActMan_Uri::toFragmentResults());
}

// The placeholders come with the loading condition first, but the numbers with the load case
// first. Both numbers are plain ints, so the compiler does not notice a swap.
void setCaseLinks(HtmlMan_Composer& composer, const SM_Tech_Object& object, const char* lcoPlaceholder, const char* lcaPlaceholder,
                  int lca, int lco)
{
  composer.setAnchor(lcoPlaceholder, loadingCondTarget(object, lco), HtmlPres_LoadingCond::toShortString(lco));
  composer.setAnchor(lcaPlaceholder, loadCaseTarget(object, lca), HtmlPres_LoadCase::toShortString(lca));
}

// A null pressure stands for no governing case, and lca, lco and condition are then ignored.
// Otherwise the two pressures and the links come from the given record and case.
void setGoverning(HtmlMan_Composer& composer, const SM_Tech_Object& object, const SM_Tech_OneSidePressures* pressure, int condition,
                  int lca, int lco, const Governing& p)
{
  if (pressure == nullptr) {
    setUnavailable(composer, {p.ps, p.pw, p.source, p.lco, p.lca});
    return;
  }
  composer.setValue(p.ps, pressure->myPs, 2);
  composer.setValue(p.pw, pressure->myPw, 2);
  setCaseLinks(composer, object, p.lco, p.lca, lca, lco);
  // The source holds compartment names: set last, so that no later
  // placeholder is looked for inside them.
  composer.setValue(p.source, HtmlPres_PressureSource::toHtml(pressure->myOrigin, condition));
}

// The limit is compared with the rounded requirement, while the unrounded one is shown for
// information. An actual thickness between the two values is therefore judged by the rounded one.
void setMinWeb(HtmlMan_Composer& composer, double actual, double required)
{
  const double rounded = SM_Tech::roundnear05(required);
  composer.setValueMinLimit("myt_web_A_Net_min", actual, rounded);
  composer.setValue("my_rounded_t_web_R_Net_min", rounded, 2);
  composer.setValue("myt_web_R_Net_min", required, 2);
}

// The ratio is a separate argument and is not read from the record, so the caller must pass the
// one belonging to the same case as b. Its limit is 1.0.
void setBendBuckling(HtmlMan_Composer& composer, const SM_Tech_Object& object, const SM_Tech_LoadResults_BuckStiff& b, double ratio,
                     int lca, int lco)
{
  composer.setValueMaxLimit("myRatio_Net_Bend_buckling", ratio, 1.0);
  composer.setValue("my_Net_Bend_Sigma_a_A_buckling", b.mysigma_a_A, 2);
  composer.setValue("my_Net_Bend_Sigma_b_A_buckling", b.mysigma_b_A, 2);
  composer.setValue("my_Net_Bend_Sigma_R_buckling", b.mysigma_R, 2);
  composer.setValue("myTau_A_Net_Bend_buckling", b.mytau_A, 2);
  setPressures(composer, b.mypOneSideP, "myPs_Net_Bend_buckling", "myPw_Net_Bend_buckling");
  setCaseLinks(composer, object, "myLco_Net_Bend_buckling", "myLca_Net_Bend_buckling", lca, lco);
  composer.setValue("myDeflCond_Net_Bend_Buckling", HtmlPres_HogSag::toShortString(b.mydeflCond));
}

// This list must name the same placeholders that setBendBuckling fills. One added there and
// forgotten here would stay on the page as raw text whenever no case governs. The last word of the
// deflection placeholder has a capital B, unlike the others.
void setBendBucklingUnavailable(HtmlMan_Composer& composer)
{
  setUnavailable(composer,
                 {"myRatio_Net_Bend_buckling", "my_Net_Bend_Sigma_a_A_buckling", "my_Net_Bend_Sigma_b_A_buckling",
                  "my_Net_Bend_Sigma_R_buckling", "myLco_Net_Bend_buckling", "myLca_Net_Bend_buckling", "myDeflCond_Net_Bend_Buckling",
                  "myPs_Net_Bend_buckling", "myPw_Net_Bend_buckling", "myTau_A_Net_Bend_buckling"});
}

// The three views must be numbered consecutively. With first = 4, view 4 gives the profile, 5 the
// two bracket lengths with three decimals, and 6 the two bracket profiles.
QString profileTip(const SM_Tech_Stiffener& s, unsigned view, unsigned first)
{
  if (view == first)
    return HtmlPres_Scantling::toString(s.myScantling);
  if (view == first + 1)
    return HtmlRes::number(s.myBracket1.myLength, 3) + ";" + HtmlRes::number(s.myBracket2.myLength, 3);
  if (view == first + 2)
    return HtmlPres_Scantling::toString(s.myBracket1.myScantling) + "; " + HtmlPres_Scantling::toString(s.myBracket2.myScantling);
  return QString();
}

// The limit itself is not capped: 50.0 prints as "50" and 50.1 as "50+". Below it, six significant
// digits are kept, so 12.3456789 becomes "12.3457".
QString fatigueLife(double life)
{
  if (life > 50.0)
    return "50+";
  // Not used by name; the object has to stay in scope until the number has been formatted.
  const NearestRounding nearest;
  return QString::number(life, 'g', 6);
}

// A const object at namespace scope would have internal linkage by default. The extern declaration
// in the included header is what makes this one visible to other sources. The text is markup, so
// it must be inserted as HTML.
const char* const smy_notAssessed = "<I>not assessed</I>";

// The detail type is tested first, so the results are not touched for a stiffener without a
// fatigue detail.
bool fatigueAssessed(const SM_Tech_LongStiffener& stiffener)
{
  return stiffener.fatigueData().myDetailType != 0 && stiffener.results()->fatigue_life() > 0.0;
}

QString loadCaseBlock(const SM_Tech_Object& object, const std::string& fragment)
{
  return HtmlRes::loadCaseBlock(ActMan_Uri::toPath(object), "", fragment);
}

// The text is inserted as it stands, so the caller must pass finished HTML.
QString headingParagraph(const QString& textHtml)
{
  return "<FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B>" + textHtml + "</B></FONT></FONT></FONT>";
}

QString dataLink(const SM_Tech_Object& object)
{
  return HtmlRes::dataLink(ActMan_Uri::toPath(object));
}

QString rowTemplate(const char* name, std::initializer_list<QString> cells)
{
  QString html = "<TR>" + labelCell(name);
  for (const QString& cell : cells)
    html += valueCell(cell);
  return html + "</TR>\n";
}

// Appending works by replacing the list placeholder with the row plus the placeholder again. A
// page holding LIST becomes "row1 LIST", then "row1 row2 LIST", which keeps the rows in call
// order. The row is taken by value, so filling it leaves the caller's template unchanged.
void addRow(HtmlMan_Composer& page, const char* list, QString row, const std::function<void(HtmlMan_Composer&)>& fill)
{
  {
    // The inner composer works on row itself. Its block ends before row is read below, so it is
    // finished with the text by then.
    HtmlMan_Composer composer(row, false);
    fill(composer);
  }
  page.setValue(list, row + list);
}

// Dividing by 1000 turns mm3 into cm3 and by 100 turns mm2 into cm2: a modulus of 250000 shows as
// 250.00 and a shear area of 1500 as 15.00.
void setYieldCells(HtmlMan_Composer& row, const SM_Tech_OneSidePressures& intact, const SM_Tech_OneSidePressures& flooding, double wIntact,
                   double wFlooding, double ashIntact, double ashFlooding)
{
  row.setValue("PsIntactYield", intact.myPs, 2);
  row.setValue("PsFloodingYield", flooding.myPs, 2);
  row.setValue("PwIntactYield", intact.myPw, 2);
  row.setValue("PwFloodingYield", flooding.myPw, 2);
  row.setValue("WIntactYield", wIntact / 1000.0, 2);
  row.setValue("WFloodingYield", wFlooding / 1000.0, 2);
  row.setValue("AShIntactYield", ashIntact / 100.0, 2);
  row.setValue("AShFloodingYield", ashFlooding / 100.0, 2);
}

void setUniformCargoCells(HtmlMan_Composer& row, const SM_Tech_OneSidePressures& pressure, double w, double ash)
{
  row.setValue("PsUclYield", pressure.myPs, 2);
  row.setValue("PwUclYield", pressure.myPw, 2);
  row.setValue("WUclYield", w / 1000.0, 2);
  row.setValue("AShUclYield", ash / 100.0, 2);
}

// The names are joined at run time, so the suffix "Yield" fills "L_PsYield", "L_PwYield",
// "R_PsYield" and "R_PwYield". Each temporary string lives until its setValue call ends, which
// keeps the c_str() pointer valid during the call.
void setSideCells(HtmlMan_Composer& row, const SM_Tech_LoadResults_P& pressures, const char* suffix)
{
  for (const auto& [prefix, side] : {std::pair{"L_", &pressures.myLeft}, std::pair{"R_", &pressures.myRight}}) {
    row.setValue((std::string(prefix) + "Ps" + suffix).c_str(), side->myPs, 2);
    row.setValue((std::string(prefix) + "Pw" + suffix).c_str(), side->myPw, 2);
  }
}

void setBucklingCells(HtmlMan_Composer& row, const SM_Tech_LoadResults_BuckStiff& b)
{
  row.setValue("Buck_myDeflCond", HtmlPres_HogSag::toShortString(b.mydeflCond));
  row.setValue("Buck_myRatioBend", b.myratio_bend, 2);
  row.setValue("Buck_mySigma_a", b.mysigma_a_A, 2);
  row.setValue("Buck_mySigma_b", b.mysigma_b_A, 2);
  row.setValue("Buck_myTau", b.mytau_A, 2);
  setPressures(row, b.mypOneSideP, "Buck_myPs", "Buck_myPw");
}

// The reference is checked before describe is called, so the work of building the tables is
// skipped for an invalid one. The composer edits page in place, and that same text is returned.
QString loadTablesPage(const SM_Tech_Object& object, const std::string& reference, const std::function<LoadTables()>& describe)
{
  const HtmlRes_LoadRows::Choice choice = HtmlRes_LoadRows::choose(reference);
  if (!choice.valid())
    return QString();
  const LoadTables tables = describe();
  QString page = choice.headingLines(QString()) + tables.tables;
  HtmlMan_Composer composer(page, false);
  composer.setValue("myColTitle", choice.columnTitle());
  for (const auto& [name, lca, lco] : choice.rows())
    tables.addRows(composer, name, lca, lco);
  // Every addRow leaves the list placeholder behind for the next row. Setting it to an empty text
  // removes it, also for a list that received no row. A list used by addRows but missing from
  // tables.lists would stay visible on the page.
  for (const char* list : tables.lists)
    composer.setValue(list, "");
  composer.setValue("__TAG_lcalco__", loadCaseBlock(object, ActMan_Uri::toFragmentResults()));
  composer.setValue(tables.dataTag, dataLink(object));
  const auto name = [](const SM_Tech_Compartment* compartment, const char* fallback) {
    return compartment ? HtmlRes::text(compartment->getName()) : QString(fallback);
  };
  composer.setValue("myCompLeft", name(tables.left, "Unnamed compartment (Left)"));
  composer.setValue("myCompRight", name(tables.right, "Unnamed compartment (Right)"));
  return page;
}

// The star makes the widths proportional: {1, 3} gives a second column three times as wide as the
// first. The number of widths should match the columns that the rows span.
QString checkTable(const QString& rows, std::initializer_list<int> widths)
{
  QString columns;
  for (int width : widths)
    columns += QString("<COL WIDTH=%1*>").arg(width);
  return HtmlRes_Tables::table(columns + "\n" + rows);
}

QString checkRow(const QString& label, const QString& unit, const QString& cells)
{
  return "<TR>" + labelCell(label) + labelCell(unit) + cells + "</TR>\n";
}

// Each row has a label, a unit and one value cell spanning three columns, so the rows suit a table
// of five columns. The value texts hold placeholder names that the caller has to fill afterwards.
QString netLocalRows(const NetLocalLabels& labels)
{
  const QString mm = "[mm]";
  return checkRow(
             labels.thickness, mm,
             valueCell("t<SUB>WEB</SUB>=myt_Web_Net_Local; t<SUB>FLANGE</SUB>=myt_Flange_Net_Local; t<SUB>PLATE</SUB>=myt_Plate_Net_Local",
                       3)) +
         checkRow(labels.yieldPlating, mm, valueCell("myB_Plate_Net_Local_yield x myL_Plate_Net_Local_yield", 3)) +
         checkRow(labels.bucklingPlating, mm, valueCell("myB_Plate_Net_Local_buck x myL_Plate_Net_Local_buck", 3)) +
         checkRow("Proportion checks", "", valueCell("myProportionCheck", 3));
}

// The span has to equal the column count of the surrounding table, since nothing here derives it.
QString sectionRow(const QString& text, int span)
{
  return QString("<TR><TD COLSPAN=%1 BGCOLOR=\"#e6e6e6\" ALIGN=CENTER>").arg(span) + HtmlRes::cellText("<B>" + text + "</B>") +
         "</TD></TR>\n";
}

QString labelCell(const QString& text, int colspan, int width)
{
  return "<TD" + widthAttribute(width) + spans(colspan, 1) + " BGCOLOR=\"#e6e6e6\">" + HtmlRes::cellText(text) + "</TD>";
}

QString valueCell(const QString& text, int colspan, int width)
{
  return "<TD" + widthAttribute(width) + spans(colspan, 1) + " BGCOLOR=\"#ffffff\" ALIGN=CENTER>" + HtmlRes::cellText(text) + "</TD>";
}

// Of the three check table cells, this one alone can span rows; labelCell and valueCell pass a
// fixed row span of 1.
QString headCell(const QString& text, int colspan, int rowspan, int width)
{
  return "<TH" + widthAttribute(width) + spans(colspan, rowspan) + " BGCOLOR=\"#cccccc\">" + HtmlRes::cellText(text) + "</TH>";
}

// Bypasses HtmlRes::cellText and sets its own font, so the text goes in unchanged as HTML. An
// empty text becomes a non-breaking space, which keeps the cell from being without content.
QString reportCell(const QString& text, int colspan, int rowspan, int width)
{
  return "<TD" + widthAttribute(width) + spans(colspan, rowspan) + " BGCOLOR=\"#ffffff\" ALIGN=CENTER><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=3>" +
         (text.isEmpty() ? QString("&nbsp;") : text) + "</FONT></FONT></TD>";
}

} // namespace HtmlRes_Stiff
