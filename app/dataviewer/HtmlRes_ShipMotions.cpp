// The ship motions and accelerations tables of the section page: every
// compartment's centre of gravity, its accelerations upright and inclined,
// the total accelerations and the highest points in their direction, at the
// draughts at which the compartment is loaded.
//
// Full load: the rules compute the accelerations of both full-load
// conditions at the scantling draught with the full-load metacentric height
// and roll radius, so they are the same; the rows take the homogeneous
// condition, the one in which every cargo compartment is loaded (in the
// alternate condition a hold that is empty then carries no cargo).
#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Section.h"
#include "HtmlRes_Tables.h"
#include "NearestRounding.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Ship.h"

#include <cmath>

using namespace HtmlRes_Tables;

namespace {
// Turns each compartment into HTML rows, one set per loading condition in which it is loaded.
// groups() picks those conditions from the load type, accel() fetches the result of a load case in
// a condition, and fill() puts figures into a row template; shipMotionsTables joins the rows into
// the tables. Load cases are passed as plain numbers: 0 and 2 upright, 4 to 7 for case R and 8 to
// 11 for case P, each R case sharing a row with the P case four higher. Only the centres of
// gravity are shown when the accelerations step has not run.
struct Group
{
  // Number of the loading condition. It is cast to the enumeration in accel() and used as an index
  // in rollAngle(), so both must number the conditions alike.
  int lco;
  QString draught; // "(NB)12.25"
};

QString draughtText(double draught)
{
  const NearestRounding nearest;
  // Six significant digits without trailing zeros: 12.25 stays "12.25", 12.5 does not become
  // "12.50", and 10.123456 reads "10.1235".
  return QString::number(draught, 'g', 6);
}

// The row groups of a compartment by its load type.
std::vector<Group> groups(const SM_Tech_Compartment& compartment)
{
  // Without a ship the draughts fall back to 0, and the groups are still returned with a draught
  // text of 0.
  const SM_BSD* bsd = HtmlRes::ship() ? &HtmlRes::ship()->getBSD() : nullptr;
  const double T_S = bsd ? bsd->myT_S : 0.0, T_NB = bsd ? bsd->myT_B_NB : 0.0, T_HB = bsd ? bsd->myT_B_HB : 0.0;
  const Group fullLoad{HtmlRes_Section::smy_fullLoadCondition, "(FL)" + draughtText(T_S)};
  // The numbers 2 and 3 serve twice, as the condition whose accelerations are read and as the
  // source of the short name in front of the draught; the two uses must stay the same or a row
  // would be labelled with the wrong condition.
  const Group normalBallast{2, "(" + HtmlPres_LoadingCond::toShortString(2) + ")" + draughtText(T_NB)};
  const Group heavyBallast{3, "(" + HtmlPres_LoadingCond::toShortString(3) + ")" + draughtText(T_HB)};
  // The load type decides how many groups a compartment gets: type 1 has the two ballast draughts,
  // types 2 to 4 full load only, type 5 full load and heavy ballast. Any other type gives no
  // group, so the compartment appears among the centres of gravity but has no acceleration rows.
  switch (compartment.myLoadType) {
  case 1:
    return {normalBallast, heavyBallast};
  case 2:
  case 3:
  case 4:
    return {fullLoad};
  case 5:
    return {fullLoad, heavyBallast};
  default:
    return {};
  }
}

// The two numbers are cast without a range check, so callers must pass valid ones. The result is a
// reference into the results of the compartment and must not outlive them.
const SM_Tech_CompartmentAccelResults& accel(const SM_Tech_Compartment& compartment, int lca, int lco)
{
  return compartment.results()->AccelResults_yield_vect(static_cast<SM_Tech::extLoadCase_e>(lca),
                                                        static_cast<SM_Tech::extLoadingCond_e>(lco));
}

// The roll angle of a loading condition, from the first section of the ship.
double rollAngle(int lco)
{
  // The call to fail must not return, as the next statement dereferences the ship and its first
  // section.
  const SM_Tech_Ship* ship = HtmlRes::ship();
  if (ship == nullptr || ship->getSectionList().empty())
    HtmlRes::fail("No Ship Loaded");
  const SM_Tech_ShipMotionResults& motions = ship->getSectionList().front()->results()->myShipMotions_yield;
  // The cast makes a negative condition a very large number, so this one comparison rejects both
  // ends of the range. A condition without details gives a roll angle of 0.
  return static_cast<std::size_t>(lco) < motions.myDetails.size() ? motions.myDetails[lco].myTheta : 0.0;
}

// The row is taken by value, so the template of the caller stays intact for the next row.
// Placeholders not named in the list remain in the text, which lets fourRows fill the names first
// and its callback the figures afterwards.
QString fill(QString row, std::initializer_list<std::pair<const char*, QString>> values)
{
  HtmlMan_Composer composer(row, false);
  for (const auto& [placeholder, v] : values)
    composer.setValue(placeholder, v);
  return row;
}

// The first placeholder becomes a label cell, as it holds the compartment name, and the rest
// become value cells.
QString cells(std::initializer_list<const char*> placeholders)
{
  QString html;
  bool first = true;
  for (const char* p : placeholders) {
    html += first ? label(p) : value(p);
    first = false;
  }
  return tr(html);
}

QString n(double v, int decimals)
{
  return HtmlRes::number(v, decimals);
}

// The four rows of a group for k = 4..7 paired with k + 4.
template <class Fill>
QString fourRows(const SM_Tech_Compartment& compartment, bool firstGroup, const Group& group, const QString& rowTemplate, Fill&& fillPair)
{
  QString rows;
  // k runs over the four R cases, and k + 4 gives the P case beside each: 4 with 8, 5 with 9, 6
  // with 10 and 7 with 11.
  for (int k = 4; k <= 7; ++k) {
    const bool first = k == 4;
    // The name is written once per compartment and the draught once per group. For load type 5
    // this makes eight rows, with the name in row 1 and the draughts in rows 1 and 5. The other
    // cells get an empty text, since a placeholder left alone would show.
    QString row = fill(rowTemplate, {{"myCompName", first && firstGroup ? HtmlRes::text(compartment.getName()) : QString()},
                                     {"myDraught", first ? group.draught : QString()},
                                     {"myCaseR", HtmlPres_LoadCase::toShortString(k)},
                                     {"myCaseP", HtmlPres_LoadCase::toShortString(k + 4)}});
    // The callback receives the row with its names filled in and returns it with the figures of
    // cases k and k + 4.
    rows += fillPair(row, k);
  }
  return rows;
}
} // namespace

