#include "SM_Tech_TransvStiffener.h"

#include "SM_GeomYZ_LineSegment.h"
#include "SM_Registry.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "SM_Query.h"
#include "TextException.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

SM_DEFINE_TECH_KIND(SM_Tech_TransvStiffener, TransvStiffener)

namespace
{
using SM_TechUtil::Tolerance;
constexpr std::uint32_t NoIndex = 0xFFFFFFFFu;

using SM_TechUtil::idOf;
} // namespace

bool SM_Tech_TransvStiffener::isValid() const { return Id() != 0 && findPanel() != nullptr; }

double SM_Tech_TransvStiffener::length() const { return std::fabs(myEnd_s - myStart_s); }

SM_Tech_TransvStiffResults* SM_Tech_TransvStiffener::findResults(std::string* why) const
{
  return myResults ? myResults : SM_Query::noAnswer(why, "No results found in SM_Tech_TransvStiffener::results");
}

SM_Tech_TransvStiffResults* SM_Tech_TransvStiffener::results() const
{
  std::string why;
  return SM_Query::orThrow(findResults(&why), why);
}

void SM_Tech_TransvStiffener::clearResults()
{
  myResults = nullptr;
  for (SM_Tech_TransvSpan* span : mySpans)
    span->clearResults();
}

// ---------------------------------------------------------------- topology

SM_Tech_Panel* SM_Tech_TransvStiffener::findPanel(std::string* why) const
{
  if (myPanel == nullptr)
    myPanel = SM_TechUtil::findFirstPanel("SM_Tech_TransvStiffener::panel",
                                          "An object not belonging to any panel has been found in SM_Tech_TransvStiffener::panel", why,
                                          [this](const SM_Tech_Panel& p, std::string*) -> std::optional<bool> {
                                            const auto& stiffeners = p.getTransvStiffList();
                                            return std::find(stiffeners.begin(), stiffeners.end(), this) != stiffeners.end();
                                          });
  return myPanel;
}

SM_Tech_Panel* SM_Tech_TransvStiffener::panel() const
{
  std::string why;
  return SM_TechUtil::orThrow(findPanel(&why), why);
}

SM_GeomYZ_Point SM_Tech_TransvStiffener::startPoint() const
{
  const SM_Tech_Panel* owner = panel();
  return owner->pointAtS(myStart_s, owner->pointAtZero());
}

SM_GeomYZ_Point SM_Tech_TransvStiffener::endPoint() const
{
  const SM_Tech_Panel* owner = panel();
  return owner->pointAtS(myEnd_s, owner->pointAtZero());
}

SM_Tech_Strake* SM_Tech_TransvStiffener::strakeAtPoint(const SM_GeomYZ_Point& point, bool before) const
{
  return panel()->strakeAtPoint(point, before);
}

const std::vector<SM_Tech_Strake*>& SM_Tech_TransvStiffener::strakeList() const
{
  if (!myStrakes.empty())
    return myStrakes;
  const SM_Tech_Panel* owner = panel();
  std::vector<SM_Tech_Strake*> found;
  for (SM_Tech_Strake* strake : owner->getStrakeList()) {
    const double s1 = owner->sAtPoint(strake->WJ1()->tie().point());
    const double s2 = owner->sAtPoint(strake->WJ2()->tie().point());
    if (SM_Tech_Panel::areIntersecting(myStart_s, myEnd_s, s1, s2))
      found.push_back(strake);
  }
  if (found.empty())
    throw TextException("An object not belonging to any strake has been found in SM_Tech_TransvStiffener::strakeList");
  myStrakes = std::move(found);
  return myStrakes;
}

