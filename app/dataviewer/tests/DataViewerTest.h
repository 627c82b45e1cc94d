#pragma once
// Fixture of the page tests: a section of the example database imported into
// a ship, optionally computed, the page resources registered, and helpers to
// ask the page manager for a page and to read a page's links.

#include "AsyncExceptionEnabler.h"
#include "CompleteRun.h"
#include "Filter_KE2.h"
#include "HtmlMan_Manager.h"
#include "HtmlRes_Frame.h"
#include "HtmlRes_Registry.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class DataViewerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    HtmlRes::setShipSource([this] { return &ship; });
    resources = HtmlRes_Registry::createResources();
  }
  void TearDown() override
  {
    resources.clear();
    HtmlRes::setShipSource(nullptr);
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }

  static std::string example() { return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"; }

  void load(std::uint32_t item, bool compute)
  {
    {
      AsyncExceptionEnabler traps;
      Filter_KE2 filter(example(), &ship);
      filter.Load(item);
    }
    if (compute)
      runCompleteCalculation(ship);
  }

  SM_Tech_Section& section() { return **SM::SectionSet().begin(); }

  // The page of a path (with optional "?query" and "#fragment").
  static QString page(const std::string& target) { return HtmlMan_Manager::self()->queryPage("select://noAuth/" + target); }

  static bool isErrorPage(const QString& html) { return html.contains("Page not available"); }

  // The targets of a page's links, as the browser hands them back.
  static std::vector<std::string> links(const QString& html)
  {
    static const QRegularExpression href("<A HREF=\"([^\"]*)\"", QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> targets;
    for (auto it = href.globalMatch(html); it.hasNext();)
      targets.push_back(unescape(it.next().captured(1)).toStdString());
    return targets;
  }

  static QString unescape(QString text)
  {
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&nbsp;", " ").replace("&amp;", "&");
  }

  // The page's text without its markup, runs of white space as one blank.
  static QString shown(const QString& html)
  {
    static const QRegularExpression tag("<[^>]*>");
    return unescape(QString(html).replace(tag, " ")).simplified();
  }

  SM_Tech_Ship ship;
  std::vector<std::unique_ptr<HtmlMan_Resource>> resources;
};
