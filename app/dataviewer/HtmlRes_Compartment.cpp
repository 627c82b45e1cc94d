/*
 * Turns one compartment into HTML pages. The static functions build the bodies; the page
 * operations resolve the compartment from the URI, wrap a body in a titled page and fill its
 * placeholders through a composer that edits the string in place. The results page chooses between
 * volume and centroid and a table of accelerations by the query of the URI. A TextException from
 * the calculation makes the results page fail, while the summary falls back to the compartment's
 * codes.
 */
#include "HtmlRes_Compartment.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Tables.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_CompartmentResults.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

#include <array>

using namespace HtmlRes_Tables;

namespace {
// A code's text; a value outside its table the composer's undefined mark.
template <std::size_t N> QString codeText(const char* const (&texts)[N], int code)
{
  // N is deduced from the table, so the valid range follows the number of texts: the nine
  // compartment types accept codes 0 to 8, and both -1 and 9 give the undefined mark.
  return code >= 0 && code < static_cast<int>(N) ? QString(texts[code]) : QString(HtmlMan_Composer::smy_undefinedMark);
}

QString typeText(int code)
{
  // The position in the table is the code itself (1 is Tank, 4 is Engine Room), so new texts may
  // only go at the end; the same holds for the two tables below.
  static const char* const texts[] = {"Undefined", "Tank",   "Double Bottom", "Dry",          "Engine Room",
                                      "Boiler",    "Tunnel", "Hopper Well 1", "Hopper Well 2"};
  return codeText(texts, code);
}
QString destinationText(int code)
{
  static const char* const texts[] = {"Undefined", "Ballast", "Cargo Tank / Fuel Oil", "Cargo Tank of Gas Carrier",
                                      "Dry Bulk",  "Spoil",   "Accomodation Space",    "Unspecified Destination (other)"};
  return codeText(texts, code);
}
QString loadTypeText(int code)
{
  static const char* const texts[] = {"Not Loaded", "Ballast", "Liquid Cargo", "Liquid Gas", "Bulk", "Bulk and Ballast", "Spoil"};
  return codeText(texts, code);
}

// A coordinate pair, and a volume with its area and length, as every page of
// the compartment shows them: metres with 3 decimals. A centroid on the centre
// line is a computed zero, which a general format would show as noise
// ("2.39e-15").
QString pairText(double y, double z)
{
  return QString("(%1 ; %2)").arg(HtmlRes::number(y, 3), HtmlRes::number(z, 3));
}

QString volumeText(double area, double length)
{
  using HtmlRes::number;
  // The volume is the section area taken as constant over the length: an area of 12.5 and a length
  // of 4 show a volume of 50, followed by the two factors.
  return QString("%1 (A=%2m<sup>2</sup> ; L=%3m)").arg(number(area * length, 3), number(area, 3), number(length, 3));
}

QString yesNo(bool flag)
{
  return flag ? "YES" : "NO";
}

// Each entry is field, unit and value, in that order, and the header row is put in front. Labels
// and units may carry markup such as subscripts.
QString rows(std::initializer_list<std::array<QString, 3>> list)
{
  QString html = tr(th("Field") + th("Unit") + th("Value"));
  for (const auto& row : list)
    html += tr(label(row[0]) + label(row[1]) + value(row[2]));
  return table(html);
}

// The block of load-case links and the link back to the data, after the
// results.
QString links(const SM_Tech_Compartment& compartment, const std::string& fragment)
{
  const std::string path = ActMan_Uri::toPath(compartment);
  // The fragment decides which kind of page the load-case links open. The empty second argument is
  // the place where a plate panel passes its strake; a compartment needs no such extra choice.
  return HtmlRes::loadCaseBlock(path, "", fragment) + HtmlRes::dataLink(path);
}

// The page is taken by value: the composer edits this copy, which is then returned, so the caller
// has to use the result.
QString titled(const SM_Tech_Compartment& compartment, QString page)
{
  HtmlMan_Composer composer(page, false);
  composer.setValue("myId", static_cast<unsigned long>(compartment.Id()));
  composer.setValue("myName", HtmlRes::text(compartment.getName()));
  return page;
}

const char* const smy_title = "Compartment&nbsp; myId: myName";
} // namespace

