#pragma once
// What the report's tests share: a small calculated model (three holds on
// two sections, transverse and longitudinal girders, results of a run), the
// program's state around it, the recording printer of the print tests, and
// the texts of each printed page read back.
//
// The model: hold 1 from 20 to 45 m on "MIDSHIP A" with two transverse
// girders (beam models 1 and 2) and one longitudinal girder; hold 2 from 45
// to 70.5 m on "MIDSHIP B" with one transverse girder (beam model 1); hold
// 3 from 70.5 to 95 m on "MIDSHIP A" again with two longitudinal girders.
// The analysis numbered the sections 1 (A) and 2 (B).

#include "ClosedBoxSection.h"
#include "DaririvState.h"
#include "PrintTestSupport.h"
#include "ReportPages.h"
#include "SuiteProgram.h"
#include "TorPrint.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace TorPrintFixture {

inline SectionRecord NamedBox(const std::string& name)
{
  SectionRecord section = shearBox();
  section.Main.Name = name;
  return section;
}

inline DaririvHold Hold(float xst, float xend, const SectionRecord& section, std::int16_t sectionNo)
{
  DaririvHold hold;
  hold.Xst = xst;
  hold.Xend = xend;
  hold.Section = section;
  hold.SectionName = section.Main.Name;
  hold.SectionID = "ID-" + section.Main.Name;
  hold.SectionNo = sectionNo;
  hold.SectionLoaded = SuiteTrue;
  // The box's bottom corners: panel 1, nodes 1 and 2.
  hold.ElongNode1 = {1, 1};
  hold.ElongNode2 = {1, 2};
  return hold;
}

inline TransBeam Transverse(std::int16_t model)
{
  TransBeam beam;
  beam.Model = model;
  beam.StartNode = {1, 1};
  beam.EndNode = {1, 2};
  return beam;
}

inline LongBeam Longitudinal(float y, float z, float area, std::int16_t eff)
{
  LongBeam beam;
  beam.Y = y;
  beam.Z = z;
  beam.Area = area;
  beam.Eff = eff;
  return beam;
}

inline BeamModel Beam(float inr, float shear, float tors)
{
  BeamModel beam;
  beam.Inr = inr;
  beam.Shear = shear;
  beam.Tors = tors;
  return beam;
}

// The model with its results as a run leaves them.
inline DaririvModel ThreeHolds()
{
  const SectionRecord a = NamedBox("MIDSHIP A");
  const SectionRecord b = NamedBox("MIDSHIP B");
  DaririvModel model;
  model.Name = "  Three holds  ";
  model.ID = "TORSION-1";
  model.BeamModels = {{}, Beam(0.125f, 0.05f, 0.015f), Beam(2.5f, 0.25f, 0.75f)};
  model.Holds = {{}, Hold(20.0f, 45.0f, a, 1), Hold(45.0f, 70.5f, b, 2), Hold(70.5f, 95.0f, a, 1)};
  model.Holds[1].TransBeams = {{}, Transverse(1), Transverse(2)};
  model.Holds[1].LongBeams = {{}, Longitudinal(4.0f, 2.5f, 0.016f, 100)};
  model.Holds[2].TransBeams = {{}, Transverse(1)};
  model.Holds[3].LongBeams = {{}, Longitudinal(3.0f, 1.0f, 0.01f, 80), Longitudinal(7.0f, 1.0f, 0.02f, 50)};
  model.DatabaseSections = {{}, {"MIDSHIP A", "ID-MIDSHIP A", 1}, {"MIDSHIP B", "ID-MIDSHIP B", 2}};
  model.CtnNRow = 8;
  model.CtnNTier = 4;

  // Results at two stations per hold, the last of each marked.
  ::TorResults& r = model.TorResults;
  r.NX = 6;
  const float xs[] = {20.0f, 45.0f, 45.0f, 70.5f, 70.5f, 95.0f};
  for (int i = 1; i <= r.NX; ++i) {
    const auto s = static_cast<std::size_t>(i);
    r.Xout[s] = xs[i - 1];
    r.aXout[s] = static_cast<std::int16_t>(i % 2 == 0 ? 1 : 0);
    for (int kind = 1; kind <= ::TorResults::Kinds; ++kind)
      for (int c = 1; c <= ::TorResults::Cases; ++c)
        r.Values[static_cast<std::size_t>(kind)][s][static_cast<std::size_t>(c)] = float(kind * 1000 + i * 10 + c);
  }
  model.HasResults = SuiteTrue;

  // The section properties by section number, the hatch diagonals by hold.
  ::HvrGlobalOutput& out = model.HvrGlobalOutput;
  for (std::size_t s = 1; s <= 2; ++s) {
    const float f = float(s);
    out.Area[s] = 1.234567f * f;
    out.InertiaGy[s] = 10.5f * f;
    out.InertiaGz[s] = 20.25f * f;
    out.ProductOfInertia[s] = 0.125f * f;
    out.NeutralAxis[s] = 2.5f * f;
    out.YG[s] = 0.0f;
    out.TorsionY[s] = 0.0f;
    out.TorsionZ[s] = -1.5f * f;
    out.ShearY[s] = 0.0f;
    out.ShearZ[s] = -2.25f * f;
    out.SaintVenant[s] = 3.75f * f;
    out.Warping[s] = 125.5f * f;
  }
  for (std::size_t h = 1; h <= 3; ++h) {
    out.HatchLength[h] = 20.0f;
    out.Elongation1[h] = 0.001f * float(h);
    out.Elongation2[h] = 0.002f * float(h);
    out.Elongation3[h] = 0.003f * float(h);
  }
  return model;
}

