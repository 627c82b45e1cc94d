/*
 * Fills one SectionRecord in memory, from the main data through panel 1, panel 2 and the two
 * compartments. SuiteList::append raises a list's count and hands back the new item, which is
 * filled in before the same list grows again. Lists are numbered from 1, which is why many of the
 * initialisers open with a zero or an empty element. Panels refer to each other by panel and node
 * number, so a change in the order of the appends must be followed in those numbers.
 */
#pragma once
// A small section that uses every block of a section item: two panels, one
// with a corrugated piece, strakes, three stiffener groups of 2, 0 and 3
// stiffeners (one with a bracket, two with fatigue details), a transverse
// stiffening, a special span, a deck load and two compartments, one with two
// filling levels. Its values are those a save writes exactly, and its
// current indices those a reading gives, so that a record read back from its
// item equals it.

#include "SectionRecord.h"

inline SectionRecord smallSection()
{
  SectionRecord s;
  // Must come first: it would wipe values set before it, and it gives the fields not named below
  // their cleared state.
  FIke2::ClearSection(s);
  SectionMainData& m = s.Main;
  // The degree sign takes a character outside ASCII through the save and the reading.
  m.Name = "Test section \u00B0 fr. 12";
  m.ID = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
  m.SectX = 108.5f;
  m.SdX = {0.0f, 20.0f, 19.5f, 32.26f};
  m.Mat = {0, 1, 2, 3};
  // Element 1 is the deck zone's depth and 2 the bottom zone's: with the depth of 20 m in SdX[1],
  // the zones end at 14 m and 4.5 m.
  m.Mext = {0.0f, 6.0f, 4.5f};
  m.UseCalcMoments = SuiteTrue;
  // The three rows differ, so rows exchanged in the saving or the reading would break the
  // equality.
  m.BS[1] = {0.0f, 1350000.0f, -120.5f, 2500.0f};
  m.BS[2] = {0.0f, 1180000.0f, 0.25f, -3.0f};
  m.BS[3] = {0.0f, 7.0f, -8.0f, 0.0f};
  m.BWav1 = 2480000.0f;
  m.BWav2 = 2600000.0f;
  m.FatSwbmUseRule = SuiteTrue;
  m.FatSwbmVal = {0.0f, 675000.0f, 1180000.0f, 826000.0f, 1180000.0f};
  m.FatSwbmOpt = {0, 2, 1, 2, 1};
  m.ToeAngle = {0.0f, 30.0f, 45.0f};
  m.OptFull = 5;
  m.OptGrind = 2;
  m.StateType = 2;
  m.StateIndex = 3;
  m.StoolVol = 380.0f;
  m.HopperBreadth = 5.5f;
  m.HopperHeight = 7.3f;
  m.SymFlag = 1;
  m.ShearStrength = {0.0f, -42000.0f, 1500.0f};

  PanelRecord& bottom = SuiteList::append(s.NPanels, s.Panels);
  bottom.Name = "Bottom";
  bottom.Bending = 100.0f;
  bottom.SpanS = 2.52f;
  bottom.SpanL = 3.0f;
  for (const float y : {0.0f, 5.46f, 14.13f}) {
    NodeRecord& n = SuiteList::append(bottom.Nnode, bottom.Nodes);
    n.y = y;
    n.Shape.Cur = bottom.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
    n.PCod = 2;
  }
  NodeRecord& corrugated = SuiteList::append(bottom.Nnode, bottom.Nodes);
  corrugated.y = 16.13f;
  corrugated.z = 2.0f;
  corrugated.Knuc = SuiteTrue;
  corrugated.Shape.Cur = NodeShape::Corrugation;
  corrugated.Shape.Corr = CorrugationRecord{0.5f, 0.25f, 0.75f, 1.5f, 0.125f, 4, std::vector<CorrugationPoint>(9)};
  // The widths add up to 5.46, 14.13 and 16.13 m, the y of nodes 2, 3 and 4.
  for (const float w : {5.46f, 8.67f, 2.0f}) {
    StrakeRecord& k = SuiteList::append(bottom.NStrake, bottom.Strakes);
    k.Wid = w;
    k.Th = 17.5f;
    k.Cot = 1;
  }
  bottom.Strakes[2].Material = 3;
  bottom.Strakes[3].HLoc = 0.5f;
  bottom.Strakes[3].HBr = 0.8f;
  // The empty group stands between two filled ones, so a reading that loses its place over it
  // would show in group 3.
  for (const std::int16_t count : {2, 0, 3}) {
    StiffGroupRecord& g = SuiteList::append(bottom.Nstigr, bottom.Groups);
    g.Ipan = 1;
    // The count serves as the node number: groups 1, 2 and 3 start at nodes 1, 2 and 3 of this
    // panel.
    g.Inod = bottom.Nstigr;
    g.Start = 0.84f;
    g.Cot = 1;
    g.Spac = 0.84f;
    g.Side = 1;
    g.Flange = -1;
    for (std::int16_t k = 0; k < count; ++k) {
      StiffenerRecord& t = SuiteList::append(g.Nstiff, g.Stiffeners);
      t.Scant = {4, 350.0f, 12.0f, 100.0f, 17.0f};
      t.Beff = -1;
      t.SpanR = -0.5f;
      t.TypeConn = 2;
    }
    g.CurStiff = 0;
  }
  // Taken once the groups are complete, since a further append could move the stiffener it refers
  // to.
  StiffenerRecord& bracketed = bottom.Groups[3].Stiffeners[2];
  bracketed.Bracket = 1;
  bracketed.BrLen = 0.6f;
  bracketed.BrScant = {1, 600.0f, 12.0f, 0.0f, 0.0f};
  bracketed.Mater = 2;
  FatigueDataRecord fatigue;
  fatigue.b = 0.25f;
  fatigue.CoTyp = 3;
  fatigue.OptFull = 1;
  fatigue.OptGrind = 2;
  fatigue.Km = 1.1f;
  fatigue.DeflFL = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  fatigue.DeflBa = {0.0f, 5.0f, 6.0f, 7.0f, 8.0f};
  fatigue.Watertight = SuiteTrue;
  fatigue.FatExtra = 0.75f;
  bottom.Groups[1].Stiffeners[2].Fatigue = fatigue;
  // The first stiffener already has its own copy, so the two fatigue records differ in this flag
  // alone.
  fatigue.Watertight = SuiteFalse;
  bottom.Groups[3].Stiffeners[1].Fatigue = fatigue;
  SpecialSpanRecord& span = SuiteList::append(bottom.NSpan, bottom.Spans);
  span.Ipan1 = 1;
  span.Inod1 = 1;
  span.Ipan2 = 1;
  span.Inod2 = 2;
  span.Igrp1 = 1;
  span.Istf2 = 2;
  span.SpanS = 1.68f;
  span.SpanL = 2.5f;
  // Set for the lists that have an item; this panel has no transverse stiffening and no deck load.
  bottom.CurGroup = bottom.CurStrake = bottom.CurSpan = 1;

  // This append may move the panels, so `bottom` must not be used from here on.
  PanelRecord& side = SuiteList::append(s.NPanels, s.Panels);
  side.Name = "Side shell (S)";
  side.Bending = 100.0f;
  for (const float z : {2.0f, 20.0f}) {
    NodeRecord& n = SuiteList::append(side.Nnode, side.Nodes);
    n.y = 16.13f;
    n.z = z;
    n.Shape.Cur = side.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
  }
  // Ties the side's lower end to node 4 of panel 1, the corrugated piece's end, which has the same
  // position: y 16.13, z 2.
  side.Nodes[1].Inter = 3;
  side.Nodes[1].Ipan = 1;
  side.Nodes[1].Inod = 4;
  StrakeRecord& sheer = SuiteList::append(side.NStrake, side.Strakes);
  // The shell runs from z 2 to z 20, so one strake of 18 m covers it.
  sheer.Wid = 18.0f;
  sheer.Th = 16.5f;
  sheer.Cot = 2;
  TransStiffRecord& frame = SuiteList::append(side.NTrans, side.Trans);
  frame.Ipan1 = 2;
  frame.Inod1 = 1;
  frame.Ipan2 = 2;
  frame.Inod2 = 2;
  frame.Spac = 0.84f;
  frame.Side = 2;
  frame.Mater = 1;
  frame.Scant[1] = {4, 420.0f, 12.0f, 150.0f, 18.0f};
  frame.Scant[2] = {1, 600.0f, 12.0f, 0.0f, 0.0f};
  frame.Scant[3] = {1, 500.0f, 12.0f, 0.0f, 0.0f};
  frame.BrackLen = {0.0f, 0.0f, 0.9f, 0.75f};
  frame.TypeConn = 1;
  DeckLoadRecord& load = SuiteList::append(side.NDeckL, side.DeckLoads);
  load.Ipan1 = 2;
  load.Inod1 = 1;
  load.Ipan2 = 2;
  load.Inod2 = 2;
  load.Type = DeckLoadRecord::WheelLoad;
  load.Load = 12.5f;
  load.Wheel = 4;
  load.LiftTruck = SuiteTrue;
  load.TyreDir = 2;
  load.TyrArea = 0.06f;
  load.nWhEpp = 2;
  load.AxleCase = 1;
  load.dAxle = 1.8f;
  load.WhConfig = 1;
  load.dWhGroup = 0.45f;
  side.CurStrake = side.CurTrans = side.CurDeckL = 1;
  s.CurPanel = 1;

  CompartmentRecord& hold = SuiteList::append(s.NComp, s.Compartments);
  hold.Name = "No.5 Cargo hold";
  // Each reference is a panel and a node, {1, 3} being node 3 of the bottom; the empty one fills
  // index 0.
  hold.Np = {NodeRef{}, NodeRef{1, 1}, NodeRef{1, 3}, NodeRef{2, 2}, NodeRef{2, 0}};
  hold.Type = 3;
  hold.MainDest = 4;
  hold.UseCalcYZ = SuiteTrue;
  // The values climb from 0.5 to 10 without repeating, so a shifted or dropped entry shows.
  for (int k = 1; k <= 20; ++k)
    hold.VcoG[k] = 0.5f * float(k);
  hold.VloaT = 4;
  for (int k = 1; k <= 10; ++k) {
    hold.Vload[k] = float(k);
    hold.Vload2[k] = float(2 * k);
  }
  hold.Levels = {FillingLevelRecord{}, FillingLevelRecord{10.5f, 27.72f, 21.6f}, FillingLevelRecord{15.0f, 27.72f, 19.8f}};
  hold.LoadFlag = {0, SuiteTrue, SuiteFalse, SuiteTrue};
  hold.LoadFlag5 = SuiteTrue;
  hold.LoadFlag6 = SuiteTrue;
  CompartmentRecord& tank = SuiteList::append(s.NComp, s.Compartments);
  // An empty name has to survive the item too, and this compartment is given no filling levels.
  tank.Name = "";
  tank.Np = {NodeRef{}, NodeRef{1, 2}, NodeRef{1, 3}};
  tank.Type = 1;
  tank.MainDest = 2;
  tank.UseCalcRoll = SuiteTrue;
  s.CurComp = 1;
  return s;
}
