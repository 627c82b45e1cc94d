/*
 * Turns the integer codes and small objects of the section model into the words shown on pages and
 * in report tables. Codes are looked up by position in constant tables after a bounds check, and a
 * value outside the table yields a fallback that differs between functions: a word such as "Any",
 * a null result or a red mark. Load cases and loading conditions can also be read back from their
 * anchor names. Profiles and materials join such a lookup with numbers formatted by general(). A
 * pressure origin is written either as HTML with links, filled in through a HtmlMan_Composer, or
 * as plain text that reuses the short case names.
 */
#include "HtmlPres.h"

#include "HtmlMan_Composer.h"
#include "HtmlRes_Frame.h"
#include "NearestRounding.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_PressureInfo.h"
#include "SM_Tech_Scantling.h"
#include "SM_Tech_Wall.h"

#include <QStringList>
#include <cstring>
#include <iterator>

// A const at namespace scope has internal linkage unless an earlier declaration says extern. The
// one in HtmlPres.h makes this mark visible to other sources, so that include has to stay.
const char* const HtmlPres_undefinedMark = "<FONT COLOR='#ff0000'>undefined</FONT>";

namespace {
struct CaseNames
{
  const char* shortName;
  const char* longName;
  const char* ref;
};

// The row number is the load case: 0 is H1 and 4 is R1-port-wea. Inserting a row shifts the
// meaning of each later number and also the value that fromRef returns for no match.
constexpr CaseNames smy_loadCases[] = {
    {"H1", "H1", "__lca_H1_REF__"},
    {"H2", "H2", "__lca_H2_REF__"},
    {"F1", "F1", "__lca_F1_REF__"},
    {"F2", "F2", "__lca_F2_REF__"},
    {"R1-port-wea", "R1 with Port as Weather Side", "__lca_R1_PortWea_REF__"},
    {"R1-port-lee", "R1 with Port as Lee Side", "__lca_R1_PortLee_REF__"},
    {"R2-port-wea", "R2 with Port as Weather Side", "__lca_R2_PortWea_REF__"},
    {"R2-port-lee", "R2 with Port as Lee Side", "__lca_R2_PortLee_REF__"},
    {"P1-port-wea", "P1 with Port as Weather Side", "__lca_P1_PortWea_REF__"},
    {"P1-port-lee", "P1 with Port as Lee Side", "__lca_P1_PortLee_REF__"},
    {"P2-port-wea", "P2 with Port as Weather Side", "__lca_P2_PortWea_REF__"},
    {"P2-port-lee", "P2 with Port as Lee Side", "__lca_P2_PortLee_REF__"},
};

// Positions matter here as well: 2 is normal ballast and 3 heavy ballast, the numbers by which the
// ship data tables pick their motion details.
constexpr CaseNames smy_loadingConds[] = {
    {"FL-H", "Full Load Homogeneous", "__lco_FL_H_REF__"},
    {"FL-A", "Full Load Alternate", "__lco_FL_A_REF__"},
    {"NB", "Normal Ballast", "__lco_NB_REF__"},
    {"HB", "Heavy Ballast", "__lco_HB_REF__"},
};

// N comes from the array type, so a new row widens the accepted range by itself. The negative test
// has to come before the table is indexed.
template <std::size_t N> const CaseNames* entry(const CaseNames (&table)[N], int value)
{
  return value >= 0 && value < static_cast<int>(N) ? &table[value] : nullptr;
}

// One name of a value; `none` for a value outside the table.
template <std::size_t N> const char* nameOf(const CaseNames (&table)[N], int value, const char* CaseNames::*name, const char* none)
{
  // The member pointer selects the column, so one lookup serves the short name, the long name and
  // the anchor.
  const CaseNames* names = entry(table, value);
  return names ? names->*name : none;
}

template <std::size_t N> int fromRefIn(const CaseNames (&table)[N], const char* ref)
{
  // Null would be undefined behaviour in strcmp, so it is treated as no match. The result N lies
  // one past the last row and cannot be mistaken for a case.
  if (ref != nullptr)
    for (std::size_t i = 0; i < N; ++i)
      if (std::strcmp(table[i].ref, ref) == 0)
        return static_cast<int>(i);
  return static_cast<int>(N);
}

// A dimension as printf's "%g": at most 6 significant digits, no trailing
// zeros.
QString general(double value)
{
  // Has to live until the return expression has been evaluated, so that the conversion runs under
  // rounding to nearest whatever mode the caller has set.
  const NearestRounding nearest;
  // 200.0 gives "200" and 11.5 gives "11.5"; from a million upwards the text turns to an exponent,
  // 1234567 giving "1.23457e+06".
  return QString::number(value, 'g', 6);
}

// The null text, not merely an empty one, tells callers that the value is outside the list; they
// test it with isNull() to choose their own fallback.
template <std::size_t N> QString pick(const char* const (&names)[N], int value)
{
  return value >= 0 && value < static_cast<int>(N) ? QString(names[value]) : QString();
}
} // namespace

