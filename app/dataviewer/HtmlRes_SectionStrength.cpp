// The strength tables of the section page: geometric properties gross and
// net, section moduli and inertia against the rules, hull girder loads and
// the ultimate bending strength, each in a full and a compact form.
#include "HtmlMan_Composer.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Section.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <QStringList>
#include <cmath>

using namespace HtmlRes_Tables;

namespace RS = HtmlRes_RunSteps;

namespace {
// Builds each table as HTML text whose cells hold placeholder names, then lets an HtmlMan_Composer
// working on that same text swap the names for figures. The order of the swaps carries the logic:
// steps that did not run are marked first, then the causes of moduli that could not be found, then
// the numbers, and a cell already marked no longer holds a name for a number to land in. The full
// and the compact tables share row builders and fill helpers, so a placeholder renamed in one must
// be renamed in the others. The table functions dereference section.results() without a test, so
// results must exist before they are called.
const char* const smy_kNm = "[kN&middot;m]";
const char* const smy_m3 = "[m<sup>3</sup>]";
const char* const smy_m4 = "[m<sup>4</sup>]";

// A ratio as a whole percentage, "-" when its getter finds a zero
// denominator.
template <class Getter> QString percentOf(Getter&& getter)
{
  // The getter runs inside the try, which is why callers pass a lambda and not a finished ratio: a
  // zero denominator throws while the getter works and ends here as a dash in one cell instead of
  // stopping the whole table.
  try {
    return HtmlRes::percent(getter());
  } catch (const TextException&) {
    return "-";
  }
}

QString fieldUnitValue(int valueSpan)
{
  // The label and unit columns take one cell each, so a table is 2 + valueSpan columns wide. That
  // sum has to match the width given to titleRow: fieldUnitValue(3) goes with a title over 5
  // columns.
  return tr(th("Field") + th("Unit") + th("Value", valueSpan));
}

// A row of a label, a unit and value cells.
QString valueRow(const QString& labelText, const QString& unit, const QStringList& values, int span = 1)
{
  // The unit goes through label() like the text. A row without a unit passes an empty string,
  // which keeps its cell and so the alignment of the columns.
  QString cells = label(labelText) + label(unit);
  // The span applies to each value alike. One value with span 3 fills the same three columns as
  // three values with span 1, as the k=1 row does above the deck, bottom and top columns. The
  // values are mostly placeholder names at this point, not figures.
  for (const QString& v : values)
    cells += value(v, span);
  return tr(cells);
}

// Red when the actual modulus is below the rules one; never a pass when
// either is not a number.
void setActualModulus(HtmlMan_Composer& composer, const char* placeholder, double actual, double rules)
{
  // The rules modulus is the lower limit and the last argument the number of decimals, three as
  // for the other moduli, so that the two figures being compared can be read at the same
  // precision.
  composer.setValueMinLimit(placeholder, actual, rules, 3);
}

// An actual modulus the run could not find reads "not computed" with its
// cause in every cell showing it or a ratio resting on it: the page never
// shows the 0 it was left at. Called before the figures are set.
void markModulusCause(HtmlMan_Composer& composer, const std::string& cause, std::initializer_list<const char*> placeholders)
{
  // An empty cause means that the modulus was found: the placeholders stay in the text for the
  // figures set later.
  if (cause.empty())
    return;
  // The cause is plain text going into markup, so a character such as < must be escaped or it
  // would be read as the start of a tag. The mark itself is joined unescaped.
  const QString text = QString(HtmlMan_Composer::smy_notComputedMark) + ": " + QString::fromStdString(cause).toHtmlEscaped();
  // One cause may answer for several cells: the modulus itself and each ratio that divides by it
  // or into it.
  for (const char* placeholder : placeholders)
    composer.setValue(placeholder, text);
}
} // namespace

