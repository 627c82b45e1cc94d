/*
 * Turns each of the nine parts of a section into one or two blocks of typed arrays and back. A
 * bind function ties the arrays to the section memory and a shape function gives the descriptor
 * with their lengths; partWrite hands both to writeKespArrays, while the read side passes the
 * shape to takeKespArrays as the expected one. Arrays that the file packs differently from the
 * record are built apart and copied by hand. List lengths come from the panel runs, so
 * writeKespPart tests them before parts 2 to 7. Saving to disk is left to the caller.
 */
#include "ZqKespParts.h"

#include "ZqKespBlockArrays.h"
#include "ZqKespSections.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

namespace ZqKesp32 {
namespace {
using G = SectionGeometryRecord;
using PairList = KespList<std::int16_t, KespRecordPanels>;

// The pair table of each list: the first entry of each panel's run, and
// the run's length.
constexpr std::array<PairList G::*, 10> partFirsts = {
    &G::PanelFirstNode, &G::PanelFirstStrake,    &G::PanelFirstGroup,    &G::PanelFirstScant, &G::PanelFirstTrans,
    &G::PanelFirstSpec, &G::PanelFirstStrakeMat, &G::PanelFirstStiffMat, &G::PanelFirstEff,   &G::PanelFirstDeck};
// Must keep the list order of partFirsts: the same index k picks the first entry and the run
// length of one list, and k also sets the place of the pair in the stored table.
constexpr std::array<PairList G::*, 10> partRuns = {
    &G::PanelNodeCount, &G::PanelStrakeCount,    &G::PanelGroupCount,    &G::PanelScantCount, &G::PanelTransCount,
    &G::PanelSpecCount, &G::PanelStrakeMatCount, &G::PanelStiffMatCount, &G::PanelEffCount,   &G::PanelDeckCount};
// Entries each list holds in the record.
constexpr std::array<int, 9> partListLimits = {100, 100, 100, 100, 60, 60, 60, 60, 10};
constexpr int partPairRows = 10 * KespRecordPanels;
constexpr int partMaterialRows = 2 * KespRecordZones; // lists 7 and 8 share one matrix

// Copies the bits, not the number, so that a float comes back unchanged: 1.0f travels as
// 0x3F800000.
std::uint32_t partWord(float value)
{
  return std::bit_cast<std::uint32_t>(value);
}

float partReal(std::uint32_t word)
{
  return std::bit_cast<float>(word);
}

// The lower bound matters because counts arrive as signed numbers from the file or the caller,
// where a negative one would slip past a plain upper test.
bool partWithin(int count, int limit)
{
  return count >= 0 && count <= limit;
}

// With a null message only the error word is set, so the refusal leaves no text to show.
std::int16_t partRefuse(KespDatabase& db, const char* message)
{
  if (message != nullptr)
    db.messages.emplace_back(message);
  db.error = 1;
  return db.error;
}

// Section part 1: the main data.
KespBlockDescriptor partMainShape()
{
  // The positions are, in order: a 0, the lengths of V1 to V3, rows and columns of M1 and of M2,
  // the lengths of W1 to W3, rows and columns of N1 and of N2, and the bytes of text. Here that is
  // 2, 2 and 5 values, a 3 by 2 matrix and 3 halfwords.
  return kespDescriptor({0, 2, 2, 5, 3, 2, 0, 0, 3});
}

// Memory is const when partWrite calls and not when partRead does, so one binding serves both
// directions and reading puts the values straight into the record.
template <class Memory> void partBindMain(KespBlockArrays& a, Memory& m)
{
  auto& r = m.main;
  a.bind(KespV1, kespBytesOf(r.Mext), 2);
  a.bind(KespV2, kespBytesOf(r.BWav), 2);
  a.bind(KespV3, kespBytesOf(r, offsetof(MainSecRecord, SdX)), 5); // SdX and SdXSpare
  a.bind(KespM1, kespBytesOf(r.BS), 6, 3);
  a.bind(KespW1, kespBytesOf(r.Mat), 3);
}

// Section part 2: the panels and the pair tables of the ten lists.
KespBlockDescriptor partPanelShape(int panels, int nameBytes)
{
  return kespDescriptor({0, panels, 0, 0, panels, 2, 0, 0, 0, 0, 0, 10 * panels, 2, 0, 0, nameBytes});
}

template <class Memory> void partBindPanels(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.PanelBending), KespRecordPanels);
  // A matrix is bound with its total size and its column length. The two columns lie
  // KespRecordPanels apart in memory, starting at PanelSpanS, so the order of the record's members
  // matters here.
  a.bind(KespM1, kespBytesOf(g, offsetof(G, PanelSpanS)), 2 * KespRecordPanels, KespRecordPanels);
  // Built rather than bound, since the record keeps twenty separate lists where the block has one
  // table of two columns.
  a.build(KespN1, 2 * partPairRows, partPairRows);
}

