#include "Hvr32Local.h"
#include "Hvr32Shapes.h"

#include "TrapScope.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {
using namespace Hvr32;
using namespace Hvr32Shapes;

constexpr float Marker = 12345.0f;

UnitShearFlows marked(int elementCount)
{
  UnitShearFlows flows(elementCount);
  for (int e = 1; e <= elementCount; ++e)
    for (int end = 1; end <= 2; ++end)
      flows.at(e, end) = {Marker, Marker, Marker, Marker, Marker};
  return flows;
}

void expectUntouched(const UnitShearFlows& flows)
{
  for (int e = 1; e <= flows.elementCount(); ++e)
    for (int end = 1; end <= 2; ++end) {
      const TY_UnitShearFlow& f = flows.at(e, end);
      EXPECT_EQ(f.HorizontalShear, Marker);
      EXPECT_EQ(f.VerticalShear, Marker);
      EXPECT_EQ(f.SaintVenantTorque, Marker);
      EXPECT_EQ(f.WarpingTorque, Marker);
      EXPECT_EQ(f.WarpingMoment, Marker);
    }
}

TEST(Hvr32Local, VersionAndResultLayout)
{
  EXPECT_EQ(gethvr32version(), 0.012f);
  UnitShearFlows flows(3);
  EXPECT_EQ(flows.elementCount(), 3);
  flows.at(2, 1).VerticalShear = 1.0f;
  flows.at(2, 2).VerticalShear = 2.0f;
  EXPECT_EQ(flows.at(2, 1).VerticalShear, 1.0f);
  EXPECT_EQ(flows.at(2, 2).VerticalShear, 2.0f);
  EXPECT_EQ(flows.at(1, 2).VerticalShear, 0.0f);
  EXPECT_THROW(flows.at(4, 1), std::out_of_range);
  EXPECT_THROW(flows.at(0, 1), std::out_of_range);
  EXPECT_THROW(flows.at(1, 3), std::out_of_range);
}

TEST(Hvr32Local, ClosedTubeUnitValues)
{
  const double a = 2.0, b = 1.0, t = 0.01;
  const TY_ThinWallSection tubeRecord = tube(a, b, t);
  UnitShearFlows flows = marked(4);
  WinPrompts::ScriptedPrompts prompts;
  {
    TrapScope traps;
    ASSERT_EQ(hvr32local(tubeRecord, flows), 0);
  }
  EXPECT_TRUE(prompts.messages.empty());
  // Bredt: a unit torque gives τ = 1 / (2·a·b·t) all round; the value
  // carries the factor G/E.
  const double bredt = 1.0 / (2 * a * b * t) * ShearModulus / YoungModulus;
  // Vertical shear in a side wall at mid-height: S / (Izz·t) with S the first
  // moment of the half above, shared by the two sides (Jourawski).
  const double Izz = 2 * t * b * b * b / 12 + 2 * a * t * b * b / 4;
  const double S = a * t * b / 2 + 2 * t * (b / 2) * (b / 4);
  for (int e = 1; e <= 4; ++e)
    for (int end = 1; end <= 2; ++end) {
      const TY_UnitShearFlow& f = flows.at(e, end);
      EXPECT_NEAR(std::fabs(f.SaintVenantTorque), bredt, 1e-5 * bredt) << e << ' ' << end;
      // A closed single cell: warping carries nothing.
      EXPECT_EQ(f.WarpingTorque, 0.0f);
      EXPECT_EQ(f.WarpingMoment, 0.0f);
      // At the corners the shear flow of vertical shear is that of the
      // deck or bottom: a·t·b/2 / 2 over Izz·t at the corner.
      EXPECT_NEAR(std::fabs(f.VerticalShear), a / 2 * t * b / 2 / (Izz * t), 1e-4 * S / (Izz * t));
    }
  // Bredt's flow runs one way round the cell: along the element direction
  // its sign is the same in every element of this tube (all drawn anticlockwise).
  for (int e = 2; e <= 4; ++e)
    EXPECT_EQ(std::signbit(flows.at(e, 1).SaintVenantTorque), std::signbit(flows.at(1, 1).SaintVenantTorque));
}