// One function serves both scantlings: the kind picks the geometric results, the moduli, the run
// steps that must have been computed and the target of the link. The fragment is passed on to that
// link so that the other table opens at the place the caller names.
QString HtmlRes_Section::geomResultsTable(const SM_Tech_Section& section, const std::string& kind, const std::string& fragment)
{
  const SM_Tech_SectionResults& results = *section.results();
  // Anything other than smy_net selects the gross results, an empty or unknown kind included.
  const bool net = kind == smy_net;
  const SM_Tech_SectionGeomResults& g = net ? results.myGeomNet : results.myGeomGross;
  QString rows = fieldUnitValue(1);
  // Each second string packs the unit and the cell content around a bar. myCG_Z stands in two
  // rows, the neutral axis and the centre of gravity, because both show the same height; the
  // single setValue for it below serves the two. The shear centre row holds two placeholders in
  // one cell, each filled on its own.
  const std::pair<const char*, const char*> layout[] = {{"Geometric Area of Section", "[m<sup>2</sup>]|myArea"},
                                                        {"Effective Area of Section", "[m<sup>2</sup>]|myEffectiveArea"},
                                                        {"Moment of Inertia / GY axis", "[m<sup>4</sup>]|myI_CG_y"},
                                                        {"Moment of Inertia / GZ axis", "[m<sup>4</sup>]|myI_CG_z"},
                                                        {"Neutral Axis (above BL)", "[m]|myCG_Z"},
                                                        {"Section Modulus at Deck (Wp)", "[m<sup>3</sup>]|myZ_AD"},
                                                        {"Section Modulus at Bottom (Wf)", "[m<sup>3</sup>]|myZ_AB"},
                                                        {"Center of Gravity YG", "[m]|myCG_Y"},
                                                        {"Center of Gravity ZG", "[m]|myCG_Z"},
                                                        {"Product of Inertia YZ", "[m<sup>4</sup>]|myI_CG_yz"},
                                                        {"Angle GY,G1", "[deg]|myAngle_y_1"},
                                                        {"Moment of Inertia / axis 1", "[m<sup>4</sup>]|myI_CG_1"},
                                                        {"Moment of Inertia / axis 2", "[m<sup>4</sup>]|myI_CG_2"},
                                                        {"Shear Center (Y;Z)", "[m;m]|(myshear_center_Y ; myshear_center_Z)"},
                                                        {"De Saint-Venant Torsional Stiffness", "[m<sup>4</sup>]|myK"},
                                                        {"Shear Area in Y Direction", "[m<sup>2</sup>]|myA_shear_eta"},
                                                        {"Shear Area in Z Direction", "[m<sup>2</sup>]|myA_shear_csi"},
                                                        {"Partial Warping Torsional Stiffness", "[m<sup>6</sup>]|myI_omega_s"}};
  for (const auto& [text, unitAndValue] : layout) {
    // "[m]|myCG_Y" splits into the unit "[m]" and the value "myCG_Y". A layout entry needs exactly
    // one bar: without it parts[1] would be out of range.
    const QStringList parts = QString(unitAndValue).split('|');
    rows += valueRow(text, parts[0], {parts[1]});
  }
  // The closing and reopening B tags around the link take it out of the bold type of the heading,
  // so they must stay paired.
  QString html = HtmlRes::heading("Geometric Section Results - myIsGross Scantlings</B> (See "
                                  "__TAG_Section_NetGross_Results__)<B>") +
                 table(rows);
  HtmlMan_Composer composer(html, false);
  composer.setValue("myIsGross", net ? "Net" : "Gross");
  // The link leads to the opposite scantlings: the net table points to smy_gross with the text
  // "Gross", the gross table to smy_net with the text "Net". The kind goes in as a path segment
  // before the fragment is added, since a fragment ends a URI.
  std::string target = HtmlRes::sectionPath(section);
  ActMan_Uri::appendPath(target, net ? smy_gross : smy_net);
  ActMan_Uri::appendFragment(target, fragment);
  composer.setAnchor("__TAG_Section_NetGross_Results__", target, net ? "Gross" : "Net");
  const SM_Tech_SectionModuliResults& m = results.myModuli;
  // The marks must come before the setValue calls below. Those run in either case, and after a
  // mark they find no placeholder, so the zeros of a step that did not run stay hidden.
  RS::markUnless(composer, RS::computed(net ? RS::Step::GeomPropNet : RS::Step::GeomPropGross),
                 {"myArea", "myEffectiveArea", "myI_CG_yz", "myI_CG_y", "myI_CG_z", "myCG_Z", "myCG_Y", "myZ_AD", "myZ_AB", "myAngle_y_1",
                  "myI_CG_1", "myI_CG_2"});
  // The torsional properties come with the shear check (gross) or the shear
  // stresses of the local checks (net).
  RS::markUnless(composer, RS::computed(net ? RS::Step::TauBucklingNet : RS::Step::TorsionalPropGross),
                 {"myshear_center_Y", "myshear_center_Z", "myK", "myA_shear_eta", "myA_shear_csi", "myI_omega_s"});
  composer.setValue("myArea", g.myArea, 3);
  composer.setValue("myEffectiveArea", g.myEffectiveArea, 3);
  // The longer name goes before myI_CG_y, which is its beginning. With a plain text replacement
  // the shorter name taken first would eat into myI_CG_yz and leave a stray "z" after the wrong
  // figure. The list of marks above keeps the same order.
  composer.setValue("myI_CG_yz", g.myI_CG_yz, 3);
  composer.setValue("myI_CG_y", g.myI_CG_y, 3);
  composer.setValue("myI_CG_z", g.myI_CG_z, 3);
  composer.setValue("myCG_Z", g.myCG.Z(), 3);
  composer.setValue("myCG_Y", g.myCG.Y(), 3);
  // The step marks come first, so a modulus whose step never ran shows the plain mark, and the
  // cause appears only where the step ran without finding the modulus.
  markModulusCause(composer, net ? m.myZ_AD_NetCause : m.myZ_AD_GrossCause, {"myZ_AD"});
  markModulusCause(composer, net ? m.myZ_AB_NetCause : m.myZ_AB_GrossCause, {"myZ_AB"});
  // The moduli come from the moduli results and not from the geometric ones, which is why they are
  // chosen by net here and not read through g.
  composer.setValue("myZ_AD", net ? m.myZ_AD_Net : m.myZ_AD_Gross, 3);
  composer.setValue("myZ_AB", net ? m.myZ_AB_Net : m.myZ_AB_Gross, 3);
  // The angle is given in degrees with two decimals; the other figures of this table have three.
  composer.setValue("myAngle_y_1", g.myAngle_y_1, 2);
  composer.setValue("myI_CG_1", g.myI_CG_1, 3);
  composer.setValue("myI_CG_2", g.myI_CG_2, 3);
  composer.setValue("myshear_center_Y", g.myshear_center.Y(), 3);
  composer.setValue("myshear_center_Z", g.myshear_center.Z(), 3);
  composer.setValue("myK", g.myK, 3);
  composer.setValue("myA_shear_eta", g.myA_shear_eta, 3);
  composer.setValue("myA_shear_csi", g.myA_shear_csi, 3);
  composer.setValue("myI_omega_s", g.myI_omega_s, 3);
  return html;
}

