// Corrosion additions of the prepared bulk carrier: every strake, longitudinal
// and transverse span gets one, the symmetric section gets symmetric ones,
// and the corroder's copies never write into anyone's ship data.

#include "KVB_Corroder.h"
#include "PreparedBulkCarrier.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_WeldJoint.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A value that roundup05 and the 0.5 mm reserve can give.
bool isHalfMillimetre(double t) { return std::fabs(t * 2.0 - std::round(t * 2.0)) < 1e-9; }

TEST(KVB_CorroderNoSection, RefusesANullSection)
{
  SM_BSD bsd;
  EXPECT_EQ(thrownText([&] { KVB_Corroder c(nullptr, bsd); }), "Invalid section found in KVB_Corroder::checkValidity");
}

TEST(KVB_CorroderNoSection, SymmetryCheckWantsARegisteredSection)
{
  SM::clean();
  SM_BSD bsd;
  SM_Tech_Section unregistered;
  KVB_Corroder corroder(&unregistered, bsd);
  EXPECT_EQ(thrownText([&] { corroder.Check_Symmetry_of_Corrosion(); }),
            "Invalid section found in __checkEppPressureSymmetry::__findMirrored");
}

using KVB_CorroderOnBulkCarrier = PreparedBulkCarrier;

TEST_F(KVB_CorroderOnBulkCarrier, StoresAnAdditionForEveryStrakeStiffenerAndSpan)
{
  KVB_Corroder corroder(section(), bsd);
  corroder.Corrode();

  int strakes = 0, stiffeners = 0, spans = 0;
  forEachStrake([&](SM_Tech_Strake* s) {
    ++strakes;
    const double t = s->results()->myt_C;
    EXPECT_GE(t, 2.0) << "strake " << s->Id(); // steel: the minimum at least
    EXPECT_TRUE(isHalfMillimetre(t)) << t;
  });
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    ++stiffeners;
    const double t = s->results()->myt_C;
    EXPECT_TRUE(isHalfMillimetre(t)) << t;
    // Both faces in the one compartment the profile stands in.
    SM_Tech_Compartment* comp = s->compartmentIn();
    ASSERT_NE(comp, nullptr) << "longitudinal " << s->Id();
    const double c = std::max(0.0, comp->getCorrosionOneSide(s->tie().point(), s, s->material(), bsd));
    EXPECT_DOUBLE_EQ(t, SM_Tech::roundup05(2.0 * c) + 0.5) << "longitudinal " << s->Id();
    EXPECT_GT(t, 0.5);
  });
  forEachSpan([&](SM_Tech_TransvSpan* s) {
    ++spans;
    const double t = s->results()->myt_C;
    EXPECT_GT(t, 0.5) << "span " << s->Id();
    EXPECT_TRUE(isHalfMillimetre(t)) << t;
  });
  EXPECT_GT(strakes, 10);
  EXPECT_GT(stiffeners, 50);
  EXPECT_GT(spans, 0);
  EXPECT_TRUE(logged(ML_MSG_WARNING).empty());
}

TEST_F(KVB_CorroderOnBulkCarrier, StrakeAdditionCoversBothFacesAtThePlatePanelEnds)
{
  KVB_Corroder(section(), bsd).Corrode();
  // The bottom shell strake at the keel: sea outside, double-bottom ballast
  // inside, worked out again at both ends of each of its plate panels.
  SM_Tech_Strake* keel = ship->panel(BulkCarrierFixture::Shell)->getStrakeList().front();
  const SM_Tech_Panel* panel = keel->panel();
  double expected = 2.0;
  for (SM_Tech_Epp* epp : keel->eppList()) {
    const auto [left, right] = epp->compartmentsLR();
    ASSERT_TRUE(left && right);
    const double s1 = std::max(panel->sAtPoint(keel->WJ1()->tie().point()), panel->sAtPoint(epp->tie1().point()));
    const double s2 = std::min(panel->sAtPoint(keel->WJ2()->tie().point()), panel->sAtPoint(epp->tie2().point()));
    for (double s : {s1, s2}) {
      const SM_GeomYZ_Point p = panel->pointAtS(s, panel->pointAtZero());
      const double angle = panel->angleAtS(s, false);
      const double faces =
          left->getCorrosionOneSide(p, keel, angle, keel->material(), right->myMainDest == 1, bsd) +
          right->getCorrosionOneSide(p, keel, angle, keel->material(), left->myMainDest == 1, bsd);
      expected = std::max(expected, SM_Tech::roundup05(faces) + 0.5);
    }
  }
  EXPECT_DOUBLE_EQ(keel->results()->myt_C, expected);
  EXPECT_GT(expected, 2.0);
}