// Section part 3: list 1, the 5-entry, 3-entry and 10-entry tables and the points.
KespBlockDescriptor partNodeShape(int t1, int ten)
{
  // The length of W1 is twice t1 because PlNo and NodeKind share it; the plain t1 after it is
  // where the reader takes the count from.
  return kespDescriptor({0, 5, ten, 0, 5, 2, 5, 2, 2 * t1, t1, t1, t1, 2, t1, 2, 0});
}

KespBlockDescriptor partPointShape(int corrugations)
{
  // The points, circle kinds and corrugation numbers have fixed lengths of 60, 5 and 3, so only
  // the corrugation rows of M2 vary and d[6] is the one count a reader has to check.
  return kespDescriptor({0, 0, 0, 0, 60, 2, corrugations, 5, 60, 5, 3, 10, 1});
}

template <class Memory> void partBindNodes(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.CircleR), 5);
  a.bind(KespV2, kespBytesOf(m.legacy.TenValues), 10);
  a.bind(KespM1, kespBytesOf(g, offsetof(G, CircleYT)), 10, 5);
  a.bind(KespM2, kespBytesOf(g, offsetof(G, CircleV1)), 10, 5);
  a.build(KespW1, 2 * KespRecordNodes); // PlNo and NodeKind, packed at t1
  a.bind(KespW2, kespBytesOf(g.NodeKnuckle), KespRecordNodes);
  a.bind(KespW3, kespBytesOf(g.NodeShape), KespRecordNodes);
  a.bind(KespN1, kespBytesOf(g, offsetof(G, NodePCod)), 2 * KespRecordNodes, KespRecordNodes);
  a.bind(KespN2, kespBytesOf(g, offsetof(G, NodeCompA)), 2 * KespRecordNodes, KespRecordNodes);
}

template <class Memory> void partBindPoints(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespM1, kespBytesOf(g, offsetof(G, PointY)), 2 * KespRecordPoints, KespRecordPoints);
  a.bind(KespM2, kespBytesOf(g, offsetof(G, CorrX0)), 5 * KespRecordCorrugations, KespRecordCorrugations);
  a.bind(KespW1, kespBytesOf(g.PointKind), KespRecordPoints);
  a.bind(KespW2, kespBytesOf(g.CircleKind), KespRecordCircles);
  a.bind(KespW3, kespBytesOf(g.CorrN), KespRecordCorrugations);
  a.bind(KespN1, kespBytesOf(m.legacy.TenIds), 10, 10);
}

// Section part 4: list 2.
KespBlockDescriptor partStrakeShape(int t2)
{
  return kespDescriptor({0, t2, t2, t2, t2, 2, 0, 0, t2, t2});
}

template <class Memory> void partBindStrakes(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.StrakeWid), KespRecordNodes);
  a.bind(KespV2, kespBytesOf(g.StrakeTh), KespRecordNodes);
  a.bind(KespV3, kespBytesOf(m.legacy.StrakeValues), KespRecordNodes);
  a.bind(KespM1, kespBytesOf(g, offsetof(G, StrakeHLoc)), 2 * KespRecordNodes, KespRecordNodes);
  a.bind(KespW1, kespBytesOf(g.StrakeCot), KespRecordNodes);
}

// Section part 5: list 3 with the stiffeners, then list 4.
KespBlockDescriptor partGroupShape(int t3, int stiffeners)
{
  return kespDescriptor({0, t3, t3, 10, stiffeners, 5, 0, 0, t3, t3, t3, t3, 3});
}

KespBlockDescriptor partScantShape(int t4)
{
  // V1 holds two lists of t4 values, so the reader takes t4 from d[2] and not from d[1].
  return kespDescriptor({0, 2 * t4, t4, t4, t4, 2, 0, 0, t4, 0, 0, t4, 2});
}