QString HtmlRes_Compartment::dataTable(SM_Tech_Compartment& c)
{
  using HtmlRes::number;
  // Area and centroid are asked of the compartment here, while YG and ZG below come from the
  // centre used by the rules. The two centres can therefore differ on the same page.
  const double area = c.getArea();
  const SM_GeomYZ_Point centroid = c.getCentroid();
  // The centre and heights the rules use: the computed ones when the
  // compartment uses them, so that no stale stored figure stands beside the
  // computed centre.
  const SM_GeomYZ_Point centre = c.GetCentroidForCalculation();
  // Only formats a point as a pair. The highest points are read straight from their fields, as XG
  // is, and not through a ForCalculation function like the centre and the top and bottom heights.
  const auto highest = [](const SM_GeomYZ_Point& p) { return pairText(p.Y(), p.Z()); };
  return HtmlRes::heading("Main Dimensions and Features") +
         rows({{"Compartment Type", "", typeText(c.myType)},
               {"Main Destination", "", destinationText(c.myMainDest)},
               {"Load Type", "", loadTypeText(c.myLoadType)},
               {"Start Longitudinal Position", "[m]", number(c.myXStart, 3)},
               {"Length", "[m]", number(c.myLength, 3)},
               {"Breadth", "[m]", number(c.myBreadth, 3)},
               {"Height", "[m]", number(c.myHeight, 3)},
               {"XG", "[m]", number(c.myXg, 3)},
               {"YG", "[m]", number(centre.Y(), 3)},
               {"ZG", "[m]", number(centre.Z(), 3)},
               {"Z<sub>TOP</sub>", "[m]", number(c.zTopOnBLForCalculation(), 3)},
               {"Z<sub>BOTTOM</sub>", "[m]", number(c.zBottomOnBLForCalculation(), 3)},
               {"Estimated Volume", "[m<sup>3</sup>]",
                volumeText(area, c.myLength)},
               {"Calculated Centroid", "[m;m]", pairText(centroid.Y(), centroid.Z())},
               {"Highest Point (Load Case R1)", "[m;m]", highest(c.myHighestPntR1)},
               {"Highest Point (Load Case R2)", "[m;m]", highest(c.myHighestPntR2)},
               {"Highest Point (Load Case P1)", "[m;m]", highest(c.myHighestPntP1)},
               {"Highest Point (Load Case P2)", "[m;m]", highest(c.myHighestPntP2)},
               {"Using Calculated YZ", "", yesNo(c.myUseCalcYZ)},
               {"Using Calculated Highest Points", "", yesNo(c.myUseCalcHighestPoints)},
               {"Load Test Height", "[m]", number(c.myLoadTestHeight, 3)},
               {"Air Pipe Height", "[m]", number(c.myAirPipeHeight, 3)},
               {"Liquid density", "[t/m<sup>3</sup>]", number(c.myLiquidDensity, 2)},
               {"Valve Set Pressure", "[bar]", number(c.myValveSetPressure, 2)},
               {"Load in Hold (Homogeneous Cargo)", "[t]", number(c.myLoadInHold_H, 2)},
               {"Friction Angle (Homogeneous Cargo)", "[deg]", number(c.myFrictionAngle_H, 2)},
               {"Bulk Density (Homogeneous Cargo)", "[t/m<sup>3</sup>]", number(c.myBulkDensity_H, 2)},
               {"Is Loaded in Alternate Cargo", "", yesNo(c.myIsLoadedInAlternate)},
               {"Load in Hold (Alternate Cargo)", "[t]", number(c.myLoadInHold_A, 2)},
               {"Friction Angle (Alternate Cargo)", "[deg]", number(c.myFrictionAngle_A, 2)},
               {"Bulk Density (Alternate Cargo)", "[t/m<sup>3</sup>]", number(c.myBulkDensity_A, 2)},
               {"Point List", "", HtmlRes::boundaryPoints(c)}});
}

QString HtmlRes_Compartment::extendedResults(SM_Tech_Compartment& c)
{
  // The returned results are not needed here. The call stands first so that a TextException from
  // it leaves the function before any part of the table is built.
  c.results();
  const double area = c.getArea();
  const SM_GeomYZ_Point centroid = c.getCentroid();
  return HtmlRes::heading(" Compartment Extended Results") +
         rows({{"Estimated Volume", "[m<sup>3</sup>]",
                volumeText(area, c.myLength)},
               {"Calculated Centroid", "[m;m]", pairText(centroid.Y(), centroid.Z())}}) +
         links(c, ActMan_Uri::toFragmentResults());
}

