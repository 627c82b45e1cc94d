#include "TWS_SectionBuilder.h"

#include "KVB_Rules.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_Tie.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TWS_Section.h"
#include "TextException.h"
#include "__longStiffBuilder.h"

#include <cmath>
#include <map>
#include <typeinfo>
#include <unordered_map>
#include <vector>

std::int32_t TWS_SectionBuilder::myLastNodeId = -1;

namespace {
// Abscissas closer than the confusion distance are one place along the panel.
struct TolerantLess
{
  bool operator()(double a, double b) const { return a < b && std::fabs(a - b) > SM_GeomYZ::Confusion_Epsilon; }
};
using TieMap = std::map<double, SM_Tech_Tie, TolerantLess>;

// The first tie inserted at a place wins.
void insertTie(TieMap& ties, SM_Tech_Panel::Abscissas& abscissas, const SM_Tech_Tie& tie)
{
  ties.emplace(abscissas.sAtPoint(tie.point()), tie);
}

// The plate panel of a strake at a point, as SM_Tech_Strake::eppAtPoint finds
// it (the first whose range along the panel answers), with each plate
// panel's ends measured once per panel pass instead of once per link: the
// measure walks the panel's walls, and a strake holds a plate panel between
// every two longitudinals.
class EppFinder
{
public:
  // The abscissas of the panel being passed, shared with the pass.
  explicit EppFinder(SM_Tech_Panel::Abscissas& abscissas) : myAbscissas(abscissas) {}

  SM_Tech_Epp* at(const SM_Tech_Strake* strake, const SM_GeomYZ_Point& point)
  {
    const SM_Tech_Panel* owner = strake->panel();
    const auto sOf = [&](const SM_GeomYZ_Point& p) { return owner == &myAbscissas.panel() ? myAbscissas.sAtPoint(p) : owner->sAtPoint(p); };
    const double s = sOf(point);
    const std::vector<SM_Tech_Epp*>& epps = strake->eppList();
    std::vector<Range>& ranges = myRanges[strake];
    for (std::size_t k = 0; k < epps.size(); ++k) {
      if (k == ranges.size())
        ranges.push_back({sOf(epps[k]->tie1().point()), sOf(epps[k]->tie2().point())});
      if (SM_TechUtil::rangeAnswers(s, ranges[k].s1, ranges[k].s2, false))
        return epps[k];
    }
    return nullptr;
  }

private:
  struct Range
  {
    double s1;
    double s2;
  };
  SM_Tech_Panel::Abscissas& myAbscissas;
  std::unordered_map<const SM_Tech_Strake*, std::vector<Range>> myRanges;
};

// The section to build in, refused when there is none, before anything is
// read from it.
TWS_Section& checkedSection(TWS_Section* section)
{
  if (section == nullptr)
    throw TextException("Null TWS Section found in TWS_SectionBuilder::TWS_SectionBulder");
  return *section;
}

// Beyond this many chords an arc is not a plate of a ship section: the angle
// asked for is not a sensible chord angle.
constexpr double MaxChords = 1e6;
} // namespace

TWS_SectionBuilder::TWS_SectionBuilder(TWS_Section* section, SM_Tech_Section* smSection, double arcAngle)
    : mySection(section), mySmSection(smSection), myArcAngle(arcAngle), myNodes(checkedSection(section))
{
  if (smSection == nullptr)
    throw TextException("Null SM Section found in TWS_SectionBuilder::TWS_SectionBulder");
  if (!(arcAngle > 0.0))
    throw TextException("Arc Angle not initialized found in TWS_SectionBuilder::TWS_SectionBulder");
  for (SM_Tech_Panel* panel : smSection->getPanelList())
    panelPass(panel);
}

std::int32_t TWS_SectionBuilder::NewNodeId()
{
  return ++myLastNodeId;
}

TWS_Node* TWS_SectionBuilder::FindNode(TWS_Section& section, const SM_GeomYZ_Point& point)
{
  for (TWS_Node& node : section.Get_NodeList())
    if (node.GetPointRef().distance_sqr(point) < SM_GeomYZ::Coincidence_Epsilon)
      return &node;
  return nullptr;
}

