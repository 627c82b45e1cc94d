/*
 * Builds the records that tests write to a database and the records they expect to read back. Each
 * input record is first filled with a byte pattern, and the fields that need a meaning are then
 * set over it, so the pattern has to come first. The expected records start from the same builders
 * and clear or rewrite whatever does not survive storage. A change to an input therefore reaches
 * the expected side by itself, but a changed list length has to be matched in Totals. Records are
 * compared as raw bytes, padding included.
 */
#pragma once
// Section records filled as a program would fill them, for the tests of the
// operations: every stored field holds a value of its own, and the entries
// beyond each list's total hold values that must not be stored.

#include "ZqKespRecords.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace KespSample {
using namespace ZqKesp32;

// Every byte of a record set from a running counter (never 0, never 255).
template <class R> void scribble(R& record, unsigned seed)
{
  // Writes straight over the object's bytes, so R must be a plain, trivially copyable record. With
  // seed 3 the first bytes are 4, 11 and 18, and byte 36 wraps round to 3. As 7 and 253 share no
  // factor, the pattern repeats only after 253 bytes, so values that land a few bytes off are
  // noticed.
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  for (std::size_t i = 0; i < sizeof(R); ++i)
    bytes[i] = static_cast<unsigned char>(1 + (seed + i * 7) % 253);
}

// Zeroes the entries from index count onwards and leaves the earlier ones as they are. A count
// equal to the array's size changes nothing.
template <class A> void keepFirst(A& array, int count)
{
  for (std::size_t i = static_cast<std::size_t>(count); i < array.size(); ++i)
    array[i] = {};
}

// The length is not checked: name may have at most 40 characters, and one of exactly 40 leaves no
// zero byte after it.
inline void setName(std::array<char, 40>& field, const std::string& name)
{
  field.fill('\0');
  std::memcpy(field.data(), name.data(), name.size());
}

inline MainSecRecord mainRecord(const std::string& name, float x)
{
  MainSecRecord r;
  scribble(r, 11);
  setName(r.Name, name);
  r.SectX = x;
  // Cleared after the pattern, so these bytes compare as zeros.
  r.Padding1 = {};
  return r;
}

// Three panels; list totals 12, 5, 4, 4, 2, 2, 2, 3, 1 and 2; ten stiffeners.
inline constexpr int Totals[10] = {12, 5, 4, 4, 2, 2, 2, 3, 1, 2};

