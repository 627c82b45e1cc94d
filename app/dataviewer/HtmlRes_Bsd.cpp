/*
 * Builds the HTML that shows a ship's basic data and, where a calculation has produced them, its
 * motions and accelerations. The work goes in two passes: helpers lay out tables whose value cells
 * hold key names such as myCB, then a HtmlMan_Composer replaces those keys in the same text. A key
 * without a matching setValue would stay readable on the page, so layout and filling have to
 * change together. The operations that build a page fetch the ship before anything else, then
 * insert finished tables into an outer page through larger placeholders. Nothing is kept between
 * calls; ship, section and results are looked up anew.
 */
#include "HtmlRes_Bsd.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_Tables.h"
#include "SM_BSD.h"
#include "SM_Tech.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"

#include <array>

using namespace HtmlRes_Tables;

namespace {
// The parameter first is the code of the first entry: with first = 1, code 1 reads index 0 and
// code 0 gives -1, hence "Undefined". An empty entry also reads "Undefined", which lets a table
// keep a gap without shifting later codes.
template <std::size_t N> QString codeText(const char* const (&texts)[N], int code, int first)
{
  const int index = code - first;
  return index >= 0 && index < static_cast<int>(N) && texts[index][0] != '\0' ? QString(texts[index]) : QString("Undefined");
}

QString serviceNotation(int code)
{
  // The lookup answers with null for a code it has no text for, and a QString built from null
  // would leave the cell blank; "Undefined" takes its place.
  const char* text = SM_BSD::serviceNotationText(code);
  return text != nullptr ? QString(text) : QString("Undefined");
}
QString additionalFeature(int code)
{
  // These codes count from 0, unlike the navigation, bulb and material codes, which count from 1.
  static const char* const texts[] = {"BC_A", "BC_B", "BC_C"};
  return codeText(texts, code, 0);
}
QString navigation(int code)
{
  // Entries are padded to equal width, and codeText passes the trailing spaces on; code that
  // compares these texts has to allow for them.
  static const char* const texts[] = {"UNRESTRICTED", "SUMMER      ", "TROPICAL    ", "COASTAL     ", "SHELTERED   "};
  return codeText(texts, code, 1);
}
QString bulbStandard(int code)
{
  static const char* const texts[] = {"DIN  ", "AFNOR", "BS   ", "JIS  ", "OTHER"};
  return codeText(texts, code, 1);
}
QString mainMaterial(int code)
{
  static const char* const texts[] = {"STEEL", "ALU  "};
  return codeText(texts, code, 1);
}

// Each pair is the visible label and the key for its value cell. The result still contains the
// keys, so it is a template until a composer has run over it.
QString fieldValue(const char* title, std::initializer_list<std::pair<const char*, const char*>> rows)
{
  QString html = tr(th("Field") + th("Value"));
  for (const auto& [text, placeholder] : rows)
    html += tr(label(text) + value(placeholder));
  return HtmlRes::heading(title) + table(html);
}

// As fieldValue with a unit column; a row holds label, unit and key in that order, and an empty
// unit keeps its cell so that the columns stay aligned.
QString fieldUnitValue(const char* title, std::initializer_list<std::array<const char*, 3>> rows)
{
  QString html = tr(th("Field") + th("Unit") + th("Value"));
  for (const auto& row : rows)
    html += tr(label(row[0]) + label(row[1]) + value(row[2]));
  return HtmlRes::heading(title) + table(html);
}

// The keys are those that fillTexts sets. Both the long and the short tables start with this
// block, so a row added here needs its line there and then works in both.
QString identification()
{
  return fieldValue("Ship Identification", {{"Ship Name", "myShipName"},
                                            {"Ship Builder", "myShipBuilder"},
                                            {"IMO Number", "myImoNumber"},
                                            {"Ship Flag", "myShipFlag"},
                                            {"Hull Number", "myHullNumber"},
                                            {"Description", "myDescription"},
                                            {"RI", "myRI"}});
}

// These texts come from the ship's own data, so each passes through HtmlRes::text before it enters
// the HTML. The notations and materials come from fixed tables and go in directly.
void fillTexts(HtmlMan_Composer& composer, const SM_BSD& bsd)
{
  composer.setValue("myShipName", HtmlRes::text(bsd.myShipName));
  composer.setValue("myShipBuilder", HtmlRes::text(bsd.myShipBuilder));
  composer.setValue("myImoNumber", HtmlRes::text(bsd.myImoNumber));
  composer.setValue("myShipFlag", HtmlRes::text(bsd.myShipFlag));
  composer.setValue("myHullNumber", HtmlRes::text(bsd.myHullNumber));
  composer.setValue("myDescription", HtmlRes::text(bsd.myDescription));
  composer.setValue("myRI", HtmlRes::text(bsd.myRI));
}

// The draughts and the depths shared by the long and the short tables, and
// the three notations.
void fillDraughtsAndNotations(HtmlMan_Composer& composer, const SM_BSD& bsd)
{
  // Needs a template that holds the dimension and notation rows common to both table sets. Lengths
  // are written with 3 decimals, so 12.5 reads 12.500.
  composer.setValue("myD_strength", bsd.myD_strength, 3);
  composer.setValue("myD_freeboard", bsd.myD_freeboard, 3);
  composer.setValue("myD_topContMember", bsd.myD_topContMember, 3);
  composer.setValue("myT_S", bsd.myT_S, 3);
  composer.setValue("myT_B_NB", bsd.myT_B_NB, 3);
  composer.setValue("myT_B_HB", bsd.myT_B_HB, 3);
  // The three notations are stored as codes, and a code outside its list still fills the cell,
  // with "Undefined".
  composer.setValue("myServiceNotation", serviceNotation(bsd.myServiceNotation));
  composer.setValue("myAdditionalServiceFeature", additionalFeature(bsd.myAdditionalServiceFeature));
  composer.setValue("myNavigationNotation", navigation(bsd.myNavigationNotation));
}

const SM_BSD& currentBsd()
{
  const SM_Tech_Ship* ship = HtmlRes::ship();
  // HtmlRes::fail has to leave by an exception, because the line after it dereferences the ship.
  // Callers therefore need no null check, but must call this where an HtmlRes::Error is handled.
  if (ship == nullptr)
    HtmlRes::fail("No Ship Loaded");
  return ship->getBSD();
}

QString pageTemplate(bool withResults)
{
  // The two keys stand directly side by side; neither begins the other, so they can be replaced
  // separately. With withResults set, the caller must fill both, even if the second only with an
  // empty text.
  return HtmlRes::outerPage("Basic&nbsp; Ship Data", withResults ? "myBsdDatamyBsdResults" : "myBsdData");
}

QString motionBlock(const SM_BSD& bsd, const SM_Tech_SectionResults& results)
{
  // Results can exist without the acceleration step. The motion fields are then not read at all;
  // the heading stays and a mark says that nothing was computed.
  if (!results.myRunSteps.computed(SM_Tech_RunSteps::Accelerations))
    return HtmlRes::heading("Ship Absolute Motions") + "<P>" + HtmlMan_Composer::smy_notComputedMark + "</P>\n";
  // The same layout is filled twice, from the yielding and from the fatigue motions. Each call
  // fills its own tables before they are joined, so the identical keys of the two sets cannot mix.
  return HtmlRes::heading("Ship Absolute Motions Yielding (10<SUP>-8</SUP>)") +
         HtmlRes_Bsd::motionTables(bsd, results.myShipMotions_yield) + HtmlRes::heading("Ship Absolute Motions Fatigue (10<SUP>-4</SUP>)") +
         HtmlRes_Bsd::motionTables(bsd, results.myShipMotions_fat);
}
} // namespace