long TWS_SectionBuilder::ArcChords(double theta, double radius, double arcAngle)
{
  if (radius <= 0.0)
    throw TextException("Arc radius found <= 0. in TWS_SectionBuilder");
  const double ratio = std::fabs(theta / arcAngle);
  if (ratio > MaxChords)
    throw TextException("Arc Angle too small found in TWS_SectionBuilder");
  long n = std::max(long(std::floor(ratio)) - 6, 3L);
  // 0.1 mm of arc: the tolerance shrinks as the radius grows.
  const double tolerance = (SM_GeomYZ::mm_Epsilon / 10.0) / radius;
  while (std::fabs(theta / double(n)) - std::fabs(arcAngle) > tolerance)
    ++n;
  return n;
}

void TWS_SectionBuilder::panelPass(SM_Tech_Panel* panel)
{
  SM_Tech_Panel::Abscissas abscissas(*panel);
  TieMap ties;
  for (SM_Tech_Epp* epp : panel->getEppList()) {
    insertTie(ties, abscissas, epp->tie1());
    insertTie(ties, abscissas, epp->tie2());
  }
  for (SM_Tech_Strake* strake : panel->getStrakeList()) {
    insertTie(ties, abscissas, strake->WJ1()->tie());
    insertTie(ties, abscissas, strake->WJ2()->tie());
  }
  for (SM_Tech_Strake* strake : panel->getStrakeList()) {
    if (std::fabs(strake->myHoleBreadth) < SM_GeomYZ::Confusion_Epsilon)
      continue;
    // The hole's two edges become nodes, held by points the builder registers.
    SM_Tech_Panel* own = strake->panel();
    const double s1 = own->sAtPoint(strake->WJ1()->tie().point()) + strake->myHoleStart_s;
    for (double s : {s1, s1 + strake->myHoleBreadth}) {
      SM_Tech_Tie tie;
      tie.setPoint(SM::createObj(own->pointAtS(s, own->pointAtZero())));
      insertTie(ties, abscissas, tie);
    }
  }
  for (SM_Tech_Wall* wall : panel->getWallList()) {
    SM_GeomYZ_Segment* segment = wall->segment();
    if (segment == nullptr || typeid(*segment) != typeid(SM_GeomYZ_ArcSegment))
      continue;
    const auto* arc = static_cast<const SM_GeomYZ_ArcSegment*>(segment);
    const long n = ArcChords(std::fabs(arc->getLengthAngle()), arc->getRadius(), myArcAngle);
    const double step = arc->length() / double(n);
    for (long i = 1; i < n; ++i)
      insertTie(ties, abscissas, SM_Tech_Tie(panel, SM_Tech_Tie::coordS, double(i) * step, wall->n1()));
  }
  for (SM_Tech_Wall* wall : panel->getWallList()) {
    insertTie(ties, abscissas, wall->N1().tie());
    insertTie(ties, abscissas, wall->N2().tie());
  }

  EppFinder epps(abscissas);
  TWS_Node* previous = nullptr;
  for (const auto& [s, tie] : ties) {
    const SM_GeomYZ_Point point = tie.point();
    TWS_Node* node = myNodes.find(point);
    if (node == nullptr) {
      mySection->Add_TWS_Node(TWS_Node(mySection, NewNodeId(), SM_GeomYZ_Point(point.Y(), point.Z())));
      node = &mySection->Get_NodeList().back();
      myNodes.add(*node);
    } else if (previous != nullptr && node->GetID() == previous->GetID())
      continue;
    if (previous != nullptr) {
      const SM_GeomYZ_Point& from = previous->GetPointRef();
      SM_Tech_Strake* strake = abscissas.strakeAtPoint(from, false);
      SM_Tech_Epp* epp = epps.at(strake, from);
      TWS_Link link(mySection, strake, epp, previous->GetID(), node->GetID());
      link.myE = strake->material()->myE;
      double t = 0.0;
      switch (mySection->Get_Corrosion_Type()) {
      case KVB_Rules::Section_Gross:
        t = strake->myt_Gross;
        break;
      case KVB_Rules::Section_Net:
        t = strake->results()->t_Net_HG(strake->myt_Gross);
        break;
      default:
        throw TextException("Unknown corrosion type");
      }
      link.myT = t * 0.001;
      link.myE_b = strake->myBendEfficiency / 100.0;
      link.myE_s = strake->myShearEfficiency / 100.0;
      if (strake->isPointOnHole(from, false))
        link.myT = 0.0;
      mySection->Add_TWS_Link(link);
    }
    previous = node;
  }

  const __longStiffBuilder lump(panel, mySection, myNodes);
  for (const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
    lump(group);
}
