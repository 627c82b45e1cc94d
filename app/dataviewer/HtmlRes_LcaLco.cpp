/*
 * Builds an HTML block with one line of load cases and one of loading conditions, each entry
 * linking back to the path the block was asked for. The template comes first with one tag per
 * entry, and a composer then replaces the tags in place. When a logger error stops the making of
 * links, as it does without a ship, the same template is filled with plain labels.
 */
#include "HtmlRes_LcaLco.h"

#include "HtmlMan_Composer.h"
#include "HtmlPres.h"
#include "HtmlRes_Frame.h"
#include "SM_Tech.h"

namespace {
// The position is the load case index: __default uses the same i for the tag, the reference and
// the short label, so the order here must follow HtmlPres_LoadCase.
const char* const smy_lcaTags[SM_Tech::nbLoadCases] = {"__TAG_lca_H1__",         "__TAG_lca_H2__",         "__TAG_lca_F1__",
                                                       "__TAG_lca_F2__",         "__TAG_lca_R1_PortWea__", "__TAG_lca_R1_PortLee__",
                                                       "__TAG_lca_R2_PortWea__", "__TAG_lca_R2_PortLee__", "__TAG_lca_P1_PortWea__",
                                                       "__TAG_lca_P1_PortLee__", "__TAG_lca_P2_PortWea__", "__TAG_lca_P2_PortLee__"};
const char* const smy_lcoTags[SM_Tech::nbLoadingConds] = {"__TAG_lco_FL_H__", "__TAG_lco_FL_A__", "__TAG_lco_NB__", "__TAG_lco_HB__"};

QString title(const char* text)
{
  return QString("<P STYLE=\"margin-bottom: 0in\"><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=4>"
                 "<B>%1</B> <I>(see them in Data Viewer window)</I></FONT></FONT></FONT></P>\n")
      .arg(text);
}

QString names(const char* const* tags, int count)
{
  QString line = "<P STYLE=\"margin-bottom: 0in\"><FONT COLOR=\"#198a8a\"><FONT FACE=\"Tahoma, sans-serif\"><FONT SIZE=3>";
  for (int i = 0; i < count; ++i)
    line += QString(tags[i]) + (i + 1 < count ? ", " : "");
  return line + "</FONT></FONT></FONT></P>\n";
}

QString blockTemplate()
{
  return title(" View Results for Load Case:") + names(smy_lcaTags, SM_Tech::nbLoadCases) + title(" View Results for Loading Condition :") +
         names(smy_lcoTags, SM_Tech::nbLoadingConds) + "<P><BR></P>\n";
}

// A logger error counts as an absent part and gives an empty text; exceptions of other types pass
// through.
std::string optionalPart(const std::string& uri, std::string (*part)(const std::string&))
{
  try {
    return part(uri);
  } catch (const HtmlRes::Error&) {
    return "";
  }
}
} // namespace

QString HtmlRes_LcaLco::__default(const std::string& uri) const
{
  QString page = blockTemplate();
  try {
    if (HtmlRes::ship() == nullptr)
      HtmlRes::fail("No Ship Loaded");
    const std::string path = ActMan_Uri::path(uri);
    const std::string query = optionalPart(uri, &ActMan_Uri::query);
    const std::string fragment = optionalPart(uri, &ActMan_Uri::fragment);
    // For path "P", no query and fragment "F" a load case gives "P?lca&eq;REF#F"; an existing
    // query "q" is kept in front: "P?q;lca&eq;REF#F".
    const auto target = [&](const char* key, const char* ref) {
      std::string t = path + "?" + (query.empty() ? "" : query + ";") + key + "&eq;" + ref;
      return fragment.empty() ? t : t + "#" + fragment;
    };
    // The links go into a copy, so an error thrown halfway leaves the tags in page whole for the
    // plain labels.
    QString linked = page;
    HtmlMan_Composer composer(linked, false);
    for (int i = 0; i < SM_Tech::nbLoadCases; ++i)
      composer.setAnchor(smy_lcaTags[i], target("lca", HtmlPres_LoadCase::toRef(i)), HtmlPres_LoadCase::toShortString(i));
    for (int j = 0; j < SM_Tech::nbLoadingConds; ++j)
      composer.setAnchor(smy_lcoTags[j], target("lco", HtmlPres_LoadingCond::toRef(j)), HtmlPres_LoadingCond::toShortString(j));
    return linked;
  } catch (const HtmlRes::Error&) {
    HtmlMan_Composer composer(page, false);
    for (int i = 0; i < SM_Tech::nbLoadCases; ++i)
      composer.setValue(smy_lcaTags[i], HtmlPres_LoadCase::toShortString(i));
    for (int j = 0; j < SM_Tech::nbLoadingConds; ++j)
      composer.setValue(smy_lcoTags[j], HtmlPres_LoadingCond::toShortString(j));
    return page;
  }
}