QString HtmlRes_Compartment::accelerations(const SM_Tech_Compartment& c, const std::string& reference)
{
  // The same reference is read once as a load case and once as a loading condition. A number not
  // below the count of its kind means that the reference does not name one of that kind.
  const int lc = HtmlPres_LoadCase::fromRef(reference.c_str());
  const int lco = HtmlPres_LoadingCond::fromRef(reference.c_str());
  SM_Tech_CompartmentResults* results = c.results();
  // The flags tell what varies from row to row, not what was chosen: a reference naming a loading
  // condition sets byLoadCase, and the table then has one row per load case for that fixed
  // condition.
  const bool byLoadCase = lc >= SM_Tech::nbLoadCases && lco < SM_Tech::nbLoadingConds;
  const bool byCondition = lc < SM_Tech::nbLoadCases && lco >= SM_Tech::nbLoadingConds;
  if (!byLoadCase && !byCondition)
    return QString("");
  QString rowsHtml;
  // Writes one row for a pair of load case and loading condition. The ten values follow the two
  // header rows: two for pitch, two for roll, three total accelerations and the three coordinates
  // of point B, so a change here needs the same change in the headers.
  const auto addRow = [&](const QString& name, int lca, int condition) {
    const SM_Tech_CompartmentAccelResults& a =
        results->AccelResults_yield_vect(static_cast<SM_Tech::extLoadCase_e>(lca), static_cast<SM_Tech::extLoadingCond_e>(condition));
    using HtmlRes::number;
    rowsHtml += tr(label(name) + value(number(a.a_pitch_x, 2)) + value(number(a.a_pitch_z, 2)) + value(number(a.a_roll_y, 2)) +
                   value(number(a.a_roll_z, 2)) + value(number(a.a_x, 2)) + value(number(a.a_y, 2)) + value(number(a.a_z, 2)) +
                   value(number(a.x_B, 3)) + value(number(a.y_B, 3)) + value(number(a.z_B, 3)));
  };
  // Until the accelerations step has run, the stored figures are not shown: a single row carries
  // the not-computed mark across the ten value columns. That span has to match the number of
  // values addRow writes.
  if (!HtmlRes_RunSteps::computed(HtmlRes_RunSteps::Step::Accelerations))
    rowsHtml = tr(label("") + value(HtmlMan_Composer::smy_notComputedMark, 10));
  else if (byLoadCase)
    for (int k = 0; k < SM_Tech::nbLoadCases; ++k)
      addRow(HtmlPres_LoadCase::toString(k), k, lco);
  else
    for (int j = 0; j < SM_Tech::nbLoadingConds; ++j)
      addRow(HtmlPres_LoadingCond::toString(j), lc, j);
  const QString a = " [m/s<sup>2</sup>]";
  // Both codes are printed although just one was named; the other is at or past its count, so
  // toString has to accept such a number.
  return QString("<P><B>Load Case : </B><FONT SIZE=4>%1</FONT></P>\n<P><B>Loading Condition : </B><FONT SIZE=4>%2</FONT></P>\n")
             .arg(HtmlPres_LoadCase::toString(lc), HtmlPres_LoadingCond::toString(lco)) +
         HtmlRes::heading("Accelerations") +
         table(tr(th(byLoadCase ? "Load Case" : "Loading Condition", 1, 2) + th("a<sub>PITCH</sub>" + a, 2) +
                  th("a<sub>ROLL</sub>" + a, 2) + th("a" + a, 3) + th("Point B [m]", 3)) +
               tr(th("X") + th("Z") + th("Y") + th("Z") + th("a<sub>X</sub>") + th("a<sub>Y</sub>") + th("a<sub>Z</sub>") + th("X") +
                  th("Y") + th("Z")) +
               rowsHtml) +
         links(c, ActMan_Uri::toFragmentResults());
}

// ---- page operations --------------------------------------------------------

QString HtmlRes_Compartment::__default(const std::string& uri) const
{
  return HtmlRes::objectDefault<SM_Tech_Compartment>(*this, uri);
}