template <class Memory> void partBindGroups(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.GroupStart), KespRecordNodes);
  a.bind(KespV2, kespBytesOf(g.GroupSpac), KespRecordNodes);
  a.bind(KespV3, kespBytesOf(m.legacy.GroupValues), 10);
  a.bind(KespM1, kespBytesOf(m.legacy.StiffenerValues), 5 * KespStiffenerRows, KespStiffenerRows);
  a.bind(KespW1, kespBytesOf(g.GroupNode), KespRecordNodes);
  a.bind(KespW2, kespBytesOf(g.GroupNStiff), KespRecordNodes);
  a.bind(KespW3, kespBytesOf(g.GroupCot), KespRecordNodes);
  a.bind(KespN1, kespBytesOf(g, offsetof(G, GroupDir)), 3 * KespRecordNodes, KespRecordNodes);
}

template <class Memory> void partBindScants(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.build(KespV1, 2 * KespRecordNodes); // ScantHweb and ScantTweb, packed at t4
  a.bind(KespV2, kespBytesOf(g.ScantHflan), KespRecordNodes);
  a.bind(KespV3, kespBytesOf(g.ScantTflan), KespRecordNodes);
  a.bind(KespM1, kespBytesOf(m.legacy.ScantValues), 2 * KespRecordNodes, KespRecordNodes);
  a.bind(KespW1, kespBytesOf(g.ScantType), KespRecordNodes);
  a.bind(KespN1, kespBytesOf(g, offsetof(G, ScantFrom)), 2 * KespRecordNodes, KespRecordNodes);
}

// Section part 6: lists 5 and 6.
KespBlockDescriptor partZoneShape(int t5, int t6)
{
  // The matrices and the halfword tables run crosswise: M1 has the t6 rows of list 6 and M2 the t5
  // rows of list 5, while N1 belongs to list 5 and N2 to list 6. partBindZones has to follow the
  // same order.
  return kespDescriptor({0, t5, 0, 0, t6, 2, t5, 2, t5, 0, 0, t5, 4, t6, 4});
}

template <class Memory> void partBindZones(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.TransSpac), KespRecordZones);
  a.bind(KespM1, kespBytesOf(g, offsetof(G, SpecSpanS)), 2 * KespRecordZones, KespRecordZones);
  a.bind(KespM2, kespBytesOf(g, offsetof(G, TransBrLen1)), 2 * KespRecordZones, KespRecordZones);
  a.bind(KespW1, kespBytesOf(g.TransProfile), KespRecordZones);
  a.bind(KespN1, kespBytesOf(g, offsetof(G, TransNode1)), 4 * KespRecordZones, KespRecordZones);
  a.bind(KespN2, kespBytesOf(g, offsetof(G, SpecNode1)), 4 * KespRecordZones, KespRecordZones);
}

// Section part 7: lists 7, 8 and 9.
KespBlockDescriptor partMaterialShape(int t7, int t8, int t9)
{
  // t7 and t8 also stand apart as the lengths of W1 and W2, which lets the reader split the joint
  // matrix of t7 + t8 rows again.
  return kespDescriptor({0, t9, 0, 0, 0, 0, 0, 0, t7, t8, 0, t7 + t8, 2, t9, 4});
}

template <class Memory> void partBindMaterials(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.EffValue), KespRecordEfficiencies);
  a.bind(KespW1, kespBytesOf(g.StrakeMat), KespRecordZones);
  a.bind(KespW2, kespBytesOf(g.StiffMat), KespRecordZones);
  a.build(KespN1, 2 * partMaterialRows, partMaterialRows); // list 7 pairs, then list 8 pairs
  a.bind(KespN2, kespBytesOf(g, offsetof(G, EffNode1)), 4 * KespRecordEfficiencies, KespRecordEfficiencies);
}

// Section part 8: the compartments.
KespBlockDescriptor partCompartmentShape(int tc)
{
  return kespDescriptor({0, 0, 0, 0, tc, 20, tc, 10, tc, 0, 0, tc, 15, tc, 2});
}