QString HtmlRes_Section::cgRow(SM_Tech_Compartment& compartment)
{
  // The flag selects the source of Y and Z only: the computed centroid or the values entered for
  // the compartment. X is read from the compartment in both cases.
  const bool calculated = compartment.myUseCalcYZ;
  const SM_GeomYZ_Point centroid = calculated ? compartment.getCentroid() : SM_GeomYZ_Point(compartment.myYg, compartment.myZg);
  return fill(cells({"myCompName", "myCompXg", "myCompYg", "myCompZg"}), {{"myCompName", HtmlRes::text(compartment.getName())},
                                                                          {"myCompXg", n(compartment.myXg, 2)},
                                                                          {"myCompYg", n(centroid.Y(), 3)},
                                                                          {"myCompZg", n(centroid.Z(), 3)}});
}

QString HtmlRes_Section::uprightAccelRows(const SM_Tech_Compartment& compartment)
{
  QString rows;
  bool firstGroup = true;
  for (const Group& group : groups(compartment)) {
    // Load cases 0 and 2 are the ones shown under the headings Case H and Case F.
    const auto& H = accel(compartment, 0, group.lco);
    const auto& F = accel(compartment, 2, group.lco);
    rows += fill(cells({"myCompName", "myDraught", "myaX1", "myaY1", "myaZ1", "myaX2", "myaY2", "myaZ2"}),
                 {{"myCompName", firstGroup ? HtmlRes::text(compartment.getName()) : QString()},
                  {"myDraught", group.draught},
                  {"myaX1", n(H.a_x, 2)},
                  {"myaY1", n(H.a_y, 2)},
                  {"myaZ1", n(H.a_z, 2)},
                  {"myaX2", n(F.a_x, 2)},
                  {"myaY2", n(F.a_y, 2)},
                  {"myaZ2", n(F.a_z, 2)}});
    // Cleared after the first group, so a compartment with two draughts shows its name on the
    // first of its rows only.
    firstGroup = false;
  }
  return rows;
}