namespace {
// The text starts with a space because it is joined directly to the mark.
const char* const smy_grossInertiaCause = " (the gross inertia: tick \"Compute Geometric Properties\" of the gross section)";

// The figures of the moduli tables whose steps did not run: the rules
// moduli (either geometric check), the actual moduli and inertia (the
// geometric properties), the positions of deck, bottom and top, and the
// ratios of two of them.
void markModuliNotComputed(HtmlMan_Composer& composer)
{
  // Either check is enough for the rules moduli, so a run of the net check alone still shows them.
  const bool rules = RS::computed(RS::Step::GeomCheckGross) || RS::computed(RS::Step::GeomCheckNet);
  const bool gross = RS::computed(RS::Step::GeomPropGross), net = RS::computed(RS::Step::GeomPropNet);
  // The inertia checked is the gross one: beside the net moduli of a run of
  // the net properties alone, its cell says which step it rests on.
  if (!gross && net)
    composer.setValue("myI_CG_y", QString(HtmlMan_Composer::smy_notComputedMark) + smy_grossInertiaCause);
  // The lists cover the full and the compact table together. The full one has no ratio_Z_AD and
  // the compact one no myZ_R_MIN_k1, so a call may name placeholders that the text does not hold,
  // and this relies on such names being passed over.
  RS::markUnless(composer, rules,
                 {"myZ_R_MIN_k1", "myZ_R_MIN_AD", "myZ_R_MIN_AB", "myZ_R_MIN_AT", "myZ_R_Deck_Yield_H_I", "myZ_R_Bottom_Yield_H_I",
                  "myZ_R_Top_Yield_H_I", "myZ_R_Deck_Yield_S_I", "myZ_R_Bottom_Yield_S_I", "myZ_R_Top_Yield_S_I", "myZ_R_Deck_Yield_H_F",
                  "myZ_R_Bottom_Yield_H_F", "myZ_R_Top_Yield_H_F", "myZ_R_Deck_Yield_S_F", "myZ_R_Bottom_Yield_S_F", "myZ_R_Top_Yield_S_F",
                  "myZ_R_AD", "myZ_R_AB", "myZ_R_AT", "myI_R_y"});
  // When only the net properties ran, myI_CG_y has already been replaced by the longer message
  // above, and naming it again here changes nothing. Moving this call up would put the plain mark
  // in its place.
  RS::markUnless(composer, gross, {"myz_D", "myz_B", "myz_T", "myI_CG_y", "my_Z_AD_Gross", "my_Z_AB_Gross", "my_Z_AT_Gross"});
  RS::markUnless(composer, net, {"myZ_AD_Net", "myZ_AB_Net", "myZ_AT_Net", "my_Z_AD_Net", "my_Z_AB_Net", "my_Z_AT_Net"});
  // The ratio of net to gross needs both sets of properties; with one of them missing, its zero
  // modulus would give a meaningless percentage or a dash.
  RS::markUnless(composer, gross && net, {"ratio_NetGross_Z_AD", "ratio_NetGross_Z_AB", "ratio_NetGross_Z_AT"});
  // The ratios of actual to rules moduli rest on the net section, while the inertia ratio in the
  // next call rests on the gross one. A run of the net steps alone therefore shows the first three
  // and marks the last.
  RS::markUnless(composer, rules && net, {"ratio_Z_AD", "ratio_Z_AB", "ratio_Z_AT"});
  RS::markUnless(composer, rules && gross, {"ratio_I_y"});
  // These two moments are not cells of their own here: they stand inside the row labels of the
  // full moduli table.
  RS::markUnless(composer, RS::computed(RS::Step::HullGirderLoads), {"myM_SW_H_Design", "myM_SW_S_Design"});
}

// Puts the cause of each modulus that was not found into the cells resting on it. It must run
// after markModuliNotComputed and before the fill functions, since the first text to reach a cell
// is the one that stays.
void markModuliCauses(HtmlMan_Composer& composer, const SM_Tech_SectionModuliResults& m)
{
  // The net causes go first, so a net to gross ratio lacking both of its moduli shows the net
  // cause. ratio_Z_AD is listed only with the net cause because the gross modulus has no part in
  // it.
  markModulusCause(composer, m.myZ_AD_NetCause, {"ratio_NetGross_Z_AD", "ratio_Z_AD", "my_Z_AD_Net", "myZ_AD_Net"});
  markModulusCause(composer, m.myZ_AB_NetCause, {"ratio_NetGross_Z_AB", "ratio_Z_AB", "my_Z_AB_Net", "myZ_AB_Net"});
  markModulusCause(composer, m.myZ_AT_NetCause, {"ratio_NetGross_Z_AT", "ratio_Z_AT", "my_Z_AT_Net", "myZ_AT_Net"});
  markModulusCause(composer, m.myZ_AD_GrossCause, {"ratio_NetGross_Z_AD", "my_Z_AD_Gross"});
  markModulusCause(composer, m.myZ_AB_GrossCause, {"ratio_NetGross_Z_AB", "my_Z_AB_Gross"});
  markModulusCause(composer, m.myZ_AT_GrossCause, {"ratio_NetGross_Z_AT", "my_Z_AT_Gross"});
}

// The rules against actual moduli rows and the inertia row shared by the
// full and the compact moduli tables.
void fillModuli(HtmlMan_Composer& composer, const SM_Tech_SectionResults& results)
{
  const SM_Tech_SectionModuliResults& m = results.myModuli;
  composer.setValue("myZ_R_AD", m.myZ_R_AD, 3);
  composer.setValue("myZ_R_AB", m.myZ_R_AB, 3);
  composer.setValue("myZ_R_AT", m.myZ_R_AT, 3);
  // The net moduli are the ones held against the rules. The names myZ_AD_Net and my_Z_AD_Net
  // differ on purpose: both show the same figure, but only the first is compared with a limit, and
  // the second stays plain in the net and gross comparison.
  setActualModulus(composer, "myZ_AD_Net", m.myZ_AD_Net, m.myZ_R_AD);
  setActualModulus(composer, "myZ_AB_Net", m.myZ_AB_Net, m.myZ_R_AB);
  setActualModulus(composer, "myZ_AT_Net", m.myZ_AT_Net, m.myZ_R_AT);
  composer.setValue("myz_D", m.myz_D, 3);
  composer.setValue("myz_B", m.myz_B, 3);
  composer.setValue("myz_T", m.myz_T, 3);
  composer.setValue("myI_R_y", m.myI_R_y, 3);
  // The inertia comes from the gross geometric results, unlike the net moduli above it, so this
  // cell and the ratio built on it follow the gross properties step.
  composer.setValue("myI_CG_y", results.myGeomGross.myI_CG_y, 3);
}

// Actual gross and net moduli with their ratio, deck, bottom and top.
QString netGrossRows(int labelSpan)
{
  QString rows;
  // The key completes the placeholder names: "AD" gives my_Z_AD_Gross, my_Z_AD_Net and
  // ratio_NetGross_Z_AD, which must match those in fillNetGross and in the mark lists. The first
  // pair spells out its type so that the compiler can deduce the type of the whole list.
  for (const auto& [text, key] : {std::pair<const char*, const char*>{"Deck", "AD"}, {"Bottom", "AB"}, {"Top of CM", "AT"}})
    rows += tr(label(text, labelSpan) + value(QString("my_Z_%1_Gross").arg(key)) + value(QString("my_Z_%1_Net").arg(key)) +
               value(QString("ratio_NetGross_Z_%1").arg(key)));
  return rows;
}

// Fills the names made by netGrossRows. The gross and net moduli get no limit here, as these rows
// compare the two with each other and not with the rules.
void fillNetGross(HtmlMan_Composer& composer, const SM_Tech_SectionModuliResults& m)
{
  composer.setValue("my_Z_AD_Gross", m.myZ_AD_Gross, 3);
  composer.setValue("my_Z_AB_Gross", m.myZ_AB_Gross, 3);
  composer.setValue("my_Z_AT_Gross", m.myZ_AT_Gross, 3);
  composer.setValue("my_Z_AD_Net", m.myZ_AD_Net, 3);
  composer.setValue("my_Z_AB_Net", m.myZ_AB_Net, 3);
  composer.setValue("my_Z_AT_Net", m.myZ_AT_Net, 3);
  // The getters are called even when the cells are already marked. A dash from a zero denominator
  // then finds no placeholder, and the mark stays.
  composer.setValue("ratio_NetGross_Z_AD", percentOf([&] { return m.ratio_NetGross_Z_AD(); }));
  composer.setValue("ratio_NetGross_Z_AB", percentOf([&] { return m.ratio_NetGross_Z_AB(); }));
  composer.setValue("ratio_NetGross_Z_AT", percentOf([&] { return m.ratio_NetGross_Z_AT(); }));
}
} // namespace

