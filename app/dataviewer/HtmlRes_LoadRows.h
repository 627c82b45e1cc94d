#pragma once
// The rows of a results page for one load case (over the four loading
// conditions) or one loading condition (over the twelve load cases), chosen
// by the anchor name that a load-case link carries.
#include "HtmlRes_RunSteps.h"

#include <QString>
#include <string>
#include <tuple>
#include <vector>

class SM_Tech_OneSidePressures;

namespace HtmlRes_LoadRows {

struct Choice
{
  int lca = 12; // 12: the reference names no load case ("Any")
  int lco = 4;  // 4: it names no loading condition ("Any")

  // Exactly one of the two is named.
  bool valid() const;
  // "Loading Condition" for a load case, "Load Case" for a loading condition.
  QString columnTitle() const;
  // Each row's name, load case and loading condition, in order.
  std::vector<std::tuple<QString, int, int>> rows() const;
  // The teal lines "Results for <strake>" (when given), "Load Case : " and
  // "Loading Condition : " with the names.
  QString headingLines(const QString& strakeLink) const;
};

Choice choose(const std::string& reference);

// The yielding tables of a plate's results for one case, their rows named by
// `title`: the rules pressures with the hull-girder stress, the intact and
// flooding pressures and the required thicknesses; the uniform cargo loads
// with the cargo's pressures and required thickness.
QString yieldTable(const QString& title, const QString& rows);
QString uniformCargoTable(const QString& title, const QString& rows);
// One row of each, 2 decimals; a figure of a step the run did not compute
// (`steps`) reads "not computed".
QString yieldRow(const QString& name, const HtmlRes_RunSteps::LoadRowSteps& steps, double hog, double sag,
                 const SM_Tech_OneSidePressures& intact, const SM_Tech_OneSidePressures& flooding, double tIntact, double tFlooding);
QString uniformCargoRow(const QString& name, const HtmlRes_RunSteps::LoadRowSteps& steps, double hog, double sag,
                        const SM_Tech_OneSidePressures& cargo, double t);
// A figure, 2 decimals, or the mark of a figure not computed.
QString figure(bool computed, double value);

} // namespace HtmlRes_LoadRows
