// The plate panel's Data page, its Summary for the summary frame and the
// sketch's tips over it.
#include "HtmlMan_Composer.h"
#include "SM_Tech_MemberChecks.h"
#include "HtmlRes_Epp.h"
#include "HtmlRes_EppShared.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_PressureChoice.h"
#include "HtmlRes_RunSteps.h"
#include "HtmlRes_Tables.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "TextException.h"

using namespace HtmlRes_Tables;
namespace PR = HtmlRes_PlateResults;
namespace ES = HtmlRes_EppShared;

namespace {
// The rows that the Data page and the summary's fallback share.
QString mainRows(const SM_Tech_Epp& epp)
{
  // A plate panel may have no panel; its row then stays in the table with an empty value instead
  // of a link.
  const SM_Tech_Panel* panel = epp.panel();
  return HtmlRes::dataRow("Panel", "", panel != nullptr ? HtmlRes::link(*panel) : QString("")) +
         HtmlRes::dataRow("Ends Position", "[m;m]",
                          QString("from %1 to %2").arg(HtmlRes::point(epp.tie1().point()), HtmlRes::point(epp.tie2().point()))) +
         HtmlRes::dataRow("Span", "[m]", HtmlRes::number(epp.span(), 3)) +
         HtmlRes::dataRow("Spacing", "[m]", HtmlRes::number(epp.spacing(), 3));
}

// A side's compartment as a link, "Not found" for none, the model's reason in
// red when the side cannot be decided.
QString compartmentOn(const SM_Tech_Epp& epp, bool left)
{
  // The lookup decides both sides at once, so a failure shows the same reason in the left and the
  // right row. Catching it here keeps the rest of the Data page.
  try {
    const auto sides = epp.compartmentsLR();
    const SM_Tech_Compartment* compartment = left ? sides.first : sides.second;
    return compartment != nullptr ? HtmlRes::link(*compartment) : QString("Not found");
  } catch (const TextException& e) {
    return QString("<FONT COLOR='#ff0000'>Not found - %1</FONT>").arg(HtmlRes::text(e.what()));
  }
}

// Only lays out placeholders; eppSummary fills them. The heading cells span 1 + 1 + 2 + 3 = 7
// columns, so each row has to add up to seven as well, which is why the shared rows are asked for
// with a remark span of 3.
QString summaryTemplate()
{
  return PR::tealLine("Results for myStrakeId") +
         table(tr(th("Field") + th("Unit") + th("Value", 2) + th("Remark", 3)) + titleRow("Gross Scantlings", 7) +
               tr(label("Spacing; Span") + label("[mm]") + value("mySpacing") + value("mySpan") + value("", 3)) + PR::actualRulesRow(3) +
               tr(label("Thickness") + label("[mm]") + value("myt_Gross") + value("") + value("", 3)) + titleRow("Net Scantlings", 7) +
               tr(label("Corr. Addition") + label("[mm]") + value("myt_C", 5)) + PR::actualRulesRow(3) + PR::hullGirderRows(3) +
               PR::thicknessRows({"Grab", false}, "", "", "", 3) + tr(value("", 7)) + titleRow("Buckling", 7) +
               tr(label("", 2) + th("Nor. Stress", 2) + th("Shear Stress", 2) + th("Comb. Stress")) +
               tr(label("RATIO (&sigma;<SUB>act</SUB> / &sigma;<SUB>cr</SUB>) <SUP>e</SUP><SUB>x</SUB>", 2) +
                  value("myRatio_Net_Sigma_buckling", 2) + value("myRatio_Net_Tau_buckling", 2) + value("myRatio_Net_Comb_buckling"))) +
         "myStrakeList__TAG_lcalco__";
}
} // namespace

// Lists the strake links in one cell by means of a placeholder that renews itself, and takes the
// whole strake list, not just the plated strakes.
QString HtmlRes_Epp::eppData(const SM_Tech_Epp& epp)
{
  QString strakes = "myStrakeId;";
  HtmlMan_Composer composer(strakes, false);
  for (const SM_Tech_Strake* strake : epp.strakeList()) {
    // Each pass puts a link before the placeholder and keeps the placeholder for the next one:
    // "myStrakeId;" becomes "A;myStrakeId;" and then "A;B;myStrakeId;".
    composer.setValue("myStrakeId", HtmlRes::link(*strake) + ";myStrakeId");
  }
  // Removes the placeholder left after the last strake together with its semicolon, so two strakes
  // end as "A;B;" and an empty list gives an empty text.
  composer.setValue("myStrakeId;", "");
  return HtmlRes::heading("Main Dimensions and Features") +
         HtmlRes::dataTable(mainRows(epp) + HtmlRes::dataRow("Is Transverse", "[m]", epp.isTransvStiffened() ? "YES" : "NO") +
                            HtmlRes::dataRow("Belongs to Strake(s)", "", strakes) +
                            HtmlRes::dataRow("Compartment on Left", "", compartmentOn(epp, true)) +
                            HtmlRes::dataRow("Compartment on Right", "", compartmentOn(epp, false)));
}