namespace HtmlPres_LoadCase {
QString toShortString(int lca)
{
  return nameOf(smy_loadCases, lca, &CaseNames::shortName, "Any");
}
QString toString(int lca)
{
  return nameOf(smy_loadCases, lca, &CaseNames::longName, "Any");
}
const char* toRef(int lca)
{
  return nameOf(smy_loadCases, lca, &CaseNames::ref, nullptr);
}
int fromRef(const char* ref)
{
  return fromRefIn(smy_loadCases, ref);
}
} // namespace HtmlPres_LoadCase

namespace HtmlPres_LoadingCond {
QString toShortString(int lco)
{
  return nameOf(smy_loadingConds, lco, &CaseNames::shortName, "Any");
}
QString toString(int lco)
{
  return nameOf(smy_loadingConds, lco, &CaseNames::longName, "Any");
}
const char* toRef(int lco)
{
  return nameOf(smy_loadingConds, lco, &CaseNames::ref, nullptr);
}
int fromRef(const char* ref)
{
  return fromRefIn(smy_loadingConds, ref);
}
} // namespace HtmlPres_LoadingCond

namespace HtmlPres_HogSag {
QString toString(int state)
{
  static const char* const names[] = {"Hogging and Sagging", "Sagging", "Hogging"};
  return pick(names, state);
}
QString toShortString(int state)
{
  // The numbering differs from toString above: 0 is hogging alone here but both states there, so a
  // code meant for one function must not be passed to the other.
  static const char* const names[] = {"Hog.", "Sag."};
  const QString name = pick(names, state);
  return name.isNull() ? HtmlPres_undefinedMark : name;
}
} // namespace HtmlPres_HogSag

namespace HtmlPres_Combination {
QString toString(int combination)
{
  // The code counts from 0 and the label from 1: code 0 reads "comb.1".
  static const char* const names[] = {"comb.1", "comb.2"};
  const QString name = pick(names, combination);
  return name.isNull() ? HtmlPres_undefinedMark : name;
}
} // namespace HtmlPres_Combination

namespace HtmlPres_WeldType {
QString toString(int type)
{
  static const char* const names[] = {"DEFAULT", "BUTT_PARA_FUL", "BUTT_PARA_PAR", "BUTT_PERP_FUL", "BUTT_PERP_PAR",
                                      "T_PARA",  "T_PERP_WEL",    "T_PERP_CON",    "CRUCI_FUL",     "CRUCI_PAR"};
  return pick(names, type);
}
} // namespace HtmlPres_WeldType

namespace HtmlPres_WeldFinish {
QString toString(int finish)
{
  static const char* const names[] = {"DEFAULT", "GRINDED WELDS", "NON-GRINDED WELDS"};
  return pick(names, finish);
}
} // namespace HtmlPres_WeldFinish

namespace HtmlPres_Scantling {
QString toString(const SM_Tech_Scantling& s)
{
  static const char* const standards[] = {"DIN", "AFNOR", "BS", "JIS", "OTHER"};
  switch (static_cast<int>(s.type())) {
  case 1:
    return QString("%1 %2x%3").arg("FLAT", general(s.hWeb()), general(s.tWeb()));
  case 2: {
    const QString standard = pick(standards, static_cast<int>(s.bulbStandard()) - 1);
    return QString("BULB %1 %2x%3").arg(standard.isNull() ? QString("???") : standard, general(s.hWeb()), general(s.tWeb()));
  }
  // Angles and T-bars differ only in the leading word; web dimensions come before the semicolon
  // and flange dimensions after it.
  case 3:
  case 4:
    return QString("%1 %2x%3;%4x%5")
        .arg(s.type() == 3 ? "ANGLE" : "T-BAR", general(s.hWeb()), general(s.tWeb()), general(s.hFlange()), general(s.tFlange()));
  default:
    return HtmlPres_undefinedMark;
  }
}
} // namespace HtmlPres_Scantling

namespace HtmlPres_Material {
QString toString(const SM_Tech_Material& material)
{
  static const char* const kinds[] = {"ST", "SS", "ALR", "ALE"};
  // Kinds count from 1: type 1 with a stress of 235 gives "ST235". An unlisted kind loses its
  // letters and leaves the bare number.
  const QString kind = pick(kinds, material.myType - 1);
  return (kind.isNull() ? QString("") : kind) + general(material.myR_eH);
}
} // namespace HtmlPres_Material