TEST_F(KVB_CorroderOnBulkCarrier, SymmetricSectionGivesSymmetricCorrosion)
{
  KVB_Corroder corroder(section(), bsd);
  corroder.Corrode();
  corroder.Check_Symmetry_of_Corrosion();
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());

  // Spoil one starboard strake off the centre line: the error names it, then
  // its mirror.
  SM_Tech_Strake* spoilt = nullptr;
  SM_Tech_Strake* mirror = nullptr;
  forEachStrake([&](SM_Tech_Strake* s) {
    if (!spoilt && s->WJ1()->tie().point().Y() > 1.0)
      spoilt = s;
  });
  ASSERT_NE(spoilt, nullptr);
  forEachStrake([&](SM_Tech_Strake* s) {
    if (s->WJ1()->tie().point().isCoincident(spoilt->WJ1()->tie().point().mirrorByY(0.0)) &&
        s->WJ2()->tie().point().isCoincident(spoilt->WJ2()->tie().point().mirrorByY(0.0)))
      mirror = s;
  });
  ASSERT_NE(mirror, nullptr);
  spoilt->results()->myt_C = mirror->results()->myt_C + 0.00001; // within tolerance
  corroder.Check_Symmetry_of_Corrosion();
  EXPECT_TRUE(logged(ML_MSG_ERROR).empty());

  spoilt->results()->myt_C = mirror->results()->myt_C + 0.5;
  corroder.Check_Symmetry_of_Corrosion();
  const std::string expected = "Corrosion found not symmetric for strakes " + std::to_string(spoilt->Id()) + " and " +
                               std::to_string(mirror->Id());
  const auto errors = logged(ML_MSG_ERROR);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), expected), 1);
  EXPECT_EQ(errors.size(), 2u); // the pair, seen from either side
}

TEST_F(KVB_CorroderOnBulkCarrier, AFailingKindIsLoggedAndTheNextKindsStillRun)
{
  SM_Tech_Strake* strake = ship->panel(BulkCarrierFixture::Shell)->getStrakeList().front();
  strake->setResults(nullptr);
  KVB_Corroder(section(), bsd).Corrode();
  const auto warnings = logged(ML_MSG_WARNING);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "No results found in SM_Tech_Strake::results");
  forEachLongStiffener([](SM_Tech_LongStiffener* s) { EXPECT_GT(s->results()->myt_C, 0.0); });
  forEachSpan([](SM_Tech_TransvSpan* s) { EXPECT_GT(s->results()->myt_C, 0.0); });
}