// Fills the check table for one strake. When the results or a value taken from them raise a
// TextException, the partly filled table is dropped and the main dimensions are shown instead.
QString HtmlRes_Epp::eppSummary(const SM_Tech_Epp& epp, const SM_Tech_Strake* given)
{
  try {
    // The returned results are not used here. The call stands first so that a plate panel whose
    // results cannot be had goes to the fallback before anything is composed.
    epp.results();
    const SM_Tech_Strake& strake = chosenStrake(epp, given);
    QString body = summaryTemplate();
    HtmlMan_Composer composer(body, false);
    ES::setScantlings(composer, epp, strake, false);
    // The summary table has cells for the three ratios only, so the names are rebuilt with the
    // ratio alone and the other placeholders are dropped.
    ES::setBucklingColumns(composer, epp, ES::caseTarget(epp, strake), [](PR::BucklingMode, PR::BucklingNames& names) {
      names = PR::BucklingNames{names.ratio};
    });
    ES::setTail(composer, epp, strake, ActMan_Uri::toFragmentSummary(), false);
    // The note is put before the body after the composer has finished, so its text is not searched
    // for placeholders.
    return HtmlRes_RunSteps::localChecksNote(SM_Tech_MemberChecks::bucklingCause(epp)) + body;
  } catch (const TextException&) {
    return HtmlRes::dataTable(mainRows(epp));
  }
}

QString HtmlRes_Epp::__data(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Epp& epp = HtmlRes::resolve<SM_Tech_Epp>(uri);
    return HtmlRes::objectPage("Epp&nbsp; myId", ActMan_Uri::toFragmentData(), epp.Id(), [&] { return eppData(epp); });
  });
}

// A query that names no strake raises an error, which is caught inside so that the summary falls
// back to the plate panel's default strake; only the errors of the second attempt reach the error
// page.
QString HtmlRes_Epp::__summary(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Epp& epp = HtmlRes::resolve<SM_Tech_Epp>(uri);
    return HtmlRes::objectSummary("Epp&nbsp; myId", false, epp.Id(), [&] {
      try {
        return eppSummary(epp, ES::strakeOfQuery(uri));
      } catch (const HtmlRes::Error&) {
        return eppSummary(epp, nullptr);
      }
    });
  });
}

// Starts from the general tip and replaces it only when the object, the view and the value can be
// found. Each miss on the way returns the general tip, so hovering over the sketch yields no error
// page for them.
QString HtmlRes_Epp::__tip(const std::string& uri) const
{
  const QString base = HtmlMan_Resource::__tip(uri);
  try {
    auto* epp = dynamic_cast<SM_Tech_Epp*>(ActMan_Uri::techObject(ActMan_Uri::path(uri), 0));
    if (epp == nullptr)
      return base;
    const ActMan_Uri::QueryVector items = ActMan_Uri::queryVector(ActMan_Uri::query(uri));
    const std::string view = ActMan_Uri::findQueryValue(items, "viewId");
    bool ok = false;
    // The view number must be a plain decimal number; a missing or malformed one leaves ok false
    // and the general tip stands.
    const unsigned viewId = QString::fromStdString(view).toUInt(&ok, 10);
    if (view.empty() || !ok)
      return base;
    QString tip = HtmlRes::tipTemplate();
    HtmlMan_Composer composer(tip, false);
    switch (viewId) {
    case 20: // span check: the plate panel's length along the ship
      composer.setValue("myTechObject", base);
      composer.setValue("myValue", epp->xLen(), 2);
      return tip;
    case 21: // reduced-span check: the panel's span at the plate panel's middle
      composer.setValue("myTechObject", base);
      composer.setValue("myValue", epp->panel()->spanAtPoint(epp->midPoint()), 2);
      return tip;
    case 7: { // pressures: the control panel's choice on the strake
      // Pressures belong to a strake as well as to the plate panel, so this view needs a second
      // object path in the query. A missing path, an object of another type or no pressure for the
      // pair falls back to the general tip.
      const std::string strakePath = ActMan_Uri::findQueryValue(items, "strake");
      if (strakePath.empty())
        return base;
      auto* strake = dynamic_cast<SM_Tech_Strake*>(ActMan_Uri::techObject(strakePath, 0));
      if (strake == nullptr)
        return base;
      const std::optional<double> pressure = HtmlRes_PressureChoice::pressureOn(*epp, *strake);
      if (!pressure)
        return base;
      composer.setValue("myTechObject", QString("Pressure for Epp %1").arg(epp->Id()));
      composer.setValue("myValue", *pressure, 2);
      return tip;
    }
    default:
      return base;
    }
  } catch (const HtmlRes::Error&) {
    return base;
  }
}