QString HtmlRes_Section::moduliResultsTable(const SM_Tech_Section& section)
{
  const SM_Tech_SectionResults& results = *section.results();
  const SM_Tech_SectionModuliResults& m = results.myModuli;
  // Without a ship the length is 0, and both limits of the midship region below read 0 while the
  // rest of the table is still built.
  const double L = HtmlRes::ship() ? HtmlRes::ship()->getBSD().myL : 0.0;

  const QString position =
      table(titleRow("Position", 3) + fieldUnitValue(1) + valueRow("X Coordinate of Section", "[m]", {"myLongLocation"}) +
            valueRow("X<sub>MID</sub> - 0.2L", "[m]", {"myXmidMinus02L"}) + valueRow("X<sub>MID</sub> + 0.2L", "[m]", {"myXmidPlus02L"}));
  // The rules table is five columns wide: label, unit, then deck, bottom and top. The k=1 modulus
  // has a single value, so it spans the last three columns.
  QString rules = titleRow("Rules Section Moduli", 5) + fieldUnitValue(3) +
                  valueRow("Minimum Section Modulus (k=1)", smy_m3, {"myZ_R_MIN_k1"}, 3) +
                  tr(th("", 2) + th("Deck") + th("Bottom") + th("Top")) +
                  valueRow("Minimum Section Modulus", smy_m3, {"myZ_R_MIN_AD", "myZ_R_MIN_AB", "myZ_R_MIN_AT"});
  const struct
  {
    const char* text;
    const char* suffix;
  } yieldRows[] = {{"Modulus based on Design S.W.B.M. in Hogging cond. (myM_SW_H_Design [kN&middot;m])", "H_I"},
                   {"Modulus based on Design S.W.B.M. in Sagging cond. (myM_SW_S_Design [kN&middot;m])", "S_I"},
                   {"Modulus based on Flooding S.W.B.M. in Hogging cond. (myM_SW_H_F [kN&middot;m])", "H_F"},
                   {"Modulus based on Flooding S.W.B.M. in Sagging cond. (myM_SW_S_F [kN&middot;m])", "S_F"}};
  for (const auto& row : yieldRows)
    rules += valueRow(row.text, smy_m3,
                      {QString("myZ_R_Deck_Yield_%1").arg(row.suffix), QString("myZ_R_Bottom_Yield_%1").arg(row.suffix),
                       QString("myZ_R_Top_Yield_%1").arg(row.suffix)});
  // The empty row only sets the governing moduli apart. myZ_R_AD, myZ_R_AB and myZ_R_AT appear
  // again in the checks table, and fillModuli supplies both places.
  rules += tr(value("", 5)) + valueRow("Rules Modulus", smy_m3, {"myZ_R_AD", "myZ_R_AB", "myZ_R_AT"});

  // The unit column stays empty for the moduli because their three values do not share a unit: z
  // is in metres, the moduli in cubic metres, as the second heading row says. The inertia row has
  // no z and passes an empty value to keep its columns in line.
  const QString checks = table(titleRow("Checks of Section Moduli and Inertia", 5) + fieldUnitValue(3) +
                               tr(th("", 2) + th("z [m]") + th("Rules [m<sup>3</sup>]") + th("Actual [m<sup>3</sup>]")) +
                               valueRow("Modulus at Deck", "", {"myz_D", "myZ_R_AD", "myZ_AD_Net"}) +
                               valueRow("Modulus at Bottom", "", {"myz_B", "myZ_R_AB", "myZ_AB_Net"}) +
                               valueRow("Modulus at Top of CM", "", {"myz_T", "myZ_R_AT", "myZ_AT_Net"}) + tr(value("", 5)) +
                               valueRow("Inertia", smy_m4, {"", "myI_R_y", "myI_CG_y"}));
  // The shared rows carry bare labels, and only the full table adds the height to them. The search
  // strings include the angle brackets, so they match only a label that stands alone between two
  // tags; a change to what label() writes around its text would leave the heights out without any
  // error.
  const QString netGross = table(titleRow("Checks of Net vs. Gross Moduli", 5) + tr(th("Field", 2) + th("Value", 3)) +
                                 tr(th("", 2) + th("Actual Gross [m<sup>3</sup>]") + th("Actual Net [m<sup>3</sup>]") + th("Ratio [%]")) +
                                 netGrossRows(2)
                                     .replace(">Deck<", ">Deck (z=myz_D [m])<")
                                     .replace(">Bottom<", ">Bottom (z=myz_B [m])<")
                                     .replace(">Top of CM<", ">Top of CM (z=myz_T [m])<"));

  QString html =
      HtmlRes::heading("Section Moduli and Inertia Results") + position + "<BR>\n" + table(rules) + "<BR>\n" + checks + "<BR>\n" + netGross;
  // The composer is made once the text is complete, so that one call can fill a name standing in
  // several of the joined tables, such as myz_D in the checks and in the net and gross labels.
  HtmlMan_Composer composer(html, false);
  // Marks first, causes second, figures last: turned round, the zeros of steps that did not run
  // would take the cells before the marks could.
  markModuliNotComputed(composer);
  markModuliCauses(composer, m);
  composer.setValue("myLongLocation", section.getProperties().myLongLocation, 3);
  // Midship lies at half the length, so 0.5L - 0.2L is 0.3L and 0.5L + 0.2L is 0.7L. For L = 200 m
  // the limits are 60 and 140 m.
  composer.setValue("myXmidMinus02L", 0.3 * L, 3);
  composer.setValue("myXmidPlus02L", 0.7 * L, 3);
  composer.setValue("myZ_R_MIN_k1", m.myZ_R_MIN_k1, 3);
  composer.setValue("myZ_R_MIN_AD", m.myZ_R_MIN_AD, 3);
  composer.setValue("myZ_R_MIN_AB", m.myZ_R_MIN_AB, 3);
  composer.setValue("myZ_R_MIN_AT", m.myZ_R_MIN_AT, 3);
  // Twelve values: deck, bottom and top for hogging and sagging, each with the design and the
  // flooding moment. The names must agree with those the row loop above puts together, or a raw
  // placeholder would remain in the table.
  const std::pair<const char*, double> yields[] = {
      {"myZ_R_Deck_Yield_H_I", m.myZ_R_Deck_Yield_H_I},     {"myZ_R_Bottom_Yield_H_I", m.myZ_R_Bottom_Yield_H_I},
      {"myZ_R_Top_Yield_H_I", m.myZ_R_Top_Yield_H_I},       {"myZ_R_Deck_Yield_S_I", m.myZ_R_Deck_Yield_S_I},
      {"myZ_R_Bottom_Yield_S_I", m.myZ_R_Bottom_Yield_S_I}, {"myZ_R_Top_Yield_S_I", m.myZ_R_Top_Yield_S_I},
      {"myZ_R_Deck_Yield_H_F", m.myZ_R_Deck_Yield_H_F},     {"myZ_R_Bottom_Yield_H_F", m.myZ_R_Bottom_Yield_H_F},
      {"myZ_R_Top_Yield_H_F", m.myZ_R_Top_Yield_H_F},       {"myZ_R_Deck_Yield_S_F", m.myZ_R_Deck_Yield_S_F},
      {"myZ_R_Bottom_Yield_S_F", m.myZ_R_Bottom_Yield_S_F}, {"myZ_R_Top_Yield_S_F", m.myZ_R_Top_Yield_S_F}};
  for (const auto& [placeholder, v] : yields)
    composer.setValue(placeholder, v, 3);
  composer.setValue("myM_SW_H_Design", results.myHullGirderLoads.myM_SW_H_Design, 2);
  composer.setValue("myM_SW_S_Design", results.myHullGirderLoads.myM_SW_S_Design, 2);
  // The flooding moments are read from the calculation parameters and not from the results, so
  // they are shown whether or not the hull girder loads step ran.
  composer.setValue("myM_SW_H_F", section.getCalcParams().myM_SW_H_F, 2);
  composer.setValue("myM_SW_S_F", section.getCalcParams().myM_SW_S_F, 2);
  fillModuli(composer, results);
  fillNetGross(composer, m);
  return html;
}

