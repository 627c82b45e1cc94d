#pragma once
// The rows of a results page for one load case (over the four loading
// conditions) or one loading condition (over the twelve load cases), chosen
// by the anchor name that a load-case link carries.
#include <QString>
#include <string>
#include <tuple>
#include <vector>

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

} // namespace HtmlRes_LoadRows