namespace {
// A metacentric height or roll radius of a loading condition as the ship
// motions took it (see shipDataTables).
QString usedValue(double given, const SM_Tech_ShipMotionResults* used, std::size_t lco, double SM_Tech_ShipMotionDetails::*field)
{
  // Written as a negation so that a NaN counts as not given, as zero and negative values do; given
  // <= 0.0 would be false for a NaN.
  const bool defaulted = !(given > 0.0);
  // Without motions, or without an entry for this loading condition, only the input can be shown:
  // 8.2 reads "8.200" and 0 reads "default".
  if (used == nullptr || lco >= used->myDetails.size())
    return defaulted ? QString("default") : HtmlMan_Composer::fixed(given, 3);
  // Once motions exist their value is shown even if the input was given. An input of 0 for which
  // the calculation took 12.5 reads "12.500 (default)".
  const QString value = HtmlMan_Composer::fixed(used->myDetails[lco].*field, 3);
  return defaulted ? value + " (default)" : value;
}

// The motions of the section's results, when the calculation computed them.
const SM_Tech_ShipMotionResults* computedMotions(const SM_Tech_SectionResults& results)
{
  // The pointer refers into the results passed in and must not outlive them. Null stands for
  // motions not computed, which usedValue answers by falling back to the input.
  return results.myRunSteps.computed(SM_Tech_RunSteps::Accelerations) ? &results.myShipMotions_yield : nullptr;
}
} // namespace

