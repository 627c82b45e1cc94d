/*
 * Builds the list of page resources for the Data Viewer. Makers handed to addMaker collect in one
 * list private to this file, and createResources calls them among the built-in pages. Because it
 * reads that list at the moment of the call, a maker added afterwards shows up only in the next
 * list made. The makers are kept, so a second call runs them again and yields a separate set of
 * resources.
 */
#include "HtmlRes_Registry.h"

#include "ActMan_Uri.h"
#include "HtmlRes_Bsd.h"
#include "HtmlRes_Compartment.h"
#include "HtmlRes_Epp.h"
#include "HtmlRes_Lists.h"
#include "HtmlRes_LongStiff.h"
#include "HtmlRes_PageHeader.h"
#include "HtmlRes_Points.h"
#include "HtmlRes_Section.h"
#include "HtmlRes_Strake.h"
#include "HtmlRes_Structure.h"
#include "HtmlRes_TransvSpan.h"
#include "HtmlRes_TransvStiff.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"

namespace HtmlRes_Registry {

namespace {
// The list is a static inside the function, so it is constructed on the first call. A static
// initialiser in another source file can therefore call addMaker without depending on the order in
// which files are initialised.
std::vector<Maker>& added()
{
  static std::vector<Maker> makers;
  return makers;
}

// Page must derive from HtmlMan_Resource and take its name in the constructor; the new object's
// ownership moves straight into the vector.
template <class Page> void make(std::vector<std::unique_ptr<HtmlMan_Resource>>& into, const std::string& name)
{
  into.push_back(std::make_unique<Page>(name));
}
} // namespace

// A maker may answer null to contribute no page: its result is tested before it is stored, so null
// entries from makers never reach the caller.
std::vector<std::unique_ptr<HtmlMan_Resource>> createResources()
{
  std::vector<std::unique_ptr<HtmlMan_Resource>> resources;
  make<HtmlRes_CoverPage>(resources, "__COVERPAGE_REF__");
  make<HtmlRes_Section>(resources, nameOf<SM_Tech_Section>());
  make<HtmlRes_Bsd>(resources, "__BSD_REF__");
  make<HtmlRes_PanelList>(resources, "__PANELS_REF__");
  make<HtmlRes_CompartmentList>(resources, "__COMP_REF__");
  make<HtmlRes_StrakeList>(resources, "__STRAKES_REF__");
  make<HtmlRes_LongStiffList>(resources, "__LONG_REF__");
  make<HtmlRes_TransvStiffList>(resources, "__TRANSV_REF__");
  make<HtmlRes_EppList>(resources, "__EPPS_REF__");
  make<HtmlRes_NodeList>(resources, "__NODES_REF__");
  make<HtmlRes_Panel>(resources, nameOf<SM_Tech_Panel>());
  make<HtmlRes_Wall>(resources, nameOf<SM_Tech_Wall>());
  make<HtmlRes_Node>(resources, nameOf<SM_Tech_Node>());
  make<HtmlRes_WeldJoint>(resources, nameOf<SM_Tech_WeldJoint>());
  make<HtmlRes_Compartment>(resources, nameOf<SM_Tech_Compartment>());
  make<HtmlRes_Strake>(resources, nameOf<SM_Tech_Strake>());
  make<HtmlRes_Epp>(resources, nameOf<SM_Tech_Epp>());
  make<HtmlRes_LongStiff>(resources, nameOf<SM_Tech_LongStiffener>());
  make<HtmlRes_TransvStiff>(resources, nameOf<SM_Tech_TransvStiffener>());
  make<HtmlRes_TransvSpan>(resources, nameOf<SM_Tech_TransvSpan>());
  // Pages of further kinds of object join through addMaker.
  for (const Maker& maker : added())
    if (std::unique_ptr<HtmlMan_Resource> resource = maker())
      resources.push_back(std::move(resource));
  make<HtmlRes_SeaAndAir>(resources, nameOf<SM_Tech_SeaAndAirComp>());
  return resources;
}

void addMaker(Maker maker)
{
  added().push_back(std::move(maker));
}

} // namespace HtmlRes_Registry