QString HtmlRes_Section::compactModuliResultsTable(const SM_Tech_Section& section)
{
  const SM_Tech_SectionResults& results = *section.results();
  const SM_Tech_SectionModuliResults& m = results.myModuli;
  // Six columns: label, unit, rules, actual, ratio and height. The order differs from the checks
  // of the full table, where the height comes first, but the placeholder names are the same, so
  // fillModuli serves both.
  const QString rulesVsActual =
      table(fieldUnitValue(4) + tr(th("", 2) + th("Rules [m<sup>3</sup>]") + th("Actual [m<sup>3</sup>]") + th("Ratio [%]") + th("Z [m]")) +
            valueRow("Modulus at Deck", "", {"myZ_R_AD", "myZ_AD_Net", "ratio_Z_AD", "myz_D"}) +
            valueRow("Modulus at Bottom", "", {"myZ_R_AB", "myZ_AB_Net", "ratio_Z_AB", "myz_B"}) +
            valueRow("Modulus at Top of CM", "", {"myZ_R_AT", "myZ_AT_Net", "ratio_Z_AT", "myz_T"}) + tr(value("", 6)) +
            valueRow("Inertia", smy_m4, {"myI_R_y", "myI_CG_y", "ratio_I_y", ""}));
  const QString grossVsNet =
      table(tr(th("Field") + th("Value", 3)) +
            tr(th("") + th("Actual Gross [m<sup>3</sup>]") + th("Actual Net [m<sup>3</sup>]") + th("Ratio [%]")) + netGrossRows(1));
  // The ultimate strength table arrives already filled by its own composer, so the calls below
  // have nothing left to replace in it.
  QString html = HtmlRes::heading("Section Moduli Results - Rules vs. Actual") + rulesVsActual +
                 HtmlRes::heading("Section Moduli Results - Gross vs. Net") + grossVsNet + HtmlRes::heading("Ultimate Strength Check") +
                 ultimateStrengthTable(section);
  HtmlMan_Composer composer(html, false);
  markModuliNotComputed(composer);
  markModuliCauses(composer, m);
  composer.setValue("ratio_Z_AD", percentOf([&] { return m.ratio_Z_AD(); }));
  composer.setValue("ratio_Z_AB", percentOf([&] { return m.ratio_Z_AB(); }));
  composer.setValue("ratio_Z_AT", percentOf([&] { return m.ratio_Z_AT(); }));
  // The moduli results hold the required inertia but not the actual one, so the gross inertia is
  // handed in. It is the same figure that fillModuli shows in this row.
  composer.setValue("ratio_I_y", percentOf([&] { return m.ratio_I_y(results.myGeomGross.myI_CG_y); }));
  fillModuli(composer, results);
  fillNetGross(composer, m);
  return html;
}