TEST(Hvr32Local, IBeamWebVerticalShearIsJourawskis)
{
  // Web split at the centroid so that a node lies where the shear is largest.
  const double b = 0.4, h = 1.2, tf = 0.025, tw = 0.012;
  const TY_ThinWallSection beam =
    section({{-b / 2, h / 2}, {0, h / 2}, {b / 2, h / 2}, {-b / 2, -h / 2}, {0, -h / 2}, {b / 2, -h / 2}, {0, 0}},
            {{1, 2, tf}, {2, 3, tf}, {4, 5, tf}, {5, 6, tf}, {2, 7, tw}, {7, 5, tw}});
  UnitShearFlows flows(6);
  WinPrompts::ScriptedPrompts prompts;
  ASSERT_EQ(hvr32local(beam, flows), 0);
  const double Izz = 2 * b * tf * h * h / 4 + tw * h * h * h / 12;
  const double S = b * tf * h / 2 + tw * (h / 2) * (h / 4);
  EXPECT_NEAR(std::fabs(flows.at(5, 2).VerticalShear), S / (Izz * tw), 1e-5 * S / (Izz * tw));
  EXPECT_NEAR(std::fabs(flows.at(6, 1).VerticalShear), S / (Izz * tw), 1e-5 * S / (Izz * tw));
  // At a flange tip nothing flows.
  EXPECT_NEAR(flows.at(1, 1).VerticalShear, 0.0f, 1e-6 * S / (Izz * tw));
  // An open section: warping carries the torque; the warping moment at a
  // flange tip is ω / Iw* with ω = b·h/4 about the shear centre.
  const double Iw = tf * b * b * b * h * h / 24;
  EXPECT_NEAR(std::fabs(flows.at(1, 1).WarpingMoment), b * h / 4 / Iw, 1e-4 * b * h / 4 / Iw);
  EXPECT_NE(flows.at(1, 2).WarpingTorque, 0.0f);
}

TEST(Hvr32Local, ZeroLengthElementIsRefusedWithTheResultsUntouched)
{
  const TY_ThinWallSection bad = section({{0, 0}, {1, 0}, {1, 0}}, {{1, 2, 0.01}, {2, 3, 0.01}});
  UnitShearFlows flows = marked(2);
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(hvr32local(bad, flows), 1);
  expectUntouched(flows);
  TY_GirderDaririv girder{Marker, Marker, Marker};
  EXPECT_EQ(hvr32tgir(bad, girder), 1);
  EXPECT_EQ(girder.Inertia, Marker);
  EXPECT_EQ(girder.ShearArea, Marker);
  EXPECT_EQ(girder.DaririvConstant, Marker);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPUNSZ: ERROR IN GSTRSZ: LENGTH OF PART EQUAL ZERO");
  EXPECT_EQ(prompts.messages[1].text, "HVR32.DLL - GPTGIR: ERROR IN GSTRSZ: LENGTH OF PART EQUAL ZERO");
  EXPECT_EQ(prompts.messages[0].title, "Message");
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Information);
}