QString HtmlRes_Section::inclinedAccelRows(const SM_Tech_Compartment& compartment)
{
  QString rows;
  bool firstGroup = true;
  for (const Group& group : groups(compartment)) {
    // Of the four cases of each kind this table uses the first two, 4 and 5 for R and 8 and 9 for
    // P, one for the weather and one for the lee side.
    const auto& R1wea = accel(compartment, 4, group.lco);
    const auto& R1lee = accel(compartment, 5, group.lco);
    const auto& P1wea = accel(compartment, 8, group.lco);
    const auto& P1lee = accel(compartment, 9, group.lco);
    // The vertical acceleration has one figure for each side, so its cell holds two placeholders
    // with their captions. The X and Y cells have room for one figure each.
    QString row = tr(label("myCompName") + value("myDraught") + value("myaX1") + value("myaY1") +
                     value("port-wea=myaZ1_PortWea port-lee=myaZ1_PortLee") + value("myaX2") + value("myaY2") +
                     value("port-wea=myaZ2_PortWea port-lee=myaZ2_PortLee"));
    // The single X figure is taken from the lee case and the single Y figure from the weather
    // case. The vertical figures are shown as magnitudes, so their sign is lost here.
    rows += fill(row, {{"myCompName", firstGroup ? HtmlRes::text(compartment.getName()) : QString()},
                       {"myDraught", group.draught},
                       {"myaX1", n(R1lee.a_x, 2)},
                       {"myaY1", n(R1wea.a_y, 2)},
                       {"myaZ1_PortWea", n(std::fabs(R1wea.a_z), 2)},
                       {"myaZ1_PortLee", n(std::fabs(R1lee.a_z), 2)},
                       {"myaX2", n(P1lee.a_x, 2)},
                       {"myaY2", n(P1wea.a_y, 2)},
                       {"myaZ2_PortWea", n(std::fabs(P1wea.a_z), 2)},
                       {"myaZ2_PortLee", n(std::fabs(P1lee.a_z), 2)}});
    firstGroup = false;
  }
  return rows;
}

QString HtmlRes_Section::totalAccelRows(const SM_Tech_Compartment& compartment)
{
  compartment.results();
  QString rows;
  bool firstGroup = true;
  for (const Group& group : groups(compartment)) {
    // The roll angle depends on the loading condition, so it is read once per group and shared by
    // the eight cases of its four rows.
    const double theta = rollAngle(group.lco);
    rows +=
        fourRows(compartment, firstGroup, group,
                 cells({"myCompName", "myDraught", "myCaseR", "myaTY_R", "myaTZ_R", "myPHI_R", "myCaseP", "myaTY_P", "myaTZ_P", "myPHI_P"}),
                 [&](const QString& row, int k) {
                   const auto& R = accel(compartment, k, group.lco);
                   const auto& P = accel(compartment, k + 4, group.lco);
                   // The transverse figure is shown as stored, while the vertical one and the
                   // angle are worked out with the roll angle. Adding half of pi moves the zero of
                   // the angle: -1.2 rad is shown as 0.37.
                   return fill(row, {{"myaTY_R", n(R.a_y, 2)},
                                     {"myaTZ_R", n(R.global_vertical_accel(theta), 2)},
                                     {"myPHI_R", n(R.global_accelAngleTransv(theta) + SM_GeomYZ::Pi / 2.0, 2)},
                                     {"myaTY_P", n(P.a_y, 2)},
                                     {"myaTZ_P", n(P.global_vertical_accel(theta), 2)},
                                     {"myPHI_P", n(P.global_accelAngleTransv(theta) + SM_GeomYZ::Pi / 2.0, 2)}});
                 });
    firstGroup = false;
  }
  return rows;
}

QString HtmlRes_Section::highestPointRows(const SM_Tech_Compartment& compartment)
{
  compartment.results();
  QString rows;
  bool firstGroup = true;
  for (const Group& group : groups(compartment)) {
    rows += fourRows(
        compartment, firstGroup, group, cells({"myCompName", "myDraught", "myCaseR", "myYB_R", "myZB_R", "myCaseP", "myYB_P", "myZB_P"}),
        [&](const QString& row, int k) {
          SM_GeomYZ_Point r, p;
          // Computed points belong to a case and a loading condition, so they can differ in every
          // row. Entered points are kept per compartment, and the same ones are repeated in each
          // group.
          if (compartment.myUseCalcHighestPoints) {
            const auto& R = accel(compartment, k, group.lco);
            const auto& P = accel(compartment, k + 4, group.lco);
            r = SM_GeomYZ_Point(R.y_B, R.z_B);
            p = SM_GeomYZ_Point(P.y_B, P.z_B);
          } else {
            // The entered points cover two cases each: k = 4 and 5 use the first pair, k = 6 and 7
            // the second. The P point follows the same test on k, so cases 8 and 9 take the first
            // and 10 and 11 the second.
            r = k <= 5 ? compartment.myHighestPntR1 : compartment.myHighestPntR2;
            p = k <= 5 ? compartment.myHighestPntP1 : compartment.myHighestPntP2;
          }
          return fill(row, {{"myYB_R", n(r.Y(), 3)}, {"myZB_R", n(r.Z(), 3)}, {"myYB_P", n(p.Y(), 3)}, {"myZB_P", n(p.Z(), 3)}});
        });
    firstGroup = false;
  }
  return rows;
}