// Returns a finished table that the full loads page and the compact moduli page both embed. It
// marks the capacities and the requirement separately, because one can be known without the other.
QString HtmlRes_Section::ultimateStrengthTable(const SM_Tech_Section& section)
{
  const SM_Tech_SectionUltResults& u = section.results()->myUltimate;
  QString html =
      table(titleRow("Ultimate Strength Hull Girder Loads", 4) + fieldUnitValue(2) + tr(th("", 2) + th("Hogging") + th("Sagging")) +
            valueRow("Actual Ultimate Strength Vertical Bending Moment", smy_kNm, {"my_M_UH_Actual", "my_M_US_Actual"}) +
            valueRow("Rules Ultimate Strength Vertical Bending Moment", smy_kNm, {"my_M_UH_Rules", "my_M_US_Rules"}));
  HtmlMan_Composer composer(html, false);
  RS::markUnless(composer, RS::computed(RS::Step::UltimateStrength), {"my_M_UH_Actual", "my_M_US_Actual"});
  // The requirement rests on the hull-girder loads as well: without it the
  // capacities stand alone, neither passing nor failing.
  if (RS::markUnless(composer, RS::computed(RS::Step::UltimateRequirement), {"my_M_UH_Rules", "my_M_US_Rules"})) {
    // Hogging moments are positive, so the capacity must be at least the requirement. Sagging ones
    // are negative, which turns the test round: -9000 against a requirement of -8000 passes
    // because it is the lower number, hence the upper limit in the next call.
    composer.setValueMinLimit("my_M_UH_Actual", u.myM_UH, u.myM_UH_Rules);
    composer.setValueMaxLimit("my_M_US_Actual", u.myM_US, u.myM_US_Rules);
  } else {
    // Reached when the requirement was not computed. Comparing with it would judge the capacity
    // against a figure that was never found.
    composer.setValue("my_M_UH_Actual", u.myM_UH, 2);
    composer.setValue("my_M_US_Actual", u.myM_US, 2);
  }
  // After the requirement has been marked these two calls find no placeholder, so they need no
  // condition of their own.
  composer.setValue("my_M_UH_Rules", u.myM_UH_Rules, 2);
  composer.setValue("my_M_US_Rules", u.myM_US_Rules, 2);
  return html;
}

