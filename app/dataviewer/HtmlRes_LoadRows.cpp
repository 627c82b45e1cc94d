#include "HtmlRes_LoadRows.h"

#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech.h"

namespace HtmlRes_LoadRows {

namespace {
bool isLoadCase(int lca)
{
  return lca >= 0 && lca < SM_Tech::nbLoadCases;
}
bool isLoadingCond(int lco)
{
  return lco >= 0 && lco < SM_Tech::nbLoadingConds;
}
QString teal(const QString& label, const QString& name)
{
  return "<P><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4><B>" + label + "<FONT SIZE=5>" + name +
         "</FONT></B></FONT></FONT></FONT></P>\n";
}
} // namespace

bool Choice::valid() const
{
  return isLoadCase(lca) != isLoadingCond(lco);
}

QString Choice::columnTitle() const
{
  return isLoadCase(lca) ? "Loading Condition" : "Load Case";
}

std::vector<std::tuple<QString, int, int>> Choice::rows() const
{
  std::vector<std::tuple<QString, int, int>> list;
  if (!valid())
    return list;
  if (isLoadCase(lca))
    for (int j = 0; j < SM_Tech::nbLoadingConds; ++j)
      list.emplace_back(HtmlPres_LoadingCond::toString(j), lca, j);
  else
    for (int i = 0; i < SM_Tech::nbLoadCases; ++i)
      list.emplace_back(HtmlPres_LoadCase::toString(i), i, lco);
  return list;
}

QString Choice::headingLines(const QString& strakeLink) const
{
  return (strakeLink.isEmpty() ? QString() : HtmlRes::heading("Results for " + strakeLink)) +
         teal("Load Case : ", HtmlPres_LoadCase::toString(lca)) + teal("Loading Condition : ", HtmlPres_LoadingCond::toString(lco));
}

Choice choose(const std::string& reference)
{
  return {HtmlPres_LoadCase::fromRef(reference.c_str()), HtmlPres_LoadingCond::fromRef(reference.c_str())};
}

} // namespace HtmlRes_LoadRows