const std::vector<SM_Tech_Wall*>& SM_Tech_TransvStiffener::wallList() const
{
  if (!myWalls.empty())
    return myWalls;
  const SM_Tech_Panel* owner = panel();
  const double lo = std::min(myStart_s, myEnd_s);
  const double hi = std::max(myStart_s, myEnd_s);
  std::vector<SM_Tech_Wall*> found;
  for (SM_Tech_Wall* wall : owner->getWallList())
    if (wall->findCoveredS(lo, hi))
      found.push_back(wall);
  if (found.empty())
    throw TextException(SM_TechUtil::formatText(
        "A transverse stiffener not laying on any wall has been found in SM_Tech_TransvStiffener::wallList (stiffener %lu, panel %lu)",
        idOf(*this), idOf(*owner)));
  myWalls = std::move(found);
  return myWalls;
}

const std::vector<SM_Tech_TransvSpan*>& SM_Tech_TransvStiffener::spanList() const
{
  if (!mySpans.empty())
    return mySpans;
  const SM_Tech_Panel* owner = panel();
  const double lo = std::min(myStart_s, myEnd_s);
  const double hi = std::max(myStart_s, myEnd_s);
  // Spans point back at their stiffener; registry objects are never const.
  auto* self = const_cast<SM_Tech_TransvStiffener*>(this);
  std::vector<SM_Tech_TransvSpan*> made;
  for (SM_Tech_Epp* epp : owner->getEppList()) {
    const double a = owner->sAtPoint(epp->tie1().point());
    const double b = owner->sAtPoint(epp->tie2().point());
    if (SM_Tech_Panel::lengthIntersecting(a, b, lo, hi) > Tolerance) {
      SM_Tech_TransvSpan* span = SM::createObj(SM_Tech_TransvSpan(self, epp));
      span->myStart_s = std::max(a, lo);
      span->myEnd_s = std::min(b, hi);
      made.push_back(span);
    }
  }
  if (made.empty())
    throw TextException("An empty span list has been found in SM_Tech_TransvStiffener::spanList");
  mySpans = std::move(made);
  return mySpans;
}

std::uint32_t SM_Tech_TransvStiffener::spanIndex(const SM_Tech_TransvSpan* span) const
{
  const auto& spans = spanList();
  const auto found = std::find(spans.begin(), spans.end(), span);
  return found == spans.end() ? NoIndex : static_cast<std::uint32_t>(found - spans.begin());
}

bool SM_Tech_TransvStiffener::isMonoSpan() const { return spanList().size() == 1; }

bool SM_Tech_TransvStiffener::isMultiSpan() const { return !isMonoSpan(); }

double SM_Tech_TransvStiffener::reducedSpan(const SM_Tech_TransvSpan* span) const
{
  const double hw = myScantling.hWeb();
  if (span == nullptr)
    return length() - myBracket1.spanRedForD(hw) - myBracket2.spanRedForD(hw);
  const std::uint32_t index = spanIndex(span);
  if (index == NoIndex)
    return 0.0;
  double reduced = span->length();
  if (index == 0)
    reduced -= myBracket1.spanRedForD(hw);
  if (index + 1 == spanList().size())
    reduced -= myBracket2.spanRedForD(hw);
  return reduced;
}

double SM_Tech_TransvStiffener::lowerBracketLength() const
{
  return startPoint().Z() <= endPoint().Z() ? myBracket1.myLength : myBracket2.myLength;
}

double SM_Tech_TransvStiffener::upperBracketLength() const
{
  return startPoint().Z() <= endPoint().Z() ? myBracket2.myLength : myBracket1.myLength;
}

bool SM_Tech_TransvStiffener::isHorizontalBy20deg() const
{
  const auto& spans = spanList();
  if (spans.size() != 1)
    throw TextException("Illegal use of method isHorizontalBy20deg in SM_Tech_TransvStiffener (only for monospan)");
  return spans.front()->isHorizontalBy20deg();
}