inline SectionGeometryRecord geometryRecord()
{
  SectionGeometryRecord g;
  scribble(g, 3);
  g.PanelCount = 3;
  using PairList = KespList<std::int16_t, KespRecordPanels>;
  // Row k means the same list in firsts, runs, panelRuns and Totals, so the four must keep one
  // order.
  PairList SectionGeometryRecord::*const firsts[10] = {
      &SectionGeometryRecord::PanelFirstNode,      &SectionGeometryRecord::PanelFirstStrake,   &SectionGeometryRecord::PanelFirstGroup,
      &SectionGeometryRecord::PanelFirstScant,     &SectionGeometryRecord::PanelFirstTrans,    &SectionGeometryRecord::PanelFirstSpec,
      &SectionGeometryRecord::PanelFirstStrakeMat, &SectionGeometryRecord::PanelFirstStiffMat, &SectionGeometryRecord::PanelFirstEff,
      &SectionGeometryRecord::PanelFirstDeck};
  PairList SectionGeometryRecord::*const runs[10] = {
      &SectionGeometryRecord::PanelNodeCount,      &SectionGeometryRecord::PanelStrakeCount,   &SectionGeometryRecord::PanelGroupCount,
      &SectionGeometryRecord::PanelScantCount,     &SectionGeometryRecord::PanelTransCount,    &SectionGeometryRecord::PanelSpecCount,
      &SectionGeometryRecord::PanelStrakeMatCount, &SectionGeometryRecord::PanelStiffMatCount, &SectionGeometryRecord::PanelEffCount,
      &SectionGeometryRecord::PanelDeckCount};
  // Each row adds up to its entry in Totals: 4 + 3 + 5 = 12 nodes, 2 + 2 + 1 = 5 strakes, and so
  // on.
  const std::int16_t panelRuns[10][3] = {{4, 3, 5}, {2, 2, 1}, {2, 1, 1}, {1, 2, 1}, {1, 1, 0},
                                         {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 0, 2}};
  for (int k = 0; k < 10; ++k) {
    // Start positions are 1-based and run on from panel to panel: counts 4, 3, 5 give 1, 5, 8. A
    // panel with no entries gets the start of the next one: counts 0, 1, 1 give 1, 1, 2.
    std::int16_t first = 1;
    for (int i = 0; i < 3; ++i) {
      (g.*firsts[k])[i] = first;
      (g.*runs[k])[i] = panelRuns[k][i];
      first = static_cast<std::int16_t>(first + panelRuns[k][i]);
    }
  }
  g.GroupNStiff = {};
  g.GroupNStiff[0] = 3;
  g.GroupNStiff[1] = 2;
  g.GroupNStiff[2] = 4;
  g.GroupNStiff[3] = 1;
  // Three entries are not zero, which is where the CircleCount of 3 in storedGeometry() comes
  // from; here CircleCount keeps its pattern value.
  g.CircleKind = {0, 4, 0, 2, 9};
  g.CorrCount = 2;
  g.CorrN = {5, 6, 0};
  // The names cover a short one, one that fills all 25 characters, and an empty one. The long one
  // runs right up to the 'z' at index 25 with no zero byte between.
  const char* names[3] = {"Bottom", "ABCDEFGHIJKLMNOPQRSTUVWXY", ""};
  for (int i = 0; i < 30; ++i) {
    g.PanelName[i].fill('\0');
    g.PanelName[i][25] = 'z'; // the byte after the name, never stored
  }
  // Copied without the terminating zero, which would overwrite the 'z' behind the 25-character
  // name.
  for (int i = 0; i < 3; ++i)
    std::memcpy(g.PanelName[i].data(), names[i], std::strlen(names[i]));
  // Every point gets its own pair, for example point index 59 gives 59 and 29.5. storedGeometry()
  // does not trim these, so all 60 are expected back.
  for (int p = 0; p < 60; ++p) {
    g.PointY[p] = static_cast<float>(p);
    g.PointZ[p] = static_cast<float>(p) * 0.5f;
  }
  return g;
}