// The parameter used may be null. It affects only the metacentric heights and roll radii, which
// then show the input or the word "default"; the other rows come from the ship data either way.
QString HtmlRes_Bsd::shipDataTables(const SM_BSD& bsd, const SM_Tech_ShipMotionResults* used)
{
  QString html = identification() +
                 fieldUnitValue("Main Dimensions and Features", {{"Scantling Length", "[m]", "myL"},
                                                                 {"Breadth Moulded", "[m]", "myB"},
                                                                 {"Depth Value at Strength Deck", "[m]", "myD_strength"},
                                                                 {"Depth Value moulded", "[m]", "myD_freeboard"},
                                                                 {"Depth Value at Top of Cont Members", "[m]", "myD_topContMember"},
                                                                 {"Full Load (Scantling) Draught", "[m]", "myT_S"},
                                                                 {"Normal Ballast Draught", "[m]", "myT_B_NB"},
                                                                 {"Heavy Ballast Draught", "[m]", "myT_B_HB"},
                                                                 {"Block Coefficient", "", "myCB"},
                                                                 {"Contractual Speed", "[knots]", "myV"},
                                                                 {"Full Load (Scantling) Transverse Metacenter", "[m]", "myGM_FL"},
                                                                 {"Full Load (Scantling) Roll Radius", "[m]", "myk_r_FL"},
                                                                 {"Normal Ballast Transverse Metacenter", "[m]", "myGM_NB"},
                                                                 {"Normal Ballast Roll Radius", "[m]", "myk_r_NB"},
                                                                 {"Heavy Ballast Transverse Metacenter", "[m]", "myGM_HB"},
                                                                 {"Heavy Ballast Roll Radius", "[m]", "myk_r_HB"},
                                                                 {"Location of Hold Region (Aft)", "[m]", "myHoldRegLocAft"},
                                                                 {"Location of Hold Region (Fore)", "[m]", "myHoldRegLocFore"},
                                                                 {"Still Water Bending Moment Hogging", "[kN*m]", "myM_SW_H"},
                                                                 {"Still Water Bending Moment Sagging", "[kN*m]", "myM_SW_S"},
                                                                 {"Min Still Water Bending Moment Hogging", "[kN*m]", "myMinM_SW_H"},
                                                                 {"Vertical Wave Bending Moment Hogging", "[kN*m]", "myM_WV_H"},
                                                                 {"Vertical Wave Bending Moment Sagging", "[kN*m]", "myM_WV_S"},
                                                                 {"Ship Behaviour", "", "myShipBehaviour"}}) +
                 fieldValue("Notations", {{"Service Notation", "myServiceNotation"},
                                          {"Additional Service Feature", "myAdditionalServiceFeature"},
                                          {"Navigation Notation", "myNavigationNotation"},
                                          {"GRAB-X Mass [tons]", "myGrabMass"}}) +
                 fieldValue("Miscellaneous", {{"Bulb Standard", "myBulbStd"}, {"Main Material Type", "myMainMaterialType"}});
  // The composer is created once the layout is complete and edits html in place, which is why html
  // itself is returned at the end.
  HtmlMan_Composer composer(html, false);
  fillTexts(composer, bsd);
  fillDraughtsAndNotations(composer, bsd);
  composer.setValue("myCB", bsd.myCB, 2);
  composer.setValue("myV", bsd.myV, 2);
  // Loading conditions: 0 full load (homogeneous), 2 normal and 3 heavy
  // ballast.
  using D = SM_Tech_ShipMotionDetails;
  composer.setValue("myGM_FL", usedValue(bsd.myGM_FL, used, 0, &D::myGM));
  composer.setValue("myk_r_FL", usedValue(bsd.myk_r_FL, used, 0, &D::myk_r));
  composer.setValue("myGM_NB", usedValue(bsd.myGM_NB, used, 2, &D::myGM));
  composer.setValue("myk_r_NB", usedValue(bsd.myk_r_NB, used, 2, &D::myk_r));
  composer.setValue("myGM_HB", usedValue(bsd.myGM_HB, used, 3, &D::myGM));
  composer.setValue("myk_r_HB", usedValue(bsd.myk_r_HB, used, 3, &D::myk_r));
  composer.setValue("myHoldRegLocAft", bsd.myHoldRegLocAft, 3);
  composer.setValue("myHoldRegLocFore", bsd.myHoldRegLocFore, 3);
  composer.setValue("myM_SW_H", bsd.myM_SW_H, 2);
  composer.setValue("myM_SW_S", bsd.myM_SW_S, 2);
  // Uses the long numbering, where 0 means both hogging and sagging; a state outside 0 to 2 yields
  // a null text and no mark.
  composer.setValue("myShipBehaviour", HtmlPres_HogSag::toString(bsd.myShipBehaviour));
  composer.setValue("myMinM_SW_H", bsd.myMinM_SW_H, 2);
  composer.setValue("myM_WV_H", bsd.myM_WV_H, 2);
  composer.setValue("myM_WV_S", bsd.myM_WV_S, 2);
  composer.setValue("myGrabMass", bsd.myGrabMass, 2);
  composer.setValue("myBulbStd", bulbStandard(bsd.myBulbStd));
  composer.setValue("myMainMaterialType", mainMaterial(bsd.myMainMaterialType));
  // "myB" begins "myBulbStd": last, with "myL".
  composer.setValue("myL", bsd.myL, 3);
  composer.setValue("myB", bsd.myB, 3);
  return html;
}

