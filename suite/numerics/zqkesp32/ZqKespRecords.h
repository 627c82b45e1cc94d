#pragma once
// The three records in which a section travels between a program and the old
// section database: the main section data, the section geometry and the
// compartments. Their layouts are fixed byte for byte (little-endian, the
// offsets asserted below), because the database stores whole runs of them
// and gives back what it does not store as it last held it.
//
// Every list is indexed from 0 here where the database numbers from 1:
// element k of a list is [k - 1]. A list of lists (`CompNode`, `CompVcoG`)
// is stored list after list: CompNode[k - 1][c - 1] is entry k of
// compartment c.

#include <array>
#include <cstddef>
#include <cstdint>

namespace ZqKesp32 {
constexpr int KespRecordPanels = 30;
constexpr int KespRecordNodes = 100;
constexpr int KespRecordPoints = 60;
constexpr int KespRecordCircles = 5;
constexpr int KespRecordCorrugations = 3;
constexpr int KespRecordZones = 60;      // transverse, special spans, materials
constexpr int KespRecordEfficiencies = 10;
constexpr int KespRecordDeckLoads = 20;
constexpr int KespRecordCompartments = 10;
constexpr int KespRecordCompartmentNodes = 15;
constexpr int KespPanelNameBytes = 26; // 25 characters and one byte not used

template <class T, std::size_t N> using KespList = std::array<T, N>;

// Main data of one section (112 bytes).
struct MainSecRecord
{
  std::array<char, 40> Name{};       // OEM text, zero-filled
  float SectX = 0.0f;                // abscissa of the section
  KespList<float, 3> SdX{};          // main values 1 to 3
  KespList<float, 2> SdXSpare{};     // main values 4 and 5, kept as they come
  KespList<std::int16_t, 3> Mat{};   // material numbers
  std::array<std::uint8_t, 2> Padding1{};
  KespList<float, 2> Mext{};
  KespList<float, 6> BS{};           // BS(1,1), BS(2,1), BS(3,1), BS(1,2), BS(2,2), BS(3,2)
  KespList<float, 2> BWav{};         // BWav1, BWav2
};

// Geometry of one section (14,880 bytes): panels, node entries, circles,
// corrugations, points, strakes, stiffener groups, scantlings and the zone
// lists. Node entries, strakes, groups, scantlings and zone elements are
// numbered across the section; panel p owns the run that its first-element
// and count lists give.
struct SectionGeometryRecord
{
  std::int16_t PanelCount = 0;
  std::array<std::uint8_t, 2> Padding1{};
  KespList<float, KespRecordPanels> PanelBending{};
  KespList<float, KespRecordPanels> PanelSpanS{};
  KespList<float, KespRecordPanels> PanelSpanL{};
  std::array<std::array<char, KespPanelNameBytes>, KespRecordPanels> PanelName{}; // OEM text

  // List 1: node entries.
  KespList<std::int16_t, KespRecordPanels> PanelFirstNode{};
  KespList<std::int16_t, KespRecordPanels> PanelNodeCount{};
  KespList<std::int16_t, KespRecordNodes> PlNo{}; // point number of the entry, 0 for none
  KespList<std::int16_t, KespRecordNodes> NodeKind{};
  KespList<std::int16_t, KespRecordNodes> NodeKnuckle{};
  KespList<std::int16_t, KespRecordNodes> NodePCod{};
  KespList<std::int16_t, KespRecordNodes> NodeSpare{}; // second column of the pair with NodePCod; left 0
  KespList<std::int16_t, KespRecordNodes> NodeCompA{};
  KespList<std::int16_t, KespRecordNodes> NodeCompB{};
  KespList<std::int16_t, KespRecordNodes> NodeShape{};
  KespList<float, KespRecordNodes> NodeY{}; // not stored
  KespList<float, KespRecordNodes> NodeZ{}; // not stored

  // Circles (the five-entry table) and corrugations (the three-entry table).
  std::int16_t CircleCount = 0; // not stored; rebuilt from the identifiers
  KespList<std::int16_t, KespRecordCircles> CircleKind{};
  KespList<float, KespRecordCircles> CircleR{};
  KespList<float, KespRecordCircles> CircleYT{};
  KespList<float, KespRecordCircles> CircleZT{};
  KespList<float, KespRecordCircles> CircleV1{};
  KespList<float, KespRecordCircles> CircleV2{};
  std::int16_t CorrCount = 0; // rebuilt from the identifiers
  KespList<std::int16_t, KespRecordCorrugations> CorrN{};
  KespList<float, KespRecordCorrugations> CorrX0{};
  KespList<float, KespRecordCorrugations> CorrH0{};
  KespList<float, KespRecordCorrugations> CorrX1{};
  KespList<float, KespRecordCorrugations> CorrX2{};
  KespList<float, KespRecordCorrugations> CorrH1{};
  std::array<std::uint8_t, 36> Spare1{}; // not stored