QString HtmlRes_Section::shipMotionsTables(const SM_Tech_Section& section)
{
  const QString a = "[m/s<sup>2</sup>]";
  const QString accelHeads = th("a<sub>X</sub> " + a) + th("a<sub>Y</sub> " + a) + th("a<sub>Z</sub> " + a);
  const QString totalHeads = th("a<sub>TY</sub> " + a) + th("a<sub>TZ</sub> " + a) + th("&phi; [rad]");
  const QString pointHeads = th("Y<sub>B</sub> [m]") + th("Z<sub>B</sub> [m]");
  // The bare name after the heading rows marks where the compartment rows will go.
  const QString centres = HtmlRes::heading("Ship Motions and Accelerations") +
                         table(titleRow("Coordinates of Center of Gravity", 4) + tr(th("Compartment", 1, 2) + th("Value", 3)) +
                               tr(th("X<sub>G</sub> [m]") + th("Y<sub>G</sub> [m]") + th("Z<sub>G</sub> [m]")) + "myCGTableRow") +
                         "<BR>\n";
  // Without the accelerations step every acceleration and highest point
  // would read 0: the tables give way to the mark.
  if (!HtmlRes_RunSteps::computed(HtmlRes_RunSteps::Step::Accelerations)) {
    QString html = centres + "<P>Accelerations and highest points: " + HtmlMan_Composer::smy_notComputedMark + "</P>\n";
    HtmlMan_Composer composer(html, false);
    // Each pass replaces the marker with a row followed by the marker again, so the rows line up
    // in the order of the compartment list. Only cgRow is called here, which reads no
    // accelerations.
    for (SM_Tech_Compartment* compartment : section.getCompartmentList())
      composer.setValue("myCGTableRow", cgRow(*compartment) + "myCGTableRow");
    // The marker left after the last row is removed; with an empty list this is the only
    // replacement.
    composer.setValue("myCGTableRow", "");
    return html;
  }
  // The title widths are the sums of the columns below them: 2 + 3 + 3 = 8 for the first two
  // tables, 2 + (1 + 3) + (1 + 3) = 10 for the totals and 2 + (1 + 2) + (1 + 2) = 8 for the
  // highest points. The compartment and draught headings cover two rows, so the second heading row
  // starts at the figures.
  QString html = centres +
                 table(titleRow("Accelerations - Upright Conditions", 8) +
                       tr(th("Compartment", 1, 2) + th("Draught [m]", 1, 2) + th("Case H", 3) + th("Case F", 3)) +
                       tr(accelHeads + accelHeads) + "myAccelTableRow_Upright") +
                 "<BR>\n" +
                 table(titleRow("Accelerations - Inclined Conditions", 8) +
                       tr(th("Compartment", 1, 2) + th("Draught [m]", 1, 2) + th("Case R", 3) + th("Case P", 3)) +
                       tr(accelHeads + accelHeads) + "myAccelTableRow_Inclined") +
                 "<BR>\n" +
                 table(titleRow("Total Accelerations", 10) +
                       tr(th("Compartment", 1, 2) + th("Draught [m]", 1, 2) + th("Case", 1, 2) + th("Case R", 3) + th("Case", 1, 2) +
                          th("Case P", 3)) +
                       tr(totalHeads + totalHeads) + "myTotAccelTableRow") +
                 "<BR>\n" +
                 table(titleRow("Highest Points in the Direction of Total Acceleration", 8) +
                       tr(th("Compartment", 1, 2) + th("Draught [m]", 1, 2) + th("Case", 1, 2) + th("Case R", 2) + th("Case", 1, 2) +
                          th("Case P", 2)) +
                       tr(pointHeads + pointHeads) + "myHiPointTableRow");
  HtmlMan_Composer composer(html, false);
  for (SM_Tech_Compartment* compartment : section.getCompartmentList()) {
    composer.setValue("myCGTableRow", cgRow(*compartment) + "myCGTableRow");
    composer.setValue("myAccelTableRow_Upright", uprightAccelRows(*compartment) + "myAccelTableRow_Upright");
    composer.setValue("myAccelTableRow_Inclined", inclinedAccelRows(*compartment) + "myAccelTableRow_Inclined");
    // This is the one table that needs the roll angle, so a compartment with at least one group
    // makes the whole page fail when no ship is loaded.
    composer.setValue("myTotAccelTableRow", totalAccelRows(*compartment) + "myTotAccelTableRow");
    composer.setValue("myHiPointTableRow", highestPointRows(*compartment) + "myHiPointTableRow");
  }
  // All five markers are cleared after the loop, as each row call above puts its own back. A table
  // added to this function needs its marker in this list too.
  for (const char* placeholder :
       {"myCGTableRow", "myAccelTableRow_Upright", "myAccelTableRow_Inclined", "myTotAccelTableRow", "myHiPointTableRow"})
    composer.setValue(placeholder, "");
  return html;
}