// A stiffener without material (an old database holds none for some
// frames) is named with what to mend; every other one is corroded.
TEST_F(KVB_CorroderOnBulkCarrier, AStiffenerWithoutMaterialIsNamedAndTheOthersAreCorroded)
{
  SM_Tech_TransvStiffener* frame = nullptr;
  for (SM_Tech_Panel* panel : section()->getPanelList())
    if (frame == nullptr && !panel->getTransvStiffList().empty())
      frame = panel->getTransvStiffList().front();
  ASSERT_NE(frame, nullptr);
  SM_Tech_LongStiffener* longitudinal = nullptr;
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    if (longitudinal == nullptr)
      longitudinal = s;
  });
  ASSERT_NE(longitudinal, nullptr);
  // The model refuses a null material, and holds none thereafter.
  EXPECT_FALSE(thrownText([&] { frame->setMaterial(nullptr); }).empty());
  EXPECT_FALSE(thrownText([&] { longitudinal->setMaterial(nullptr); }).empty());

  KVB_Corroder(section(), bsd).Corrode();
  EXPECT_EQ(logged(ML_MSG_WARNING),
            (std::vector<std::string>{
                "Longitudinal Stiffener " + std::to_string(longitudinal->Id()) +
                    " has no material, so its corrosion addition cannot be formed; enter its material, or leave the longitudinals out of "
                    "the run",
                "Transverse Stiffener " + std::to_string(frame->Id()) +
                    " has no material, so its corrosion addition cannot be formed; enter its material, or leave the transverse stiffeners "
                    "out of the run"}));
  forEachLongStiffener([&](SM_Tech_LongStiffener* s) {
    if (s != longitudinal) {
      EXPECT_GT(s->results()->myt_C, 0.5) << s->Id();
    }
  });
  forEachSpan([&](SM_Tech_TransvSpan* s) {
    bool ofFrame = false;
    for (SM_Tech_TransvSpan* own : frame->spanList())
      ofFrame = ofFrame || own == s;
    if (!ofFrame) {
      EXPECT_GT(s->results()->myt_C, 0.5) << s->Id();
    }
  });
}

TEST_F(KVB_CorroderOnBulkCarrier, StainlessStrakeHasNoMinimum)
{
  SM_Tech_Material stainless(*ship->ah32());
  stainless.myType = 2;
  SM_Tech_Material* material = SM::createObj(stainless);
  // The hatch coaming stands in the air on both faces.
  SM_Tech_Strake* coaming = ship->panel(BulkCarrierFixture::HatchCoaming)->getStrakeList().front();
  coaming->setMaterial(material);
  KVB_Corroder(section(), bsd).Corrode();
  EXPECT_LT(coaming->results()->myt_C, 2.0);
  EXPECT_TRUE(isHalfMillimetre(coaming->results()->myt_C));
}

TEST_F(KVB_CorroderOnBulkCarrier, AssignmentNeverWritesIntoAnotherShipData)
{
  SM_BSD other = bsd;
  other.myL = 99.0;
  other.setShipName("Other");
  KVB_Corroder a(section(), bsd);
  const KVB_Corroder b(section(), other);
  a = b;
  EXPECT_EQ(bsd.myL, ship->bsd().myL); // a's former ship data untouched
  EXPECT_EQ(bsd.myShipName, ship->bsd().myShipName);
  EXPECT_EQ(&a.bsd(), &other);
  EXPECT_EQ(a.section(), section());
  a = a;
  EXPECT_EQ(&a.bsd(), &other);

  const KVB_Corroder copy(b);
  EXPECT_EQ(&copy.bsd(), &other);
}
} // namespace

namespace
{
// A second topside tank over the first: the plate panels of the tank find
// two compartments on one side, which the corroder logs and treats as a
// missing compartment: the strake keeps the minimum and one summary warning
// is sent.
TEST_F(KVB_CorroderOnBulkCarrier, AmbiguousCompartmentsLeaveTheMinimumAndWarnOnce)
{
  SM_Tech_Compartment* tank = ship->compartment(BulkCarrierFixture::TopsideTank);
  section()->addCompartment(SM::createObj(*tank));
  KVB_Corroder(section(), bsd).Corrode();

  const auto warnings = logged(ML_MSG_WARNING);
  const auto count = [&](const std::string& text) { return std::count(warnings.begin(), warnings.end(), text); };
  EXPECT_EQ(count("During corrosion some compartments have been found not defined: at least min. corrosion has been "
                  "assumed for relevant strake(s)"),
            1);
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
    return w.rfind("More than one compartment", 0) == 0;
  }));
  SM_Tech_Strake* topside = ship->panel(BulkCarrierFixture::TopsidePlating)->getStrakeList().front();
  EXPECT_EQ(topside->results()->myt_C, 2.0);
}
} // namespace