template <class Memory> void partBindCompartments(KespBlockArrays& a, Memory& m)
{
  auto& c = m.compartments;
  a.bind(KespM1, kespBytesOf(c.CompVcoG), 20 * KespRecordCompartments, KespRecordCompartments);
  a.bind(KespM2, kespBytesOf(c.CompVload), 10 * KespRecordCompartments, KespRecordCompartments);
  a.bind(KespW1, kespBytesOf(c.CompVloaT), KespRecordCompartments);
  a.bind(KespN1, kespBytesOf(c.CompNode), KespRecordCompartmentNodes * KespRecordCompartments, KespRecordCompartments);
  a.bind(KespN2, kespBytesOf(c, offsetof(CompLoadRecord, CompType)), 2 * KespRecordCompartments, KespRecordCompartments);
}

// Section part 9: list 10, always whole.
KespBlockDescriptor partDeckShape()
{
  // The 20 rows do not depend on the panels' runs, which is why kespSectionCountsFit can leave
  // list 10 out.
  return kespDescriptor({0, 20, 0, 0, 0, 0, 0, 0, 20, 0, 0, 20, 2});
}

template <class Memory> void partBindDecks(KespBlockArrays& a, Memory& m)
{
  auto& g = m.geometry;
  a.bind(KespV1, kespBytesOf(g.DeckLoad), KespRecordDeckLoads);
  a.bind(KespW1, kespBytesOf(g.DeckType), KespRecordDeckLoads);
  a.bind(KespN1, kespBytesOf(g, offsetof(G, DeckNode1)), 2 * KespRecordDeckLoads, KespRecordDeckLoads);
}

// A part of one block, written as a new table without saving.
std::int16_t partWriteOne(KespDatabase& db, int table, KespBlockArrays& a)
{
  int position = 0;
  return writeKespArrays(db, table, KespTableMode::WriteLast, KespTableOperation::NewTable, position, a);
}

// A part of two blocks: the first opens the table, the second follows it.
std::int16_t partWriteTwo(KespDatabase& db, int table, KespBlockArrays& first, KespBlockArrays& second)
{
  // The same position variable goes through both calls, because the second block has to start
  // where the first one ended. If the first write fails, the second is not tried.
  int position = 0;
  if (writeKespArrays(db, table, KespTableMode::WriteMore, KespTableOperation::NewTable, position, first) != 0)
    return db.error;
  return writeKespArrays(db, table, KespTableMode::WriteLast, KespTableOperation::Continue, position, second);
}

std::int16_t partWrite(KespDatabase& db, const KespSectionMemory& m, int table, int part)
{
  const G& g = m.geometry;
  const KespSectionCounts n = kespSectionCounts(g);
  const auto& t = n.totals;
  KespBlockArrays a, b;
  switch (part) {
  case 1:
    partBindMain(a, m);
    a.descriptor = partMainShape();
    return partWriteOne(db, table, a);
  case 2: {
    partBindPanels(a, m);
    auto& pairs = a.halfwords(KespN1);
    std::vector<std::string> names;
    for (int i = 0; i < n.panels; ++i) {
      for (int k = 0; k < 10; ++k) {
        // Rows are packed by the actual panel count, list after list. With 4 panels, list 3 (k =
        // 2) and the second panel (i = 1) use row 2 * 4 + 1 = 9, with the first entry in column
        // one and the run length in column two.
        const int row = k * n.panels + i;
        pairs[row] = (g.*partFirsts[k])[i];
        pairs[row + partPairRows] = (g.*partRuns[k])[i];
      }
      names.push_back(kespFieldText(g.PanelName[i].data(), 25));
    }
    a.characters = packKespNames(names);
    a.descriptor = partPanelShape(n.panels, static_cast<int>(a.characters.size()));
    return partWriteOne(db, table, a);
  }
  case 3: {
    partBindNodes(a, m);
    auto& w1 = a.halfwords(KespW1);
    // NodeKind follows PlNo without a gap: for 3 nodes PlNo takes 0 to 2 and NodeKind 3 to 5. The
    // array has room for two full lists, but the descriptor covers only the first 2 * t1 places.
    std::copy_n(g.PlNo.begin(), t[0], w1.begin());
    std::copy_n(g.NodeKind.begin(), t[0], w1.begin() + t[0]);
    a.descriptor = partNodeShape(t[0], m.legacy.TenCount);
    partBindPoints(b, m);
    b.descriptor = partPointShape(g.CorrCount);
    return partWriteTwo(db, table, a, b);
  }
  case 4:
    partBindStrakes(a, m);
    a.build(KespW2, KespRecordNodes); // always written as 0
    a.descriptor = partStrakeShape(t[1]);
    return partWriteOne(db, table, a);
  case 5: {
    partBindGroups(a, m);
    a.descriptor = partGroupShape(t[2], n.stiffeners);
    partBindScants(b, m);
    auto& v1 = b.words(KespV1);
    // The same packing as for PlNo and NodeKind, but these are floats and V1 holds 32-bit words,
    // so each goes through partWord.
    std::transform(g.ScantHweb.begin(), g.ScantHweb.begin() + t[3], v1.begin(), partWord);
    std::transform(g.ScantTweb.begin(), g.ScantTweb.begin() + t[3], v1.begin() + t[3], partWord);
    b.descriptor = partScantShape(t[3]);
    return partWriteTwo(db, table, a, b);
  }
  case 6:
    partBindZones(a, m);
    a.descriptor = partZoneShape(t[4], t[5]);
    return partWriteOne(db, table, a);
  case 7: {
    partBindMaterials(a, m);
    auto& pairs = a.halfwords(KespN1);
    // With 2 entries in list 7 and 3 in list 8, list 7 takes rows 0 and 1 and list 8 rows 2 to 4;
    // the To values sit in the same rows, partMaterialRows further on.
    for (int i = 0; i < t[6]; ++i) {
      pairs[i] = g.StrakeMatFrom[i];
      pairs[i + partMaterialRows] = g.StrakeMatTo[i];
    }
    for (int i = 0; i < t[7]; ++i) {
      pairs[t[6] + i] = g.StiffMatFrom[i];
      pairs[t[6] + i + partMaterialRows] = g.StiffMatTo[i];
    }
    a.descriptor = partMaterialShape(t[6], t[7], t[8]);
    return partWriteOne(db, table, a);
  }
  case 8:
    partBindCompartments(a, m);
    a.descriptor = partCompartmentShape(m.compartmentCount);
    return partWriteOne(db, table, a);
  default:
    partBindDecks(a, m);
    a.descriptor = partDeckShape();
    return partWriteOne(db, table, a);
  }
}