// The subset used by the summary: identification, main dimensions and notations, without moments,
// metacentric heights or anything that depends on a calculation.
QString HtmlRes_Bsd::shortShipDataTables(const SM_BSD& bsd)
{
  QString html = identification() +
                 fieldUnitValue("Main Dimensions and Features", {{"Scantling Length", "[m]", "myL"},
                                                                 {"Breadth Moulded", "[m]", "myB"},
                                                                 {"Depth Value at Strength Deck", "[m]", "myD_strength"},
                                                                 {"Depth Value moulded", "[m]", "myD_freeboard"},
                                                                 {"DepthValue at Top of Cont Members", "[m]", "myD_topContMember"},
                                                                 {"Full Load (Scantling) Draught", "[m]", "myT_S"},
                                                                 {"Normal Ballast Draught", "[m]", "myT_B_NB"},
                                                                 {"Heavy Ballast Draught", "[m]", "myT_B_HB"}}) +
                 fieldValue("Notations", {{"Service Notation", "myServiceNotation"},
                                          {"Additional Service Feature", "myAdditionalServiceFeature"},
                                          {"Navigation Notation", "myNavigationNotation"}});
  HtmlMan_Composer composer(html, false);
  // No other key of this shorter layout begins with "myB" or "myL", so the two can go first here.
  // Adding the bulb standard row would require the order used in shipDataTables.
  composer.setValue("myL", bsd.myL, 3);
  composer.setValue("myB", bsd.myB, 3);
  fillTexts(composer, bsd);
  fillDraughtsAndNotations(composer, bsd);
  return html;
}