TEST(Hvr32Local, FaultTextsArePaddedTo52Characters)
{
  const std::pair<int, const char*> cases[] = {
    {1, "GPUNSZ: ERROR IN GSTRSZ: LENGTH OF PART EQUAL ZERO"},
    {2, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZAI (DIV. 0)"},
    {3, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZWN (CHOLESKY)"},
    {4, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZWN (BACK-SUB)"},
    {5, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZVV (BACK-SUB)"},
    {6, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZVW (BACK-SUB)"},
    {7, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZVW (REPETITION)"},
    {8, "GPUNSZ: ERROR IN GSTRSZ FROM GSSZVW (DARIRIV CENTER)"},
  };
  for (const auto& [code, text] : cases) {
    const std::string padded = sectionFaultText("GPUNSZ", code);
    EXPECT_EQ(padded.size(), 52u);
    EXPECT_EQ(padded.substr(0, std::string(text).size()), text);
    EXPECT_EQ(padded.find_last_not_of(' ') + 1, std::string(text).size());
  }
  EXPECT_EQ(sectionFaultText("GPTGIR", 7).substr(0, 48), "GPTGIR: ERROR IN GSTRSZ FROM GSSZVW (REPETITION)");
}

TEST(Hvr32Local, IterationLimitReportsRepetition)
{
  // Seen through the analysis: the entry points always allow 100 passes.
  SectionAnalysis analysis;
  analysis.geometry = geometryOfRecord(channel(0.3, 0.8, 0.012));
  analysis.geometry.iterationLimit = 0;
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(GPUNSZ(analysis), 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - GPUNSZ: ERROR IN GSTRSZ FROM GSSZVW (REPETITION)");
  EXPECT_TRUE(analysis.responses.empty());
}

TEST(Hvr32Local, BadRecordsAreRefusedBeforeAnyWork)
{
  struct Case
  {
    const char* what;
    void (*spoil)(TY_ThinWallSection&);
    const char* message;
  };
  const Case cases[] = {
    {"no nodes", [](TY_ThinWallSection& s) { s.NodeCount = 0; }, "NodeCount = 0 is outside 1..700"},
    {"too many nodes", [](TY_ThinWallSection& s) { s.NodeCount = 701; }, "NodeCount = 701 is outside 1..700"},
    {"no elements", [](TY_ThinWallSection& s) { s.ElementCount = 0; }, "ElementCount = 0 is outside 1..700"},
    {"negative elements", [](TY_ThinWallSection& s) { s.ElementCount = -3; },
     "ElementCount = -3 is outside 1..700"},
    {"short node list", [](TY_ThinWallSection& s) { s.Nodes.pop_back(); },
     "Nodes holds 3 records, fewer than NodeCount = 4"},
    {"short element list", [](TY_ThinWallSection& s) { s.Elements.resize(2); },
     "Elements holds 2 records, fewer than ElementCount = 4"},
    {"node 0", [](TY_ThinWallSection& s) { s.Elements[2].Node2 = 0; }, "Elements(3).Node2 = 0 is outside 1..4"},
    {"node beyond", [](TY_ThinWallSection& s) { s.Elements[3].Node1 = 5; }, "Elements(4).Node1 = 5 is outside 1..4"},
  };
  for (const Case& c : cases) {
    TY_ThinWallSection s = tube(2.0, 1.0, 0.01);
    c.spoil(s);
    UnitShearFlows flows = marked(4);
    TY_GirderDaririv girder{Marker, Marker, Marker};
    WinPrompts::ScriptedPrompts prompts;
    EXPECT_EQ(hvr32local(s, flows), 1) << c.what;
    EXPECT_EQ(hvr32tgir(s, girder), 1) << c.what;
    expectUntouched(flows);
    EXPECT_EQ(girder.Inertia, Marker) << c.what;
    ASSERT_EQ(prompts.messages.size(), 2u) << c.what;
    EXPECT_EQ(prompts.messages[0].text, std::string("HVR32.DLL - hvr32local: ") + c.message) << c.what;
    EXPECT_EQ(prompts.messages[1].text, std::string("HVR32.DLL - hvr32tgir: ") + c.message) << c.what;
  }
  // Results sized for another element count.
  UnitShearFlows flows = marked(3);
  WinPrompts::ScriptedPrompts prompts;
  EXPECT_EQ(hvr32local(tube(2.0, 1.0, 0.01), flows), 1);
  expectUntouched(flows);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - hvr32local: the results hold 3 elements, not ElementCount = 4");
}

TEST(Hvr32Girder, CentreLineWallsAndAreasCountHalf)
{
  const TY_ThinWallSection half = section({{0, 0, 0.002}, {0, 1}, {1, 0, 0.002}}, {{1, 2, 12}, {1, 3, 12}}, false);
  const SectionGeometry g = GPTGRD(half);
  EXPECT_DOUBLE_EQ(g.thickness[0], 0.006);
  EXPECT_DOUBLE_EQ(g.thickness[1], 0.012);
  EXPECT_DOUBLE_EQ(g.nodeArea[0], static_cast<double>(0.002f) * 0.5);
  EXPECT_DOUBLE_EQ(g.nodeArea[2], static_cast<double>(0.002f));
  // A whole section keeps everything, but in metres.
  TY_ThinWallSection whole = half;
  whole.FullSection = 1;
  const SectionGeometry w = GPTGRD(whole);
  EXPECT_DOUBLE_EQ(w.thickness[0], 0.012);
  EXPECT_DOUBLE_EQ(w.nodeArea[0], static_cast<double>(0.002f));
}

TEST(Hvr32Girder, HalfGirderGivesTheWholeGirdersConstants)
{
  // A box girder with a centre web, whole and as its starboard half; the
  // half is given unhalved, as the torsion program gives it.
  const TY_ThinWallSection whole =
    section({{-0.5, 0}, {0, 0}, {0.5, 0}, {0.5, 0.8}, {0, 0.8}, {-0.5, 0.8}},
            {{1, 2, 14}, {2, 3, 14}, {3, 4, 10}, {4, 5, 12}, {5, 6, 12}, {6, 1, 10}, {2, 5, 8}});
  const TY_ThinWallSection half =
    section({{0, 0}, {0.5, 0}, {0.5, 0.8}, {0, 0.8}}, {{1, 2, 14}, {2, 3, 10}, {3, 4, 12}, {4, 1, 8}}, false);
  TY_GirderDaririv a, b;
  WinPrompts::ScriptedPrompts prompts;
  ASSERT_EQ(hvr32tgir(whole, a), 0);
  ASSERT_EQ(hvr32tgir(half, b), 0);
  EXPECT_NEAR(b.Inertia, a.Inertia, 1e-6 * a.Inertia);
  EXPECT_NEAR(b.ShearArea, a.ShearArea, 1e-5 * a.ShearArea);
  EXPECT_NEAR(b.DaririvConstant, a.DaririvConstant, 1e-5 * a.DaririvConstant);
  // Iyy of the whole: flanges 1 m wide, webs at ±0.5 and 0.
  const double Iyy = (0.014 + 0.012) * 1.0 / 12 + 2 * 0.010 * 0.8 * 0.25;
  EXPECT_NEAR(a.Inertia, Iyy, 1e-6 * Iyy);
  EXPECT_GT(a.ShearArea, 0.0f);
  EXPECT_LT(a.ShearArea, 0.026f); // below the flange area
}

TEST(Hvr32Girder, AFlatBarTakesNoHorizontalShear)
{
  // A web alone: Iyy and Kyy are both 0 in the mid-line model.
  const TY_ThinWallSection web = section({{0, 0}, {0, 0.5}, {0, 1.0}}, {{1, 2, 15}, {2, 3, 15}});
  TY_GirderDaririv result{Marker, Marker, Marker};
  WinPrompts::ScriptedPrompts prompts;
  {
    TrapScope traps;
    ASSERT_EQ(hvr32tgir(web, result), 0);
  }
  EXPECT_EQ(result.Inertia, 0.0f);
  EXPECT_EQ(result.ShearArea, 0.0f);
  EXPECT_EQ(result.DaririvConstant, 0.0f);
}

TEST(Hvr32Local, PlatesCrossingAtTheCentroidCarryNoTorque)
{
  // Every wall lies on a line through the centroid: J = Iw = 0 exactly, and
  // Iyy = 0 for the vertical one alone.
  const TY_ThinWallSection cross =
    section({{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}, {{2, 1, 0.01}, {1, 3, 0.01}, {4, 1, 0.01}, {1, 5, 0.01}});
  UnitShearFlows flows(4);
  WinPrompts::ScriptedPrompts prompts;
  {
    TrapScope traps;
    ASSERT_EQ(hvr32local(cross, flows), 0);
  }
  for (int e = 1; e <= 4; ++e)
    for (int end = 1; end <= 2; ++end) {
      EXPECT_EQ(flows.at(e, end).SaintVenantTorque, 0.0f);
      EXPECT_EQ(flows.at(e, end).WarpingMoment, 0.0f);
    }
  // Vertical shear still flows in the vertical wall: 0 at its free end,
  // S / (Izz·t) at the centre.
  const double Izz = 0.01 * 8.0 / 12.0, S = 0.01 * 1.0 * 0.5;
  EXPECT_NEAR(flows.at(3, 1).VerticalShear, 0.0f, 1e-6);
  EXPECT_NEAR(std::fabs(flows.at(3, 2).VerticalShear), S / (Izz * 0.01), 1e-5 * S / (Izz * 0.01));
  const TY_ThinWallSection web = section({{0, 0}, {0, 1}}, {{1, 2, 0.01}});
  UnitShearFlows webFlows(1);
  {
    TrapScope traps;
    ASSERT_EQ(hvr32local(web, webFlows), 0);
  }
  EXPECT_EQ(webFlows.at(1, 1).HorizontalShear, 0.0f);
}

TEST(Hvr32Local, AnOpenSectionCarriesNoSaintVenantTorqueInEitherNodeOrder)
{
  // A channel's J and the shear strain of its unit torque are both rounding
  // residues: their quotient gave a stress of some hundred per unit torque.
  TY_ThinWallSection forward = channel(0.3, 0.8, 0.012);
  TY_ThinWallSection turned = forward;
  for (auto& e : turned.Elements)
    std::swap(e.Node1, e.Node2);
  for (const TY_ThinWallSection& s : {forward, turned}) {
    UnitShearFlows flows(3);
    WinPrompts::ScriptedPrompts prompts;
    {
      TrapScope traps;
      ASSERT_EQ(hvr32local(s, flows), 0);
    }
    for (int e = 1; e <= 3; ++e)
      for (int end = 1; end <= 2; ++end) {
        EXPECT_EQ(flows.at(e, end).SaintVenantTorque, 0.0f) << "element " << e << " end " << end;
        // Warping carries the torque instead.
        EXPECT_NE(flows.at(e, end).WarpingMoment, 0.0f);
      }
  }
}

TEST(Hvr32Girder, OpenGirderHasNoTorsionConstant)
{
  // No Σ b·t³/3 of the plates: only closed cells give J here.
  TY_ThinWallSection girder = section({{-0.2, 0.6}, {0, 0.6}, {0.2, 0.6}, {0, 0}}, {{1, 2, 20}, {2, 3, 20}, {2, 4, 12}});
  TY_GirderDaririv result;
  WinPrompts::ScriptedPrompts prompts;
  ASSERT_EQ(hvr32tgir(girder, result), 0);
  EXPECT_NEAR(result.DaririvConstant, 0.0f, 1e-9f * result.Inertia);
  EXPECT_NEAR(result.Inertia, 0.020 * 0.4 * 0.4 * 0.4 / 12, 1e-6 * result.Inertia);
}
} // namespace
