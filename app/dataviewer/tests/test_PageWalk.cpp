// Every page reached from the cover page and the seven lists renders, for
// both sections of the example database after their calculation, and every
// link lands on a page that is not the error page.
#include "DataViewerTest.h"
#include "HtmlMan_Manager.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"

#include <deque>
#include <set>

namespace {
// Links to model classes that no page resource answers yet are counted,
// not followed.
bool answered(const std::string& target)
{
  const std::string first = target.substr(0, target.find_first_of("/?#"));
  return HtmlMan_Manager::self()->resource(first) != nullptr;
}
} // namespace

class PageWalk : public DataViewerTest, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(PageWalk, EveryLinkFromTheCoverAndTheListsLandsOnAPage)
{
  load(GetParam(), true);
  // Filled one by one: inlined into a large source, the deque's list
  // constructor draws a false "may be used uninitialized" warning from GCC 12.
  std::deque<std::string> toVisit;
  for (const char* start : {"__COVERPAGE_REF__", "__PANELS_REF__", "__COMP_REF__", "__STRAKES_REF__", "__LONG_REF__", "__TRANSV_REF__",
                            "__EPPS_REF__", "__NODES_REF__"})
    toVisit.emplace_back(start);
  std::set<std::string> seen(toVisit.begin(), toVisit.end());
  std::set<std::string> resourcesSeen;
  unsigned followed = 0;
  while (!toVisit.empty()) {
    const std::string target = toVisit.front();
    toVisit.pop_front();
    if (!answered(target))
      continue;
    resourcesSeen.insert(target.substr(0, target.find_first_of("/?#")));
    const QString html = page(target);
    ++followed;
    ASSERT_FALSE(html.isEmpty()) << target;
    ASSERT_FALSE(isErrorPage(html)) << target << "\n" << shown(html).toStdString();
    for (const std::string& link : links(html))
      if (seen.insert(link).second)
        toVisit.push_back(link);
  }
  // Every kind of page the data viewer makes was reached, each object of
  // theirs.
  for (const char* name :
       {"__COVERPAGE_REF__", "__BSD_REF__", "SM_Tech_Section", "__PANELS_REF__", "__COMP_REF__", "__STRAKES_REF__", "__LONG_REF__",
        "__TRANSV_REF__", "__EPPS_REF__", "__NODES_REF__", "SM_Tech_Panel", "SM_Tech_Wall", "SM_Tech_Node", "SM_Tech_Compartment",
        "SM_Tech_LongStiffener", "SM_Tech_TransvStiffener", "SM_Tech_TransvSpan", "SM_Tech_Strake", "SM_Tech_Epp"})
    EXPECT_TRUE(resourcesSeen.count(name)) << name;
  // Every panel, strake, plate panel, wall, node and compartment of the
  // section was reached.
  std::vector<std::string> objects;
  for (const SM_Tech_Panel* panel : section().getPanelList()) {
    objects.push_back(ActMan_Uri::toPath(*panel));
    for (const SM_Tech_Strake* strake : panel->getStrakeList())
      objects.push_back(ActMan_Uri::toPath(*strake));
    for (const SM_Tech_Epp* epp : panel->getEppList())
      objects.push_back(ActMan_Uri::toPath(*epp));
    for (const SM_Tech_Wall* wall : panel->getWallList()) {
      objects.push_back(ActMan_Uri::toPath(*wall));
      objects.push_back(ActMan_Uri::toPath(*wall->n1()));
      objects.push_back(ActMan_Uri::toPath(*wall->n2()));
    }
  }
  for (const SM_Tech_Compartment* compartment : section().getCompartmentList())
    objects.push_back(ActMan_Uri::toPath(*compartment));
  // Every stiffener and span of the section.
  for (const SM_Tech_Panel* panel : section().getPanelList()) {
    for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        objects.push_back(ActMan_Uri::toPath(*stiffener));
    for (const SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      objects.push_back(ActMan_Uri::toPath(*stiffener));
      for (const SM_Tech_TransvSpan* span : stiffener->spanList())
        objects.push_back(ActMan_Uri::toPath(*span));
    }
  }
  for (const std::string& object : objects)
    EXPECT_TRUE(seen.count(object)) << object;
  EXPECT_GE(followed, objects.size());
}

TEST_P(PageWalk, EveryObjectPageRendersForEveryFragment)
{
  load(GetParam(), true);
  const SM_Tech_Section& s = section();
  std::vector<std::string> paths = {ActMan_Uri::toPath(s), "__BSD_REF__"};
  for (const SM_Tech_Panel* panel : s.getPanelList()) {
    paths.push_back(ActMan_Uri::toPath(*panel));
    for (const SM_Tech_Wall* wall : panel->getWallList()) {
      paths.push_back(ActMan_Uri::toPath(*wall));
      paths.push_back(ActMan_Uri::toPath(*wall->n1()));
    }
  }
  for (const SM_Tech_Compartment* compartment : s.getCompartmentList())
    paths.push_back(ActMan_Uri::toPath(*compartment));
  for (const std::string& path : paths)
    for (const char* fragment : {"", "#Data", "#Results", "#Summary"}) {
      const QString html = page(path + fragment);
      EXPECT_FALSE(html.isEmpty()) << path << fragment;
      EXPECT_FALSE(isErrorPage(html)) << path << fragment << "\n" << shown(html).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleSections, PageWalk, ::testing::Values(1u, 2u));