// Reads a part of one block from the start of its table.
template <class Expect> std::int16_t partTakeOne(KespDatabase& db, int table, KespBlockArrays& a, Expect expect)
{
  int position = 0;
  // expect is given a block descriptor and answers with two things: whether its counts fit the
  // arrays, and the full shape those counts imply. So a reader names only the few free counts and
  // the rest of the shape follows from them.
  return takeKespArrays(db, table, KespTableOperation::NewTable, position, a, expect);
}

std::int16_t partReadPanels(KespDatabase& db, KespSectionMemory& m, int table)
{
  G& g = m.geometry;
  KespBlockArrays a;
  partBindPanels(a, m);
  const auto expect = [](const KespBlockDescriptor& d) {
    // d[15] is turned into an unsigned size below, so a negative one has to be refused here.
    return KespExpectedShape{partWithin(d[1], KespRecordPanels) && d[15] >= 0, partPanelShape(d[1], d[15])};
  };
  if (partTakeOne(db, table, a, expect) != 0)
    return db.error;
  const int panels = a.descriptor[1];
  const auto& pairs = a.halfwords(KespN1);
  for (int i = 0; i < panels; ++i)
    for (int k = 0; k < 10; ++k) {
      const int row = k * panels + i;
      (g.*partFirsts[k])[i] = pairs[row];
      (g.*partRuns[k])[i] = pairs[row + partPairRows];
    }
  const auto names = unpackKespNames(a.characters.substr(0, static_cast<std::size_t>(a.descriptor[15])), panels, KespPanelNameLength);
  for (int i = 0; i < panels; ++i)
    std::copy_n(names[i].begin(), KespPanelNameLength, g.PanelName[i].begin()); // the 26th byte is not touched
  g.PanelCount = static_cast<std::int16_t>(panels);
  return 0;
}