namespace {
// The builder's still-water moments are stored as magnitudes; every other
// moment of the tables carries its sign (hogging positive, sagging
// negative), so the builder's ones are shown with the same signs.
double hogging(double moment)
{
  return std::fabs(moment);
}
// Either sign of the input gives the same result: 850 and -850 both read -850. A value already
// stored with its sign is therefore not turned round.
double sagging(double moment)
{
  return -std::fabs(moment);
}

// Marks and fills the load figures for the full and the compact table alike. The compact one lacks
// the builder's, preliminary and permissible values, so names without a cell there are passed
// over.
void fillLoads(HtmlMan_Composer& composer, const SM_Tech_HullGirderLoadsResults& h)
{
  RS::markUnless(composer, RS::computed(RS::Step::HullGirderLoads),
                 {"myM_SW_H_BsdAtX", "myM_SW_S_BsdAtX", "myM_SW_H_PrelimAtX", "myM_SW_S_PrelimAtX", "myM_SW_H_Prelim", "myM_SW_S_Prelim",
                  "myM_SW_H_Design", "myM_SW_S_Design", "myM_WV_H_Design", "myM_WV_S_Design", "myM_WH_Rule", "myQ_SW_Design",
                  "myQ_WV_Pos_Rule", "myQ_WV_Neg_Rule"});
  // The permissible shear forces come from the net shear check and not from the loads step, so
  // they are marked on their own.
  RS::markUnless(composer, RS::computed(RS::Step::ShearCheckNet), {"myQ_Tot_Perm", "myQ_SW_Pos_Perm", "myQ_SW_Neg_Perm"});
  // Names ending in AtX come before the shorter names they begin with, such as myM_SW_H_PrelimAtX
  // before myM_SW_H_Prelim, so that a plain text replacement of the short one cannot damage the
  // long one. Only the builder's moments pass through hogging() and sagging(); the others already
  // carry their signs.
  const std::pair<const char*, double> values[] = {
      {"myM_SW_H_BsdAtX", hogging(h.myM_SW_H_BsdAtX)},
      {"myM_SW_S_BsdAtX", sagging(h.myM_SW_S_BsdAtX)},
      {"myM_SW_H_PrelimAtX", h.myM_SW_H_PrelimAtX},
      {"myM_SW_S_PrelimAtX", h.myM_SW_S_PrelimAtX}, {"myM_SW_H_Prelim", h.myM_SW_H_Prelim}, {"myM_SW_S_Prelim", h.myM_SW_S_Prelim},
      {"myM_SW_H_Design", h.myM_SW_H_Design},       {"myM_SW_S_Design", h.myM_SW_S_Design}, {"myM_WV_H_Design", h.myM_WV_H_Design},
      {"myM_WV_S_Design", h.myM_WV_S_Design},       {"myM_WH_Rule", h.myM_WH_Rule},         {"myQ_SW_Design", h.myQ_SW_Design},
      {"myQ_WV_Pos_Rule", h.myQ_WV_Pos_Rule},       {"myQ_WV_Neg_Rule", h.myQ_WV_Neg_Rule}, {"myQ_Tot_Perm", h.myQ_Tot_Perm},
      {"myQ_SW_Pos_Perm", h.myQ_SW_Pos_Perm},       {"myQ_SW_Neg_Perm", h.myQ_SW_Neg_Perm}};
  for (const auto& [placeholder, v] : values)
    composer.setValue(placeholder, v, 2);
}
} // namespace