// Lays out the coefficients, the roll table and the pitch table with their keys, then fills all
// three in one go. The draughts come from the ship data, everything else from the motions in m.
QString HtmlRes_Bsd::motionTables(const SM_BSD& bsd, const SM_Tech_ShipMotionResults& m)
{
  const QString a = "[m/s<SUP>2</SUP>]";
  const QString coefficients = table(tr(th("Field") + th("Unit") + th("Value")) +
                                     tr(label("Coefficient for Bilge Keel (k<SUB>b</SUB>)") + label("") + value("my_k_b")) +
                                     tr(label("Acceleration Parameter (a<SUB>0</SUB>)") + label(a) + value("my_a_0")) +
                                     tr(label("Surge Acceleration (a<SUB>SU</SUB>)") + label(a) + value("my_a_su")) +
                                     tr(label("Sway Acceleration (a<SUB>SW</SUB>)") + label(a) + value("my_a_sw")) +
                                     tr(label("Heave Acceleration (a<SUB>H</SUB>)") + label(a) + value("my_a_H")));
  const QString heads =
      tr(th("Field") + th("Unit") + th("Value", 3)) + tr(th("", 2) + th("Scantling") + th("Normal Ballast") + th("Heavy Ballast"));
  // One key becomes three cells: "GM" gives my_GM_S, my_GM_NB and my_GM_HB. The underscore after
  // the key keeps T apart from TR, TP and Theta, since my_T_S does not begin my_TR_S.
  const auto row = [](const char* text, const char* unit, const char* key) {
    return tr(label(text) + label(unit) + value(QString("my_%1_S").arg(key)) + value(QString("my_%1_NB").arg(key)) +
              value(QString("my_%1_HB").arg(key)));
  };
  const QString roll = table(titleRow("Roll Motions and Accelerations", 5) + heads + row("Draught", "[m]", "T") +
                             row("Roll Radius of Gyration (k<SUB>r</SUB>)", "[m]", "k_r") + row("Metacentric Height (GM)", "[m]", "GM") +
                             row("Amplitude (&theta;)", "[deg]", "Theta") + row("Period (T<SUB>R</SUB>)", "[s]", "TR") +
                             row("Angular Acceleration (&alpha;<SUB>R</SUB>)", "[rad/s<SUP>2</SUP>]", "alphaR"));
  const QString pitch = table(titleRow("Pitch Motions and Accelerations", 5) + heads + row("Draught", "[m]", "T") +
                              row("Wave Length for Pitch (&lambda;)", "[m]", "Lambda") + row("Amplitude (&Phi;)", "[deg]", "Phi") +
                              row("Period (T<SUB>P</SUB>)", "[s]", "TP") +
                              row("Angular Acceleration (&alpha;<SUB>P</SUB>)", "[rad/s<SUP>2</SUP>]", "alphaP"));
  QString html = coefficients + "<BR>\n" + roll + "<BR>\n" + pitch;
  HtmlMan_Composer composer(html, false);
  const double g = SM_Tech::my_g;
  composer.setValue("my_k_b", m.myk_b, 2);
  composer.setValue("my_a_0", m.my_a0, 2);
  // The acceleration parameter is scaled by gravity: with my_a0 at 0.5 surge shows 0.1 g, sway
  // 0.15 g and heave 0.5 g, each worked out in full before it is rounded to 2 decimals.
  composer.setValue("my_a_su", m.my_a0 * 0.2 * g, 2);
  composer.setValue("my_a_sw", m.my_a0 * 0.3 * g, 2);
  composer.setValue("my_a_H", m.my_a0 * g, 2);
  // The draught row stands in both the roll and the pitch table under the same keys, so one call
  // here has to serve both places.
  composer.setValue("my_T_S", bsd.myT_S, 3);
  composer.setValue("my_T_NB", bsd.myT_B_NB, 3);
  composer.setValue("my_T_HB", bsd.myT_B_HB, 3);
  // The suffixes must match those that the row lambda puts into the keys, in the order of the
  // column heads.
  const char* const suffixes[] = {"S", "NB", "HB"};
  for (int i = 0; i < 3; ++i) {
    const std::size_t entry = static_cast<std::size_t>(i + 1);
    // Normal and heavy ballast, at i = 1 and 2, read entries 2 and 3. A missing entry is replaced
    // by a default-constructed one, so its cells are still filled and no key is left on the page.
    const SM_Tech_ShipMotionDetails d = entry < m.myDetails.size() ? m.myDetails[entry] : SM_Tech_ShipMotionDetails();
    // Builds the key for the current column, for example my_k_r_NB. The temporary Latin-1 bytes
    // live until the end of the full expression, long enough for the call. Phi is passed from m
    // instead of d, so the pitch amplitude is the same in all three columns.
    const auto set = [&](const char* key, double v, int decimals) {
      composer.setValue(QString("my_%1_%2").arg(key, suffixes[i]).toLatin1().constData(), v, decimals);
    };
    set("k_r", d.myk_r, 3);
    set("GM", d.myGM, 3);
    set("Theta", d.myTheta, 2);
    set("TR", d.myT_R, 2);
    set("alphaR", d.myAlpha_R, 2);
    set("Lambda", d.myLambda, 3);
    set("Phi", m.myPhi, 2);
    set("TP", d.myT_P, 2);
    set("alphaP", d.myAlpha_P, 2);
  }
  return html;
}

