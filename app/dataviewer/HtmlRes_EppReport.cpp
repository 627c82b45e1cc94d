// The plate panel's block in the report's table of plate panel results: six
// rows for each strake.
#include "HtmlMan_Composer.h"
#include "HtmlRes_Epp.h"
#include "HtmlRes_EppShared.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"

#include <algorithm>

namespace PR = HtmlRes_PlateResults;
namespace ES = HtmlRes_EppShared;

namespace {
// Gives the placeholders of one strake's block. The two leading cells reach over the six rows;
// each buckling row adds nine cells, which together make the eleven columns of the spacer.
QString rowsTemplate()
{
  using PR::reportCell;
  const auto row = PR::reportCells;
  // Builds the nine cells for one stress kind. The name is put into each placeholder, so the
  // spelling, including the mixed "buckling" and "Buckling", must match the names that the
  // composer is given.
  const auto buckling = [&](const char* m, const char* kappa) {
    const QString n = QString(m);
    return reportCell("myRatio_Net_" + n + "_buckling") + reportCell("myNet_" + n + "_A_buckling") +
           reportCell("myNet_" + n + "_R_buckling") + reportCell("") + reportCell("") + reportCell("myComb_Net_" + n + "_Buckling") +
           reportCell("myLca_Net_" + n + "_buckling;myLco_Net_" + n + "_buckling") + reportCell("myDeflCond_Net_" + n + "_Buckling") +
           reportCell(kappa);
  };
  // The two leading cells differ by a blank: plate panel 12 on strake 3 gives "Epp12 for Strake 3"
  // and "Epp 12 for Strake 3". Text that looks up one form does not find the other.
  return PR::reportSpacer(11) +
         PR::reportHeadRows(reportCell("EppmyId for Strake myStrakeId", 1, 6), reportCell("Epp myId for Strake myStrakeId", 1, 6), "mySpan",
                            "mySpacing") +
         "<TR>" + buckling("Sigma", "myKappa_X_Net_Sigma_buckling") + "</TR>\n<TR>" + buckling("Tau", "myKappa_Tau_Net_Sigma_buckling") +
         "</TR>\n<TR>" +
         row({"myRatio_Net_Comb_buckling", "myRatio_Net_Comb_Sigma_buckling", "myRatio_Net_Comb_Tau_buckling", "", "",
              "myComb_Net_Comb_Buckling", "myLca_Net_Comb_buckling;myLco_Net_Comb_buckling", "myDeflCond_Net_Comb_Buckling", ""}) +
         "</TR>\n";
}

// Fills the block from the results of both the plate panel and the strake. A failure is not caught
// here; it leaves through eppCompactRow, which turns it into a warning.
QString rows(const SM_Tech_Epp& epp, const SM_Tech_Strake& strake)
{
  SM_Tech_EppResults& results = *epp.results();
  strake.results(); // a strake without results has no rows
  QString html = rowsTemplate();
  HtmlMan_Composer composer(html, false);
  // The compact rows show the plate panel's own grab requirement for the
  // strake; the checked thickness is measured against the largest of the
  // three rounded requirements.
  const double tMin = results.t_R_Net_min(&strake);
  const double tLy = results.t_R_Net_yielding_map(&strake);
  const double tGrab = results.t_R_Net_GRAB(&strake);
  composer.setValue("myStrakeId", static_cast<unsigned long>(strake.Id()));
  composer.setValue("myId", static_cast<unsigned long>(epp.Id()));
  composer.setValue("mySpan", epp.span(), 3);
  composer.setValue("mySpacing", epp.spacing(), 3);
  PR::setReportThickness(composer, strake, tMin, tLy, tGrab);
  ES::setHullGirder(composer, epp, strake);
  const std::string caseTarget = ES::caseTarget(epp, strake);
  PR::setLocalYielding(composer, ES::localYield(epp, strake), caseTarget);
  // The rows have no cell for the exponent, so its name is cleared. The kappa of the shear row is
  // renamed to the placeholder used in rowsTemplate, which has "Sigma" in its name although it
  // stands in the Tau row.
  ES::setBucklingColumns(composer, epp, caseTarget, [](PR::BucklingMode mode, PR::BucklingNames& names) {
    names.exponent = nullptr;
    if (mode == PR::BucklingMode::Tau)
      names.kappa = "myKappa_Tau_Net_Sigma_buckling";
  });
  return html;
}
} // namespace

QString HtmlRes_Epp::eppCompactRow(const SM_Tech_Epp* epp, const SM_Tech_Strake* strake)
{
  if (epp == nullptr)
    return QString("");
  // Unlike the other objects' rows, a plate panel's failed rows are empty,
  // not null.
  const QString rowsOfStrake = HtmlRes::warned([&] { return rows(*epp, chosenStrake(*epp, strake)); });
  return rowsOfStrake.isNull() ? QString("") : rowsOfStrake;
}

// A query naming a strake gives that strake's rows. An error while reading it, as for a URI
// without query, means the whole plate panel is wanted, and the plated strakes follow in list
// order.
QString HtmlRes_Epp::__compactReport(const std::string& uri) const
{
  return HtmlRes::guarded(uri, [&] {
    const SM_Tech_Epp& epp = HtmlRes::resolve<SM_Tech_Epp>(uri);
    try {
      return eppCompactRow(&epp, ES::strakeOfQuery(uri));
    } catch (const HtmlRes::Error&) {
      QString all;
      // Each strake is composed on its own, so one that fails adds an empty text and a warning
      // while the others keep their rows.
      for (const SM_Tech_Strake* strake : platedStrakes(epp))
        all += eppCompactRow(&epp, strake);
      return all;
    }
  });
}