// What a library that holds nothing gives back for geometryRecord(): the
// stored fields, zero elsewhere, the counts rebuilt.
inline SectionGeometryRecord storedGeometry()
{
  // Fields that are not touched below, such as PanelCount and the points, are expected back
  // exactly as they went in.
  SectionGeometryRecord g = geometryRecord();
  g.Padding1 = {};
  keepFirst(g.PanelBending, 3);
  keepFirst(g.PanelSpanS, 3);
  keepFirst(g.PanelSpanL, 3);
  for (int i = 0; i < 30; ++i) {
    // The three panels' names come back padded with blanks: "Bottom" is followed by 19 of them,
    // and the empty name becomes 25. The other 27 names are all zero bytes.
    g.PanelName[i].fill(i < 3 ? ' ' : '\0');
    g.PanelName[i][25] = '\0';
  }
  std::memcpy(g.PanelName[0].data(), "Bottom", 6);
  std::memcpy(g.PanelName[1].data(), "ABCDEFGHIJKLMNOPQRSTUVWXY", 25);
  for (auto list : {&SectionGeometryRecord::PanelFirstNode,      &SectionGeometryRecord::PanelNodeCount,
                    &SectionGeometryRecord::PanelFirstStrake,    &SectionGeometryRecord::PanelStrakeCount,
                    &SectionGeometryRecord::PanelFirstGroup,     &SectionGeometryRecord::PanelGroupCount,
                    &SectionGeometryRecord::PanelFirstScant,     &SectionGeometryRecord::PanelScantCount,
                    &SectionGeometryRecord::PanelFirstTrans,     &SectionGeometryRecord::PanelTransCount,
                    &SectionGeometryRecord::PanelFirstSpec,      &SectionGeometryRecord::PanelSpecCount,
                    &SectionGeometryRecord::PanelFirstStrakeMat, &SectionGeometryRecord::PanelStrakeMatCount,
                    &SectionGeometryRecord::PanelFirstStiffMat,  &SectionGeometryRecord::PanelStiffMatCount,
                    &SectionGeometryRecord::PanelFirstEff,       &SectionGeometryRecord::PanelEffCount,
                    &SectionGeometryRecord::PanelFirstDeck,      &SectionGeometryRecord::PanelDeckCount})
    keepFirst(g.*list, 3);
  // A braced list must hold pointers of one type, so fields with the same total but another array
  // type need a loop or call of their own.
  for (auto list : {&g.PlNo, &g.NodeKind, &g.NodeKnuckle, &g.NodePCod, &g.NodeSpare, &g.NodeCompA, &g.NodeCompB, &g.NodeShape})
    keepFirst(*list, Totals[0]);
  // Cleared completely, including the 12 entries in use, although the input has pattern values
  // there.
  g.NodeY = {};
  g.NodeZ = {};
  g.CircleCount = 3;
  // The limit 2 is CorrCount. CorrN needs no trimming, as its third entry is already zero in the
  // input.
  keepFirst(g.CorrX0, 2);
  keepFirst(g.CorrH0, 2);
  keepFirst(g.CorrX1, 2);
  keepFirst(g.CorrX2, 2);
  keepFirst(g.CorrH1, 2);
  g.Spare1 = {};
  keepFirst(g.StrakeCot, Totals[1]);
  for (auto list : {&g.StrakeWid, &g.StrakeTh, &g.StrakeHLoc, &g.StrakeHBr})
    keepFirst(*list, Totals[1]);
  for (auto list : {&g.GroupNode, &g.GroupNStiff, &g.GroupCot, &g.GroupDir, &g.GroupSide, &g.GroupFlange})
    keepFirst(*list, Totals[2]);
  keepFirst(g.GroupStart, Totals[2]);
  keepFirst(g.GroupSpac, Totals[2]);
  for (auto list : {&g.ScantFrom, &g.ScantTo, &g.ScantType})
    keepFirst(*list, Totals[3]);
  for (auto list : {&g.ScantHweb, &g.ScantTweb, &g.ScantHflan, &g.ScantTflan})
    keepFirst(*list, Totals[3]);
  for (auto list : {&g.TransNode1, &g.TransStiff1, &g.TransNode2, &g.TransStiff2, &g.TransProfile})
    keepFirst(*list, Totals[4]);
  for (auto list : {&g.TransSpac, &g.TransBrLen1, &g.TransBrLen2})
    keepFirst(*list, Totals[4]);
  for (auto list : {&g.SpecNode1, &g.SpecStiff1, &g.SpecNode2, &g.SpecStiff2})
    keepFirst(*list, Totals[5]);
  keepFirst(g.SpecSpanS, Totals[5]);
  keepFirst(g.SpecSpanL, Totals[5]);
  for (auto list : {&g.StrakeMatFrom, &g.StrakeMatTo, &g.StrakeMat})
    keepFirst(*list, Totals[6]);
  for (auto list : {&g.StiffMatFrom, &g.StiffMatTo, &g.StiffMat})
    keepFirst(*list, Totals[7]);
  for (auto list : {&g.EffNode1, &g.EffStiff1, &g.EffNode2, &g.EffStiff2})
    keepFirst(*list, Totals[8]);
  keepFirst(g.EffValue, Totals[8]);
  return g;
}

// Holds no count of its own: the number of compartments is passed to the export separately, so one
// record serves for different counts.
inline CompLoadRecord compartmentRecord()
{
  CompLoadRecord c;
  scribble(c, 5);
  return c;
}

// The stored part of compartmentRecord() for `count` compartments.
inline CompLoadRecord storedCompartments(int count)
{
  CompLoadRecord c = compartmentRecord();
  // The compartment is the inner index here, so every column is kept and each is cut to its first
  // count entries.
  for (auto& column : c.CompNode)
    keepFirst(column, count);
  keepFirst(c.CompType, count);
  keepFirst(c.CompCode2, count);
  for (auto& column : c.CompVcoG)
    keepFirst(column, count);
  keepFirst(c.CompVloaT, count);
  for (auto& column : c.CompVload)
    keepFirst(column, count);
  return c;
}

// The first byte at which two records differ, -1 when none.
template <class R> long firstDifference(const R& a, const R& b)
{
  // Comparing bytes lets pattern floats that happen to be NaN count as equal, which == would not.
  // The offset returned points to the field that differs.
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t i = 0; i < sizeof(R); ++i)
    if (x[i] != y[i])
      return static_cast<long>(i);
  return -1;
}
} // namespace KespSample