// ---- page operations --------------------------------------------------------

QString HtmlRes_Bsd::__default(const std::string& uri) const
{
  // Both pages are handed over as callbacks, so neither is built before sectionCheckDefault calls
  // for it.
  return HtmlRes::guarded(uri, [&] { return HtmlRes::sectionCheckDefault([&] { return __results(uri); }, [&] { return __data(uri); }); });
}

QString HtmlRes_Bsd::__data(const std::string& uri) const
{
  // The ship and section are looked up inside the lambda so that a failure is raised within
  // guarded, not past it.
  return HtmlRes::guarded(uri, [&] {
    const SM_BSD& bsd = currentBsd();
    QString page = pageTemplate(false);
    HtmlMan_Composer composer(page, false);
    const SM_Tech_Section& section = HtmlRes::currentSectionOrInvalid();
    composer.setValue("__TAG_PageHeader__", HtmlRes::pageHeader(HtmlRes::sectionPath(section), ActMan_Uri::toFragmentData()));
    // No motions are passed, so a metacentric height or roll radius that was not given reads just
    // "default" on this page, while the results page adds the number used.
    composer.setValue("myBsdData", shipDataTables(bsd));
    return page;
  });
}

QString HtmlRes_Bsd::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_BSD& bsd = currentBsd();
    QString page = pageTemplate(true);
    HtmlMan_Composer composer(page, false);
    const SM_Tech_Section& section = HtmlRes::currentSectionOrInvalid();
    const SM_Tech_SectionResults* results = nullptr;
    // A TextException from fetching the results is turned into the page error that HtmlRes::fail
    // raises. That call must not return, as results would still be null when it is dereferenced
    // below.
    try {
      results = section.results();
    } catch (const TextException& e) {
      HtmlRes::fail(e.what());
    }
    composer.setValue("__TAG_PageHeader__", HtmlRes::pageHeader(HtmlRes::sectionPath(section), ActMan_Uri::toFragmentResults()));
    // The same tables as on the data page, now with the motions if they were computed; otherwise
    // computedMotions gives null and the input values are shown.
    composer.setValue("myBsdData", shipDataTables(bsd, computedMotions(*results)));
    composer.setValue("myBsdResults", motionBlock(bsd, *results));
    return page;
  });
}

QString HtmlRes_Bsd::__compactReport(const std::string& uri) const
{
  // Handles the page error itself instead of using guarded, because a report needs only the body
  // of an error page and not a complete document.
  try {
    const SM_BSD& bsd = currentBsd();
    QString page = pageTemplate(true);
    HtmlMan_Composer composer(page, false);
    // The report has no page header, but the placeholder still has to be emptied or its name would
    // be printed.
    composer.setValue("__TAG_PageHeader__", "");
    const SM_Tech_Section& section = HtmlRes::currentSectionOrInvalid();
    // Unlike results() on the results page, a null answer is accepted here: the data tables then
    // show the input and the motion block becomes an empty text.
    const SM_Tech_SectionResults* results = section.findResults();
    composer.setValue("myBsdData", shipDataTables(bsd, results ? computedMotions(*results) : nullptr));
    composer.setValue("myBsdResults", results ? motionBlock(bsd, *results) : QString(""));
    return page;
  } catch (const HtmlRes::Error& e) {
    // Kept in a named variable because the composer works on the text it is given; extractBody
    // then takes the part that can stand inside the report.
    QString error = HtmlRes::errorPage(uri, e.text());
    return HtmlMan_Composer(error, false).extractBody();
  }
}

QString HtmlRes_Bsd::__summary(const std::string& uri) const
{
  // Needs a loaded ship but neither a section nor results, so the summary is available before any
  // calculation.
  return HtmlRes::guarded(uri, [&] {
    const SM_BSD& bsd = currentBsd();
    QString page = HtmlRes::summaryPage("Basic&nbsp; Ship Data", "myBsdSummary");
    HtmlMan_Composer composer(page, false);
    composer.setValue("__TAG_PageHeader__", "");
    composer.setValue("myBsdSummary", shortShipDataTables(bsd));
    return page;
  });
}

QString HtmlRes_Bsd::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Bsd::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