std::int16_t partReadNodes(KespDatabase& db, KespSectionMemory& m, int table)
{
  G& g = m.geometry;
  KespBlockArrays a, b;
  partBindNodes(a, m);
  partBindPoints(b, m);
  const auto nodes = [](const KespBlockDescriptor& d) {
    return KespExpectedShape{partWithin(d[9], KespRecordNodes) && partWithin(d[2], 10), partNodeShape(d[9], d[2])};
  };
  const auto points = [](const KespBlockDescriptor& d) {
    return KespExpectedShape{partWithin(d[6], KespRecordCorrugations), partPointShape(d[6])};
  };
  int position = 0;
  // The || keeps the order: the second block is taken only after the first succeeded, from the
  // position it left.
  if (takeKespArrays(db, table, KespTableOperation::NewTable, position, a, nodes) != 0 ||
      takeKespArrays(db, table, KespTableOperation::Continue, position, b, points) != 0)
    return db.error;
  // d[9] is the length of W2 and equals t1, while d[8] is twice that.
  const int t1 = a.descriptor[9];
  const auto& w1 = a.halfwords(KespW1);
  std::copy_n(w1.begin(), t1, g.PlNo.begin());
  std::copy_n(w1.begin() + t1, t1, g.NodeKind.begin());
  // These counts are not stored: they are the identifiers above 0.
  g.CircleCount = static_cast<std::int16_t>(countKespIdentifiers(g.CircleKind));
  g.CorrCount = static_cast<std::int16_t>(countKespIdentifiers(g.CorrN));
  m.legacy.TenCount = static_cast<std::int16_t>(countKespIdentifiers(m.legacy.TenIds));
  return 0;
}

std::int16_t partReadGroups(KespDatabase& db, KespSectionMemory& m, int table)
{
  G& g = m.geometry;
  KespBlockArrays a, b;
  partBindGroups(a, m);
  partBindScants(b, m);
  const auto groups = [](const KespBlockDescriptor& d) {
    return KespExpectedShape{partWithin(d[1], KespRecordNodes) && partWithin(d[4], KespStiffenerRows), partGroupShape(d[1], d[4])};
  };
  const auto scants = [](const KespBlockDescriptor& d) {
    return KespExpectedShape{partWithin(d[2], KespRecordNodes), partScantShape(d[2])};
  };
  int position = 0;
  if (takeKespArrays(db, table, KespTableOperation::NewTable, position, a, groups) != 0 ||
      takeKespArrays(db, table, KespTableOperation::Continue, position, b, scants) != 0)
    return db.error;
  const int t4 = b.descriptor[2];
  const auto& v1 = b.words(KespV1);
  std::transform(v1.begin(), v1.begin() + t4, g.ScantHweb.begin(), partReal);
  std::transform(v1.begin() + t4, v1.begin() + 2 * t4, g.ScantTweb.begin(), partReal);
  return 0;
}

std::int16_t partReadMaterials(KespDatabase& db, KespSectionMemory& m, int table)
{
  G& g = m.geometry;
  KespBlockArrays a;
  partBindMaterials(a, m);
  const auto expect = [](const KespBlockDescriptor& d) {
    // The three counts are tested one by one; once d[8] and d[9] each fit, their sum also fits the
    // partMaterialRows rows of the joint matrix.
    const bool fit = partWithin(d[8], KespRecordZones) && partWithin(d[9], KespRecordZones) && partWithin(d[1], KespRecordEfficiencies);
    return KespExpectedShape{fit, partMaterialShape(d[8], d[9], d[1])};
  };
  if (partTakeOne(db, table, a, expect) != 0)
    return db.error;
  const int t7 = a.descriptor[8], t8 = a.descriptor[9];
  const auto& pairs = a.halfwords(KespN1);
  for (int i = 0; i < t7; ++i) {
    g.StrakeMatFrom[i] = pairs[i];
    g.StrakeMatTo[i] = pairs[i + partMaterialRows];
  }
  for (int i = 0; i < t8; ++i) {
    g.StiffMatFrom[i] = pairs[t7 + i];
    g.StiffMatTo[i] = pairs[t7 + i + partMaterialRows];
  }
  return 0;
}