// The analysis input the run built for that model, with what the analysis
// wrote into it.
inline Hvr32::TY_BeamModel ThreeHoldBeamModel()
{
  Hvr32::TY_BeamModel beam;
  beam.NHolds = 3;
  beam.NSect = 2;
  beam.Stations = {20.0f, 45.0f, 70.5f, 95.0f};
  beam.HoldSection = {1, 2, 1};
  beam.Holds.assign(3, Hvr32::TY_BeamHold{});
  for (std::size_t h = 0; h < 3; ++h) {
    Hvr32::TY_BeamHold& hold = beam.Holds[h];
    hold.DiagNode1 = 1;
    hold.DiagNode2 = 2;
    for (std::size_t c = 0; c < 3; ++c) {
      hold.AftCorner[c][0] = {0.001f * float(c + 1), 0.002f, 0.003f};
      hold.ForeCorner[c][0] = {-0.001f * float(c + 1), -0.002f, -0.003f};
    }
  }
  beam.Holds[0].NTrans = 2;
  beam.Holds[1].NTrans = 1;
  beam.Holds[0].TransGirders[0].Force1 = {100.0f, 200.0f, 300.0f};
  beam.Holds[0].TransGirders[1].Force1 = {-50.0f, -60.0f, -70.0f};
  beam.Holds[1].TransGirders[0].Force1 = {12.5f, 25.0f, 37.5f};
  return beam;
}

inline Daririv::ProgramState ThreeHoldState()
{
  Daririv::ProgramState state;
  state.DatabasePath = "/data/ships/vandrel_trader.ke2";
  state.ItemNumber = 3;
  state.Bsd.Ident[1] = "Vandrel Trader                ";
  state.Bsd.Ident[2] = "Vandrel Yards";
  state.Bsd.Ident[4] = "  Bulk carrier 82000 t        ";
  state.Bsd.Ident[5] = " 101  ";
  state.Bsd.Sd[1] = 180.0f; // length
  state.Bsd.Sd[2] = 30.0f;  // breadth
  state.Bsd.Sd[3] = 16.0f;  // depth
  state.Bsd.Sd[6] = 11.0f;  // draught
  state.Bsd.Sd[9] = 0.82f;  // block coefficient
  state.Model = ThreeHolds();
  state.BeamModel = ThreeHoldBeamModel();
  state.SectionsComputed = true;
  state.ResultsUnsaved = true;
  state.RunOutputValid = true;
  return state;
}

// The chapter flags with those chapters chosen.
inline std::vector<std::int16_t> Chosen(std::initializer_list<int> chapters)
{
  std::vector<std::int16_t> flags(TorPrint::ChapterCount, SuiteFalse);
  for (int chapter : chapters)
    flags[static_cast<std::size_t>(chapter)] = SuiteTrue;
  return flags;
}

} // namespace TorPrintFixture

// The report's tests: the recording printer of the print tests, the
// program's state on the three-hold model.
class TorPrintTest : public PrintTest
{
protected:
  TorPrintTest()
  {
    SuiteProgram::state().Title = "Daririv";
    myState = TorPrintFixture::ThreeHoldState();
  }

  // The texts of each page printed so far.
  std::vector<std::vector<std::string>> pages() const { return ReportPages::Recorded(myPrinter); }
  // Every text printed so far, in order.
  std::vector<std::string> texts() const
  {
    std::vector<std::string> all;
    for (const auto& page : pages())
      all.insert(all.end(), page.begin(), page.end());
    return all;
  }

  Daririv::ProgramState myState;
};
