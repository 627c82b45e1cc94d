// Panels, strakes and nodes of the prepared bulk-carrier midship section.

#include "BulkCarrierFixture.h"
#include "CleanRegistry.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace
{
using BC = BulkCarrierFixture;

// Builds and prepares a fresh bulk-carrier section for each test, then indexes its panels by name
// so that a panel's mirror image can be found from its half-section key. The tests compare the two
// halves, check that strakes and plating fields fill each panel, and probe values on either side
// of a boundary point. They read the model only after preparation, since the index is filled from
// the panel list as it stands then.
class PreparedBulkCarrier : public CleanRegistry
{
protected:
  void SetUp() override
  {
    CleanRegistry::SetUp();
    fx = std::make_unique<BulkCarrierFixture>();
    fx->prepare();
    // The index must be filled after prepare(), because image() relies on the mirrored panels
    // already being in the list. Names act as keys, so a repeated name would keep only the last
    // panel.
    for (SM_Tech_Panel* p : fx->section()->getPanelList())
      byName[p->getName()] = p;
  }

  // Finds the image by appending the mirror suffix to the half panel's name, so it depends on that
  // exact naming. A panel without an image gives nullptr, which the first test expects for the
  // centre girder.
  SM_Tech_Panel* image(BC::PanelKey key) const
  {
    const auto found = byName.find(fx->panel(key)->getName() + " (Mirrored)");
    return found == byName.end() ? nullptr : found->second;
  }

  std::unique_ptr<BulkCarrierFixture> fx;
  // Non-owning pointers into the section held by fx.
  std::map<std::string, SM_Tech_Panel*> byName;
};

TEST_F(PreparedBulkCarrier, EveryPanelButTheCentreGirderHasAnImage)
{
  // Each key counts twice, once for the panel and once for its image, less one for the centre
  // girder, which has no image.
  EXPECT_EQ(fx->section()->getPanelList().size(), 2u * BC::PanelCount - 1);
  EXPECT_EQ(image(BC::CentreGirder), nullptr);
  for (int k = 0; k < BC::PanelCount; ++k) {
    const auto key = BC::PanelKey(k);
    if (key == BC::CentreGirder)
      continue;
    const SM_Tech_Panel* half = fx->panel(key);
    const SM_Tech_Panel* other = image(key);
    // Fatal on purpose: the lines below dereference the image.
    ASSERT_NE(other, nullptr) << half->getName();
    EXPECT_EQ(other->getWallList().size(), half->getWallList().size()) << half->getName();
    EXPECT_EQ(other->getStrakeList().size(), half->getStrakeList().size()) << half->getName();
    EXPECT_NEAR(other->sAtEnd(), half->sAtEnd(), 1e-9) << half->getName();
    EXPECT_EQ(other->getEppList().size(), half->getEppList().size()) << half->getName();
    // Strakes pair up by index, so an image must keep the order of its original rather than
    // reverse it.
    for (std::size_t i = 0; i < half->getStrakeList().size(); ++i)
      EXPECT_NEAR(other->getStrakeList()[i]->width(), half->getStrakeList()[i]->width(), 1e-9) << half->getName();
  }
  // Both halves start from the very same node object on the centreline, so mirroring must reuse
  // that node instead of making a coincident copy.
  EXPECT_EQ(image(BC::Shell)->firstNode(), fx->node(BC::Keel));
  EXPECT_EQ(image(BC::InnerBottom)->firstNode(), fx->node(BC::InnerBottomCL));
}

TEST_F(PreparedBulkCarrier, StrakesCoverEveryPanelAndKnowTheirPlating)
{
  for (const SM_Tech_Panel* p : fx->section()->getPanelList()) {
    double widths = 0.0;
    for (const SM_Tech_Strake* s : p->getStrakeList()) {
      widths += s->width();
      EXPECT_EQ(s->panel(), p) << p->getName();
      EXPECT_FALSE(s->eppList().empty()) << p->getName();
      EXPECT_FALSE(s->wallList().empty()) << p->getName();
    }
    // The tolerance is looser than for single widths because rounding adds up over the strakes.
    EXPECT_NEAR(widths, p->sAtEnd(), 1e-6) << p->getName();
    // Round trip from arc length to point and back, sampled at 0, 0.37, 0.74 and so on up to the
    // panel's end.
    for (double s = 0.0; s <= p->sAtEnd(); s += 0.37)
      EXPECT_NEAR(p->sAtPoint(p->pointAtS(s, p->pointAtZero())), s, 1e-9) << p->getName();
  }
}

TEST_F(PreparedBulkCarrier, PlatingSplitsAtTheLongitudinals)
{
  for (const SM_Tech_Panel* p : fx->section()->getPanelList()) {
    for (const SM_Tech_LongStiffGroup* g : p->getLongStiffGroupList()) {
      for (const SM_Tech_LongStiffener* st : g->getLongStiffList()) {
        const SM_GeomYZ_Point& at = st->tie().point();
        EXPECT_EQ(p->stiffAtPoint(at), st);
        // At a shared boundary the flag picks the side: true gives the field that ends at the
        // stiffener (tie2), false the one that starts there (tie1).
        const SM_Tech_Epp* before = p->eppAtPoint(at, true);
        const SM_Tech_Epp* after = p->eppAtPoint(at, false);
        ASSERT_NE(before, nullptr) << p->getName();
        ASSERT_NE(after, nullptr) << p->getName();
        EXPECT_NE(before, after) << p->getName();
        EXPECT_TRUE(before->tie2().point().isCoincident(at));
        EXPECT_TRUE(after->tie1().point().isCoincident(at));
      }
    }
  }
}

TEST_F(PreparedBulkCarrier, ShellGeometryOnBothSides)
{
  const SM_Tech_Panel* shell = fx->panel(BC::Shell);
  const SM_Tech_Panel* port = image(BC::Shell);
  const double pi = SM_GeomYZ::Pi;
  // An arc length of pi/2 past the bilge start turns the shell by pi/4, which corresponds to a
  // radius of 2.
  const double bilgeMiddle = shell->sAtPoint(fx->node(BC::BilgeStart)->tie().point()) + pi / 2;
  EXPECT_NEAR(shell->angleAtS(bilgeMiddle, true), pi / 4, 1e-9);
  // Mirroring turns an angle a into pi - a, so pi/4 becomes 3pi/4 here and 0 becomes pi at the
  // keel.
  EXPECT_NEAR(port->angleAtS(bilgeMiddle, true), 3 * pi / 4, 1e-9);
  EXPECT_NEAR(shell->angleAtS(0.0, false), 0.0, 1e-12);
  EXPECT_NEAR(port->angleAtS(0.0, false), pi, 1e-12);

  const SM_GeomYZ_Point bilgeStart = fx->node(BC::BilgeStart)->tie().point();
  // The bilge start is a strake seam: the same point yields 17.0 for the strake before it and 17.5
  // for the one after.
  EXPECT_DOUBLE_EQ(shell->strakeAtPoint(bilgeStart, true)->myt_Gross, 17.0);
  EXPECT_DOUBLE_EQ(shell->strakeAtPoint(bilgeStart, false)->myt_Gross, 17.5);

  // Side frames span the hold; elsewhere the longitudinals span the webs.
  const double hopper = shell->sAtPoint(fx->node(BC::HopperAtSide)->tie().point());
  const double topside = shell->sAtPoint(fx->node(BC::TopsideAtSide)->tie().point());
  EXPECT_DOUBLE_EQ(shell->spanAtS(0.5 * (hopper + topside)), 0.84);
  // The hopper point itself still takes the longitudinal span; the transverse zone begins just
  // beyond it, hence the 0.1 offset in the last check.
  EXPECT_DOUBLE_EQ(shell->spanAtS(hopper), 2.52);
  EXPECT_DOUBLE_EQ(shell->spanAtS(1.0), 2.52);
  EXPECT_DOUBLE_EQ(port->spanAtS(0.5 * (hopper + topside)), 0.84);
  EXPECT_TRUE(port->isTransverseAtS(hopper + 0.1));
}

TEST_F(PreparedBulkCarrier, KeelNodeJoinsBothHalvesAndTheCentreGirder)
{
  SM_Tech_Node* keel = fx->node(BC::Keel);
  SM_Tech_Node* girderFoot = fx->node(BC::BottomAtGirder);
  // Although several panels meet here, the node reports the original shell half as its panel, not
  // the image.
  EXPECT_EQ(keel->panel(), fx->panel(BC::Shell));
  EXPECT_TRUE(keel->isShared());
  EXPECT_FALSE(keel->isSmoothConnection()); // three panels meet there
  // Comparing sets ignores order. The neighbours are the girder foot, its reflection about y = 0
  // and the inner bottom's centreline node, one for each panel meeting at the keel.
  EXPECT_EQ(keel->connectedNodesSet(false),
            (std::set<SM_Tech_Node*>{girderFoot, girderFoot->findMirrorByY(0.0), fx->node(BC::InnerBottomCL)}));
  EXPECT_TRUE(fx->node(BC::HopperKnuckle)->isShared());
  EXPECT_FALSE(fx->node(BC::SheerStrake)->isShared());
}

TEST_F(PreparedBulkCarrier, InnerBottomOverlaps)
{
  for (const SM_Tech_Strake* s : fx->panel(BC::InnerBottom)->getStrakeList())
    EXPECT_TRUE(s->overlapsInnerBottom());
  // For the hopper plating and side girder only the first strake is checked, whereas every strake
  // of the inner bottom must overlap and none of the shell's may.
  EXPECT_TRUE(fx->panel(BC::HopperPlating)->getStrakeList().front()->overlapsInnerBottom());
  EXPECT_TRUE(fx->panel(BC::SideGirder)->getStrakeList().front()->overlapsInnerBottom());
  for (const SM_Tech_Strake* s : fx->panel(BC::Shell)->getStrakeList())
    EXPECT_FALSE(s->overlapsInnerBottom());
  EXPECT_FALSE(fx->panel(BC::UpperDeck)->getStrakeList().front()->overlapsDeckLoad());
}
} // namespace