QString HtmlRes_Section::hgLoadsResultsTable(const SM_Tech_Section& section)
{
  const SM_Tech_SectionResults& results = *section.results();
  const QString hogSag = tr(th("", 2) + th("Hogging") + th("Sagging"));
  // The location appears by name inside several labels and is filled like a cell. The wave moments
  // of this table stand again in the design table below, under the same placeholders.
  const QString bending = table(
      titleRow("Vertical Bending Moment", 4) + fieldUnitValue(2) + hogSag +
      valueRow("Still Water Bending Moment (Builder's proposal)", smy_kNm, {"myM_SW_H_Bsd", "myM_SW_S_Bsd"}) +
      valueRow("Still Water Bending Moment (Builder's proposal) at X = myLongLocation", smy_kNm, {"myM_SW_H_BsdAtX", "myM_SW_S_BsdAtX"}) +
      valueRow("Still Water Bending Moment (Preliminary value) at midship", smy_kNm, {"myM_SW_H_Prelim", "myM_SW_S_Prelim"}) +
      valueRow("Still Water Bending Moment (Preliminary value) at X = myLongLocation", smy_kNm,
               {"myM_SW_H_PrelimAtX", "myM_SW_S_PrelimAtX"}) +
      valueRow("Rules Vertical Wave Bending Moment at X = myLongLocation", smy_kNm, {"myM_WV_H_Design", "myM_WV_S_Design"}));
  // The horizontal moment and the design shear force have one value for both directions, so they
  // span the two columns. The heading then changes from hogging and sagging to positive and
  // negative for the wave shear force.
  const QString design =
      table(titleRow("Design Hull Girder Loads at X = myLongLocation", 4) + fieldUnitValue(2) + hogSag +
            valueRow("Still Water Bending Moment", smy_kNm, {"myM_SW_H_Design", "myM_SW_S_Design"}) +
            valueRow("Vertical Wave Bending Moment", smy_kNm, {"myM_WV_H_Design", "myM_WV_S_Design"}) +
            valueRow("Maximum Horizontal Wave Bending Moment", smy_kNm, {"myM_WH_Rule"}, 2) +
            valueRow("Vertical Shear Force", "[kN]", {"myQ_SW_Design"}, 2) + tr(th("", 2) + th("Positive") + th("Negative")) +
            valueRow("Rules Vertical Wave Shear Force", "[kN]", {"myQ_WV_Pos_Rule", "myQ_WV_Neg_Rule"}));
  const QString permissible = table(titleRow("Permissible Vertical Shear Forces", 4) + fieldUnitValue(2) +
                                    valueRow("Total Permissible Vertical Shear Force", "[kN]", {"myQ_Tot_Perm"}, 2) +
                                    valueRow("Positive Permissible Vertical Still Water Shear Force", "[kN]", {"myQ_SW_Pos_Perm"}, 2) +
                                    valueRow("Negative Permissible Vertical Still Water Shear Force", "[kN]", {"myQ_SW_Neg_Perm"}, 2));
  QString html = HtmlRes::heading("Hull Girder Loads Results") + bending + "<BR>\n" + design + "<BR>\n" + permissible + "<BR>\n" +
                 ultimateStrengthTable(section);
  HtmlMan_Composer composer(html, false);
  composer.setValue("myLongLocation", section.getProperties().myLongLocation, 3);
  // This must run before the two calls that set the builder's own moments: myM_SW_H_Bsd is the
  // beginning of myM_SW_H_BsdAtX, which fillLoads has replaced by then.
  fillLoads(composer, results.myHullGirderLoads);
  const SM_Tech_Ship* ship = HtmlRes::ship();
  // The builder's moments are input data of the ship, not results, so they have no mark and are
  // shown even when the loads step did not run. Without a ship they read 0.
  composer.setValue("myM_SW_H_Bsd", ship ? hogging(ship->getBSD().myM_SW_H) : 0.0, 2);
  composer.setValue("myM_SW_S_Bsd", ship ? sagging(ship->getBSD().myM_SW_S) : 0.0, 2);
  return html;
}

QString HtmlRes_Section::compactHgLoadsResultsTable(const SM_Tech_Section& section)
{
  const SM_Tech_SectionResults& results = *section.results();
  // The label and unit cells of the first and last loads cover two rows, one with the headings and
  // one with the figures. That is why the second row of each pair holds only its two value cells;
  // adding a label there would push the figures out of line.
  QString html = HtmlRes::heading("Hull Girder Loads Results") +
                 table(fieldUnitValue(2) +
                       tr(label("Design Still Water Bending Moment", 1, 2) + label(smy_kNm, 1, 2) + th("Hogging") + th("Sagging")) +
                       tr(value("myM_SW_H_Design") + value("myM_SW_S_Design")) +
                       valueRow("Design Vertical Wave Bending Moment", smy_kNm, {"myM_WV_H_Design", "myM_WV_S_Design"}) +
                       valueRow("Design Maximum Horizontal Wave Bending Moment", smy_kNm, {"myM_WH_Rule"}, 2) +
                       valueRow("Design Vertical Shear Force", "[kN]", {"myQ_SW_Design"}, 2) +
                       tr(label("Rule Vertical Wave Shear Force", 1, 2) + label("[kN]", 1, 2) + th("Positive") + th("Negative")) +
                       tr(value("myQ_WV_Pos_Rule") + value("myQ_WV_Neg_Rule")));
  HtmlMan_Composer composer(html, false);
  fillLoads(composer, results.myHullGirderLoads);
  return html;
}