std::int16_t partRead(KespDatabase& db, KespSectionMemory& m, int table, int part)
{
  KespBlockArrays a;
  switch (part) {
  case 1:
    partBindMain(a, m);
    return partTakeOne(db, table, a, [](const KespBlockDescriptor&) { return KespExpectedShape{true, partMainShape()}; });
  case 2:
    return partReadPanels(db, m, table);
  case 3:
    return partReadNodes(db, m, table);
  case 4:
    partBindStrakes(a, m);
    // Bound here and not in partBindStrakes, because only reading uses it: StrakeHalfwords takes
    // what the file holds, while partWrite writes a built array in its place.
    a.bind(KespW2, kespBytesOf(m.legacy.StrakeHalfwords), KespRecordNodes);
    return partTakeOne(db, table, a, [](const KespBlockDescriptor& d) {
      return KespExpectedShape{partWithin(d[1], KespRecordNodes), partStrakeShape(d[1])};
    });
  case 5:
    return partReadGroups(db, m, table);
  case 6:
    partBindZones(a, m);
    return partTakeOne(db, table, a, [](const KespBlockDescriptor& d) {
      return KespExpectedShape{partWithin(d[1], KespRecordZones) && partWithin(d[4], KespRecordZones), partZoneShape(d[1], d[4])};
    });
  case 7:
    return partReadMaterials(db, m, table);
  case 8:
    partBindCompartments(a, m);
    if (partTakeOne(db, table, a, [](const KespBlockDescriptor& d) {
          return KespExpectedShape{partWithin(d[4], KespRecordCompartments), partCompartmentShape(d[4])};
        }) != 0)
      return db.error;
    // The count is known only from the descriptor and is set once the arrays are read, so a failed
    // read leaves the old count.
    m.compartmentCount = a.descriptor[4];
    return 0;
  default:
    partBindDecks(a, m);
    return partTakeOne(db, table, a, [](const KespBlockDescriptor&) { return KespExpectedShape{true, partDeckShape()}; });
  }
}

bool partAddressed(int section, int part)
{
  return section >= 1 && section <= KespMaxSections && part >= 1 && part <= KespSectionParts;
}
} // namespace

KespSectionCounts kespSectionCounts(const SectionGeometryRecord& g)
{
  KespSectionCounts n;
  n.panels = g.PanelCount;
  // List lengths are worked out from the run lengths of the panels in use, not taken from a stored
  // total.
  for (int k = 0; k < 10; ++k)
    n.totals[k] = totalKespListEntries(g.*partRuns[k], n.panels);
  n.stiffeners = totalKespStiffeners(n.panels, g.PanelFirstGroup, g.PanelGroupCount, g.GroupNStiff);
  return n;
}

bool kespSectionCountsFit(const KespSectionMemory& memory)
{
  const SectionGeometryRecord& g = memory.geometry;
  // Comes before the totals, because these are worked out over the panel lists up to PanelCount.
  if (!partWithin(g.PanelCount, KespRecordPanels))
    return false;
  const KespSectionCounts n = kespSectionCounts(g);
  for (std::size_t k = 0; k < partListLimits.size(); ++k)
    if (!partWithin(n.totals[k], partListLimits[k]))
      return false;
  return partWithin(n.stiffeners, KespStiffenerRows) && partWithin(g.CorrCount, KespRecordCorrugations) &&
         partWithin(memory.legacy.TenCount, 10);
}

std::int16_t writeKespPart(KespDatabase& db, const KespSectionMemory& memory, int section, int part, bool rewritePanels)
{
  if (!partAddressed(section, part))
    return partRefuse(db, nullptr);
  // Refusing here, before any table is written, leaves the database as it was apart from the error
  // word.
  if (part >= 2 && part <= 7 && !kespSectionCountsFit(memory))
    return partRefuse(db, nullptr);
  if (part == 8 && !partWithin(memory.compartmentCount, KespRecordCompartments))
    return partRefuse(db, nullptr);
  // The runs that point into lists 1 to 4 are stored in part 2, so a change to parts 3 to 5 can
  // leave them out of step. With rewritePanels set, part 2 is written first, and a failure there
  // stops the part itself.
  if (rewritePanels && part >= 3 && part <= 5 && partWrite(db, memory, kespPartTable(section, 2), 2) != 0)
    return db.error;
  return partWrite(db, memory, kespPartTable(section, part), part);
}

std::int16_t readKespPart(KespDatabase& db, KespSectionMemory& memory, int section, int part, bool& present)
{
  present = false;
  if (!partAddressed(section, part))
    return partRefuse(db, nullptr);
  const int table = kespPartTable(section, part);
  // A missing table returns the error word as it stands, which is 0 if nothing failed, so the
  // caller must look at present to tell an absent part from one that was read.
  if (selectKespTable(db, table) == 0)
    return db.error;
  // Set before reading: present says that the table exists, and the return value whether it could
  // be read.
  present = true;
  return partRead(db, memory, table, part);
}
} // namespace ZqKesp32