  // Points.
  KespList<std::int16_t, KespRecordPoints> PointKind{};
  KespList<float, KespRecordPoints> PointY{};
  KespList<float, KespRecordPoints> PointZ{};

  // List 2: strakes.
  KespList<std::int16_t, KespRecordPanels> PanelFirstStrake{};
  KespList<std::int16_t, KespRecordPanels> PanelStrakeCount{};
  KespList<std::int16_t, KespRecordNodes> StrakeCot{};
  KespList<float, KespRecordNodes> StrakeWid{};
  KespList<float, KespRecordNodes> StrakeTh{};
  KespList<float, KespRecordNodes> StrakeHLoc{};
  KespList<float, KespRecordNodes> StrakeHBr{};

  // List 3: stiffener groups.
  KespList<std::int16_t, KespRecordPanels> PanelFirstGroup{};
  KespList<std::int16_t, KespRecordPanels> PanelGroupCount{};
  KespList<std::int16_t, KespRecordNodes> GroupNode{};
  KespList<std::int16_t, KespRecordNodes> GroupNStiff{};
  KespList<std::int16_t, KespRecordNodes> GroupCot{};
  KespList<std::int16_t, KespRecordNodes> GroupDir{};
  KespList<std::int16_t, KespRecordNodes> GroupSide{};
  KespList<std::int16_t, KespRecordNodes> GroupFlange{};
  KespList<float, KespRecordNodes> GroupStart{};
  KespList<float, KespRecordNodes> GroupSpac{};

  // List 4: scantling groups.
  KespList<std::int16_t, KespRecordPanels> PanelFirstScant{};
  KespList<std::int16_t, KespRecordPanels> PanelScantCount{};
  KespList<std::int16_t, KespRecordNodes> ScantFrom{};
  KespList<std::int16_t, KespRecordNodes> ScantTo{};
  KespList<std::int16_t, KespRecordNodes> ScantType{};
  KespList<float, KespRecordNodes> ScantHweb{};
  KespList<float, KespRecordNodes> ScantTweb{};
  KespList<float, KespRecordNodes> ScantHflan{};
  KespList<float, KespRecordNodes> ScantTflan{};

  // List 5: transverse stiffenings.
  KespList<std::int16_t, KespRecordPanels> PanelFirstTrans{};
  KespList<std::int16_t, KespRecordPanels> PanelTransCount{};
  KespList<std::int16_t, KespRecordZones> TransNode1{};
  KespList<std::int16_t, KespRecordZones> TransStiff1{};
  KespList<std::int16_t, KespRecordZones> TransNode2{};
  KespList<std::int16_t, KespRecordZones> TransStiff2{};
  KespList<std::int16_t, KespRecordZones> TransProfile{};
  KespList<float, KespRecordZones> TransSpac{};
  KespList<float, KespRecordZones> TransBrLen1{};
  KespList<float, KespRecordZones> TransBrLen2{};

  // List 6: special spans.
  KespList<std::int16_t, KespRecordPanels> PanelFirstSpec{};
  KespList<std::int16_t, KespRecordPanels> PanelSpecCount{};
  KespList<std::int16_t, KespRecordZones> SpecNode1{};
  KespList<std::int16_t, KespRecordZones> SpecStiff1{};
  KespList<std::int16_t, KespRecordZones> SpecNode2{};
  KespList<std::int16_t, KespRecordZones> SpecStiff2{};
  KespList<float, KespRecordZones> SpecSpanS{};
  KespList<float, KespRecordZones> SpecSpanL{};

  // List 7: strake materials.
  KespList<std::int16_t, KespRecordPanels> PanelFirstStrakeMat{};
  KespList<std::int16_t, KespRecordPanels> PanelStrakeMatCount{};
  KespList<std::int16_t, KespRecordZones> StrakeMatFrom{};
  KespList<std::int16_t, KespRecordZones> StrakeMatTo{};
  KespList<std::int16_t, KespRecordZones> StrakeMat{};

