#include "SM_RegistryStash.h"

#include <algorithm>
#include <utility>

SM_RegistryStash::~SM_RegistryStash()
{
  if (empty())
    return;
  // Torn down as the live registry is, in its order; the live one waits
  // here meanwhile and comes back untouched.
  swap();
  SM::clean();
  swap();
}

bool SM_RegistryStash::empty() const
{
  const void* const held[] = {myPoint,           myLineSegment,       myArcSegment,         myLongStiffener,     myLongStiffGroup,
                              myTransvStiffener, myTransvSpan,        myEpp,                myStrake,            myMaterial,
                              myWeldJoint,       myNode,              myWall,               myPanel,             myCompartment,
                              mySection,         myCompartmentResults, myEppResults,        myLongStiffResults,  myTransvStiffResults,
                              myTransvSpanResults, myPanelResults,    mySectionResults,     myStrakeResults};
  return std::all_of(std::begin(held), std::end(held), [](const void* factory) { return factory == nullptr; });
}

void SM_RegistryStash::swap()
{
  // A factory's destructor nulls the registry's pointer only while that
  // pointer still names it, so a factory set aside here never clears the
  // pointer of the factory that took its place. Asking each kind for its
  // objects afterwards makes the registry's own list of factories follow.
  std::swap(myPoint, SM::myPointFactory);
  std::swap(myLineSegment, SM::myLineSegmentFactory);
  std::swap(myArcSegment, SM::myArcSegmentFactory);
  std::swap(myLongStiffener, SM::myLongStiffenerFactory);
  std::swap(myLongStiffGroup, SM::myLongStiffGroupFactory);
  std::swap(myTransvStiffener, SM::myTransvStiffenerFactory);
  std::swap(myTransvSpan, SM::myTransvSpanFactory);
  std::swap(myEpp, SM::myEppFactory);
  std::swap(myStrake, SM::myStrakeFactory);
  std::swap(myMaterial, SM::myMaterialFactory);
  std::swap(myWeldJoint, SM::myWeldJointFactory);
  std::swap(myNode, SM::myNodeFactory);
  std::swap(myWall, SM::myWallFactory);
  std::swap(myPanel, SM::myPanelFactory);
  std::swap(myCompartment, SM::myCompartmentFactory);
  std::swap(mySection, SM::mySectionFactory);
  std::swap(myCompartmentResults, SM::myCompartmentResultsFactory);
  std::swap(myEppResults, SM::myEppResultsFactory);
  std::swap(myLongStiffResults, SM::myLongStiffResultsFactory);
  std::swap(myTransvStiffResults, SM::myTransvStiffResultsFactory);
  std::swap(myTransvSpanResults, SM::myTransvSpanResultsFactory);
  std::swap(myPanelResults, SM::myPanelResultsFactory);
  std::swap(mySectionResults, SM::mySectionResultsFactory);
  std::swap(myStrakeResults, SM::myStrakeResultsFactory);

  SM::PointSet();
  SM::LineSegmentSet();
  SM::ArcSegmentSet();
  SM::LongStiffenerSet();
  SM::LongStiffGroupSet();
  SM::TransvStiffenerSet();
  SM::TransvSpanSet();
  SM::EppSet();
  SM::StrakeSet();
  SM::MaterialSet();
  SM::WeldJointSet();
  SM::NodeSet();
  SM::WallSet();
  SM::PanelSet();
  SM::CompartmentSet();
  SM::SectionSet();
  SM::CompartmentResultsSet();
  SM::EppResultsSet();
  SM::LongStiffResultsSet();
  SM::TransvStiffResultsSet();
  SM::TransvSpanResultsSet();
  SM::PanelResultsSet();
  SM::SectionResultsSet();
  SM::StrakeResultsSet();
}