namespace
{
// The compartments around the single span of a frame: (left, right, the one
// the frame stands in). Null when the frame has more than one span.
struct SpanSides
{
  SM_Tech_Compartment* left = nullptr;
  SM_Tech_Compartment* right = nullptr;
  SM_Tech_Compartment* in = nullptr;
};

bool monoSpanSides(const SM_Tech_TransvStiffener& stiffener, const char* operation, SpanSides& sides)
{
  const auto& spans = stiffener.spanList();
  if (spans.size() != 1)
    return false;
  const SM_Tech_TransvSpan* span = spans.front();
  if (span == nullptr)
    throw TextException(std::string("Alarm: Corrupted Transv stiffener found in ") + operation);
  if (span->epp() == nullptr)
    throw TextException(std::string("Alarm: Corrupted Transv stiffener span found in ") + operation);
  std::tie(sides.left, sides.right) = span->epp()->compartmentsLR();
  sides.in = span->compartmentIn();
  return true;
}
} // namespace

bool SM_Tech_TransvStiffener::isSideFrame() const
{
  SpanSides sides;
  if (!monoSpanSides(*this, "isSideFrame", sides))
    return false;
  // A bulk hold on the frame's side, the sea (or nothing) on the other.
  const auto holdAgainstSea = [](const SM_Tech_Compartment* hold, const SM_Tech_Compartment* other) {
    if (!hold->containsBulk())
      return false;
    return other == nullptr || other->isSeaAndAir();
  };
  if (sides.left && sides.left == sides.in)
    return holdAgainstSea(sides.left, sides.right);
  if (sides.right && sides.right == sides.in)
    return holdAgainstSea(sides.right, sides.left);
  return false;
}

bool SM_Tech_TransvStiffener::isInBallast() const
{
  SpanSides sides;
  if (!monoSpanSides(*this, "isInBallast", sides))
    return false;
  if (sides.left && sides.left == sides.in)
    return sides.left->containsBallast();
  if (sides.right && sides.right == sides.in)
    return sides.right->containsBallast();
  return false;
}

bool SM_Tech_TransvStiffener::overlapsDeckLoad() const
{
  const auto& spans = spanList();
  return std::any_of(spans.begin(), spans.end(), [](const SM_Tech_TransvSpan* span) { return span->overlapsDeckLoad(); });
}

SM_Tech_TransvStiffener* SM_Tech_TransvStiffener::mirrorByY(double y0) const
{
  const SM_Tech_Panel* owner = panel();
  const double lo = std::min(myStart_s, myEnd_s);
  const double hi = std::max(myStart_s, myEnd_s);
  const SM_GeomYZ_Point origin = owner->pointAtZero();
  for (const SM_Tech_Wall* wall : wallList()) {
    const auto [a, b] = wall->coveredS(lo, hi);
    // A wall the frame only touches at one end does not carry it: a frame
    // starting where a centre-line wall ends still has an image.
    if (b - a < Tolerance)
      continue;
    const SM_GeomYZ_Point p = owner->pointAtS(a, origin);
    const SM_GeomYZ_Point q = owner->pointAtS(b, origin);
    if (std::fabs(p.Y() - y0) < Tolerance && std::fabs(q.Y() - y0) < Tolerance &&
        dynamic_cast<const SM_GeomYZ_LineSegment*>(wall->segment()))
      return nullptr; // the frame runs along the mirror line: it has no image
  }

  SM_Tech_TransvStiffener* image = SM::createObj(SM_Tech_TransvStiffener());
  image->myScantling = myScantling;
  image->myIsOnLeftSide = !myIsOnLeftSide;
  image->myFlangeDirection = false;
  image->myMaterial = myMaterial;
  image->myBracket1 = myBracket1;
  image->myBracket2 = myBracket2;
  image->myStart_s = myStart_s;
  image->myEnd_s = myEnd_s;
  image->mySpacing = mySpacing;

  // The source's neighbourhood changes with the whole section: find it anew.
  myStrakes.clear();
  myWalls.clear();
  mySpans.clear();
  return image;
}