  // List 8: stiffener materials.
  KespList<std::int16_t, KespRecordPanels> PanelFirstStiffMat{};
  KespList<std::int16_t, KespRecordPanels> PanelStiffMatCount{};
  KespList<std::int16_t, KespRecordZones> StiffMatFrom{};
  KespList<std::int16_t, KespRecordZones> StiffMatTo{};
  KespList<std::int16_t, KespRecordZones> StiffMat{};

  // List 9: stiffener efficiencies.
  KespList<std::int16_t, KespRecordPanels> PanelFirstEff{};
  KespList<std::int16_t, KespRecordPanels> PanelEffCount{};
  KespList<std::int16_t, KespRecordEfficiencies> EffNode1{};
  KespList<std::int16_t, KespRecordEfficiencies> EffStiff1{};
  KespList<std::int16_t, KespRecordEfficiencies> EffNode2{};
  KespList<std::int16_t, KespRecordEfficiencies> EffStiff2{};
  KespList<float, KespRecordEfficiencies> EffValue{};

  // List 10: deck loads.
  KespList<std::int16_t, KespRecordPanels> PanelFirstDeck{};
  KespList<std::int16_t, KespRecordPanels> PanelDeckCount{};
  KespList<std::int16_t, KespRecordDeckLoads> DeckNode1{};
  KespList<std::int16_t, KespRecordDeckLoads> DeckNode2{};
  KespList<std::int16_t, KespRecordDeckLoads> DeckType{};
  KespList<float, KespRecordDeckLoads> DeckLoad{};
};

// Compartments of one section (1,560 bytes); their count travels beside it.
struct CompLoadRecord
{
  // Contour point numbers: CompNode[k - 1][c - 1], the list ending at the
  // first 0.
  std::array<KespList<std::int16_t, KespRecordCompartments>, KespRecordCompartmentNodes> CompNode{};
  KespList<std::int16_t, KespRecordCompartments> CompType{}; // 1 tank ... 8 hopper well 2
  KespList<std::int16_t, KespRecordCompartments> CompCode2{}; // second code; written 0
  std::array<KespList<float, KespRecordCompartments>, 20> CompVcoG{}; // CompVcoG[k - 1][c - 1]
  KespList<std::int16_t, KespRecordCompartments> CompVloaT{};
  std::array<KespList<float, KespRecordCompartments>, 10> CompVload{}; // CompVload[k - 1][c - 1]
};

static_assert(sizeof(MainSecRecord) == 112);
static_assert(offsetof(MainSecRecord, SectX) == 40 && offsetof(MainSecRecord, Mat) == 64 &&
              offsetof(MainSecRecord, Mext) == 72 && offsetof(MainSecRecord, BS) == 80 && offsetof(MainSecRecord, BWav) == 104);
static_assert(sizeof(SectionGeometryRecord) == 14880);
static_assert(offsetof(SectionGeometryRecord, PanelName) == 364 && offsetof(SectionGeometryRecord, PanelFirstNode) == 1144 &&
              offsetof(SectionGeometryRecord, NodeY) == 2864 && offsetof(SectionGeometryRecord, CircleCount) == 3664 &&
              offsetof(SectionGeometryRecord, CorrCount) == 3776 && offsetof(SectionGeometryRecord, PointKind) == 3880 &&
              offsetof(SectionGeometryRecord, PanelFirstStrake) == 4480 &&
              offsetof(SectionGeometryRecord, PanelFirstGroup) == 6400 &&
              offsetof(SectionGeometryRecord, PanelFirstScant) == 8520 &&
              offsetof(SectionGeometryRecord, PanelFirstTrans) == 10840 &&
              offsetof(SectionGeometryRecord, PanelFirstSpec) == 12280 &&
              offsetof(SectionGeometryRecord, PanelFirstStrakeMat) == 13360 &&
              offsetof(SectionGeometryRecord, PanelFirstStiffMat) == 13840 &&
              offsetof(SectionGeometryRecord, PanelFirstEff) == 14320 &&
              offsetof(SectionGeometryRecord, PanelFirstDeck) == 14560 && offsetof(SectionGeometryRecord, DeckLoad) == 14800);
static_assert(sizeof(CompLoadRecord) == 1560);
static_assert(offsetof(CompLoadRecord, CompType) == 300 && offsetof(CompLoadRecord, CompVcoG) == 340 &&
              offsetof(CompLoadRecord, CompVloaT) == 1140 && offsetof(CompLoadRecord, CompVload) == 1160);
} // namespace ZqKesp32