QString HtmlRes_Compartment::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    SM_Tech_Compartment& c = HtmlRes::resolve<SM_Tech_Compartment>(uri);
    // The second argument is the placeholder that outerPage leaves for the body; it has to be
    // spelt like the name set below, or the table would not reach the page.
    QString page = titled(c, HtmlRes::outerPage(smy_title, "myCompartmentData"));
    HtmlMan_Composer composer(page, false);
    // The header is made for the current section, not for the compartment, and keeps the data
    // fragment.
    composer.setValue("__TAG_PageHeader__",
                      HtmlRes::pageHeader(HtmlRes::sectionPath(HtmlRes::currentSection()), ActMan_Uri::toFragmentData()));
    composer.setValue("myCompartmentData", dataTable(c));
    return page;
  });
}

QString HtmlRes_Compartment::__results(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    try {
      SM_Tech_Compartment& c = HtmlRes::resolve<SM_Tech_Compartment>(uri);
      // Asked for before the page is composed, so a TextException goes directly to the outer catch
      // and no half-filled page is made.
      c.results();
      QString page = titled(c, HtmlRes::outerPage(smy_title, "myCompartmentResults"));
      HtmlMan_Composer composer(page, false);
      composer.setValue("__TAG_PageHeader__",
                        HtmlRes::pageHeader(HtmlRes::sectionPath(HtmlRes::currentSection()), ActMan_Uri::toFragmentResults()));
      QString body;
      try {
        const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
        // Exactly one query item is taken as the reference of a load case or loading condition;
        // none or several give the extended results. A single item that names neither leaves the
        // body empty, because accelerations then returns an empty text instead of failing.
        body = items.size() == 1 ? accelerations(c, items.front().second) : extendedResults(c);
      } catch (const HtmlRes::Error&) {
        // An HtmlRes::Error raised while the query is read or the table is built is not reported;
        // the page shows the volume and centroid instead.
        body = extendedResults(c);
      }
      composer.setValue("myCompartmentResults", body);
      return page;
    } catch (const TextException& e) {
      // Passes the calculation's message on as a page failure. Nothing is returned after it, so
      // fail must not come back.
      HtmlRes::fail(e.what());
    }
  });
}

QString HtmlRes_Compartment::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    SM_Tech_Compartment& c = HtmlRes::resolve<SM_Tech_Compartment>(uri);
    QString summary;
    // The load-case links are added inside the try block too, so they appear only with computed
    // figures. They lead to summary pages, which keeps the reader in the short form.
    try {
      c.results();
      const double area = c.getArea();
      const SM_GeomYZ_Point centroid = c.getCentroid();
      summary = rows({{"Estimated Volume", "[m<sup>3</sup>]", volumeText(area, c.myLength)},
                      {"Calculated Centroid", "[m;m]", pairText(centroid.Y(), centroid.Z())}});
      summary += HtmlRes::loadCaseBlock(ActMan_Uri::toPath(c), "", ActMan_Uri::toFragmentSummary());
    } catch (const TextException&) {
      // Assigns instead of appending, so whatever was built before the exception is dropped. These
      // three codes are plain fields and need no calculation.
      summary = rows({{"Compartment Type", "", typeText(c.myType)},
                      {"Main Destination", "", destinationText(c.myMainDest)},
                      {"Load Type", "", loadTypeText(c.myLoadType)}});
    }
    // The summary has its own bare template instead of outerPage, hence there is no page header to
    // fill in. The title still goes through titled, which needs myId and myName in the text.
    QString page = titled(c, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<HEAD></HEAD>\n"
                             "<BODY LANG=\"en-US\" DIR=\"LTR\">\n<P ALIGN=CENTER><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, "
                             "sans-serif\"><FONT SIZE=6>" +
                                 QString(smy_title) + "</FONT></FONT></FONT></P>\nmyCompartmentSummary<P><BR></P>\n</BODY>\n</HTML>\n");
    HtmlMan_Composer(page, false).setValue("myCompartmentSummary", summary);
    return page;
  });
}

QString HtmlRes_Compartment::__iacsReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Compartment::__compactReport(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
QString HtmlRes_Compartment::__url(const std::string& uri) const
{
  return HtmlRes::notYetImplemented(uri);
}