namespace HtmlPres_PosCode {
QString toString(int code)
{
  static const char* const negative[] = {"(PRIM)", "(SECOND)", "Stool", "Transverse Water-Tight Bulkhead"}; // -2 .. -5
  static const char* const positive[] = {"Undefined",
                                         "Keel Plate",
                                         "Bottom",
                                         "Bilge",
                                         "Side Shell",
                                         "Sheer Strake",
                                         "Upper Strength Deck (Weather)",
                                         "Upper Strength Deck (Non Weather)",
                                         "Trunk Deck",
                                         "Lower Deck",
                                         "Inner Bottom",
                                         "Double Bottom Girder",
                                         "Inner Side",
                                         "Side Girder",
                                         "Keelson",
                                         "Water-Tight Bulkhead",
                                         "Wash Bulkhead",
                                         "Cellular Key",
                                         "Hopper Well Bulkhead",
                                         "Solid Bar Keel",
                                         "Garboard Plate",
                                         "Margin Plate",
                                         "Miscellaneous",
                                         "Vertical Corrugation"};
  // Negative codes start at -2, so -2 maps to index 0 and -5 to index 3. Code -1 maps to -1 and,
  // like 24 and above, reads "Unknown".
  const QString name = code >= 0 ? pick(positive, code) : pick(negative, -code - 2);
  return name.isNull() ? QString("<FONT COLOR=RED>Unknown</FONT>") : name;
}
QString toString(const SM_Tech_Wall& wall)
{
  return toString(static_cast<int>(wall.getPositionCode()));
}
} // namespace HtmlPres_PosCode

namespace HtmlPres_PressureSource {
QString toHtml(const SM_Tech_PressureInfo& origin, int condition)
{
  // The composer rewrites this text in place. Every branch below has to settle all four
  // placeholders, or a raw name such as _pCond would remain in the cell.
  QString page = "_srcPrinc _minus _srcAddit _pCond";
  HtmlMan_Composer composer(page, false);
  // Dereferences the compartment, so each call stands behind a null check.
  const auto linkTo = [&](const char* placeholder, const SM_Tech_Compartment* compartment) {
    composer.setAnchor(placeholder, *compartment, HtmlRes::text(compartment->getName()));
  };
  switch (condition) {
  case 0:
    if (origin.mypSrcPrinc)
      linkTo("_srcPrinc", origin.mypSrcPrinc);
    else
      composer.setUndefined("_srcPrinc");
    // Intact pressure is the principal source less the additional one; without an additional
    // source both the word and the second link become empty.
    composer.setValue("_minus", origin.mypSrcAddit ? "minus" : "");
    if (origin.mypSrcAddit)
      linkTo("_srcAddit", origin.mypSrcAddit);
    else
      composer.setValue("_srcAddit", "");
    composer.setValue("_pCond", " - Intact cond.");
    break;
  case 1:
    // A flooded pressure has a single source, so two of them are reported instead of linking
    // either one. The condition text is still added, because it depends on the principal source
    // alone.
    if (origin.mypSrcPrinc && origin.mypSrcAddit)
      composer.setValue("_srcPrinc", "<FONT COLOR='RED'>Inconsistent source</FONT>");
    else if (origin.mypSrcPrinc)
      linkTo("_srcPrinc", origin.mypSrcPrinc);
    else
      composer.setUndefined("_srcPrinc");
    composer.setValue("_minus", "");
    composer.setValue("_srcAddit", "");
    composer.setValue("_pCond", origin.mypSrcPrinc ? " - Flooded cond." : "");
    break;
  case 2:
    if (origin.mypDeckLoad)
      composer.setAnchor("_srcPrinc", *origin.mypDeckLoad, "Deck Load");
    else
      composer.setUndefined("_srcPrinc");
    [[fallthrough]];
  default:
    // Condition 2 arrives here by fallthrough with its source already written; the other values
    // still need theirs marked undefined. Both share the blanking of the remaining placeholders.
    if (condition != 2)
      composer.setUndefined("_srcPrinc");
    composer.setValue("_minus", "");
    composer.setValue("_srcAddit", "");
    composer.setValue("_pCond", "");
    break;
  }
  return page;
}

QString toSourceText(const SM_Tech_PressureInfo& origin, int condition, int lca, int lco)
{
  // The sea has no compartment number to show; the caller supplies its name, which is "SEA" as
  // principal and "SeaAir" as additional source.
  const auto name = [](const SM_Tech_Compartment* compartment, const char* seaName) {
    return compartment->isSeaAndAir() ? QString(seaName) : QString("Comp%1").arg(compartment->Id());
  };
  QString principal, minus, additional, pCond;
  switch (condition) {
  case 0:
  case 1:
    if (condition == 1 && origin.mypSrcPrinc == nullptr)
      break;
    principal = origin.mypSrcPrinc ? name(origin.mypSrcPrinc, "SEA") : QString("Comp??");
    if (condition == 0 && origin.mypSrcAddit) {
      minus = "minus";
      additional = name(origin.mypSrcAddit, "SeaAir");
    }
    pCond = condition == 0 ? "I" : "F";
    break;
  case 2:
    if (origin.mypDeckLoad)
      principal = QString("DL%1").arg(origin.mypDeckLoad->Id());
    break;
  default:
    principal = "???";
    break;
  }
  // Empty parts still add their separators: "Comp3", two empty parts and "I" join with three
  // spaces in between. simplified() reduces these to one, giving "Comp3 I H1 FL-H".
  const QString text = (QStringList() << principal << minus << additional << pCond << HtmlPres_LoadCase::toShortString(lca)
                                      << HtmlPres_LoadingCond::toShortString(lco))
                           .join(' ');
  return text.simplified();
}
} // namespace HtmlPres_PressureSource
