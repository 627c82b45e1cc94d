/*
 * Translates between the ways a sketch view is named: its numeric id, its display name and the
 * object name of the menu entry that shows it. One constant table is indexed by id, the other is
 * searched row by row, and the two functions read them without keeping any state. An unknown input
 * gives null or -1, which the caller has to test for.
 */
#include "KVB_ViewType.h"

#include <cstring>

namespace {
// The position of a string is its view id, so a name must stand exactly where its id demands. With
// fewer strings than KVB_View_Count the last slots would be null; with more the array would not
// compile.
const char* const viewNames[KVB_View_Count] = {
    "Nodes",
    "Panels",
    "Strakes",
    "Compartments",
    "Longitudinal Stiffeners",
    "Transverse Stiffeners",
    "Epp(s)",
    "Pressures",
    "Checks Wall PosCode",
    "Checks Strake GrossThick",
    "Checks LongStiff Scantling",
    "Checks LongStiff BracketLength",
    "Checks LongStiff BracketScantling",
    "Checks LongStiff FatigueDt",
    "Checks TransvStiff Scantling",
    "Checks TransvStiff BracketLength",
    "Checks TransvStiff BracketScantl",
    "Checks Compartment Boundaries",
    "Checks StrakeLongStiff Material",
    "Checks StrakeLongStiff BendingEfficiency",
    "Checks EppLongStiff Span",
    "Checks EppLongStiff SpanReduced",
    "Results Strake tNetLocYield",
    "Results Strake tNetMin",
    "Results Strake sigmaNetBuck",
    "Results Strake tauNetBuck",
    "Results Strake combinedNetBuck",
    "Results Strake enevelopeNet",
    "Results LongStiff wNetLocYield",
    "Results LongStiff AShNetLocYield",
    "Results LongStiff tNetMin",
    "Results LongStiff bendNetBuck",
    "Results LongStiff torsNetBuck",
    "Results LongStiff envelopeNet",
    "Results LongStiff Fatigue",
    "Results TransvStiff wNetLocYield",
    "Results TransvStiff AShNetLocYield",
    "Results TransvStiff tNetMin",
    "Results TransvStiff bendNetBuck",
    "Results TransvStiff envelopeNet",
    "Results StrakeLongStiff Corrosion",
    "Results StrakeLongStiff HGStregth Sigma",
    "Results StrakeLongStiff HGStregth Tau",
    "Results StrakeLongStiff HGStregth Worst",
    "Results LongStiffNodesWeld OmegaN",
    "Results Ultimate Strength Zones",
    "Results Ultimate Strength Long Stiff",
};

struct MenuView
{
  const char* entry;
  int view;
};
// Rows may stand in any order, since each carries its id. Id 17 has no row because TabSys_Tracelet
// ties that view to m_dagCompartmBoundaries in its own table.
const MenuView menuViews[] = {
    {"m_acPositionCodes", 8},
    {"m_acThickness", 9},
    {"m_acLongStiffenerScantl", 10},
    {"m_acBracketLength", 11},
    {"m_acBracketScantl", 12},
    {"m_acFatDetailType", 13},
    {"m_acTransvStiffenerScantl", 14},
    {"m_acTransvBracketLength", 15},
    {"m_acTransvBracketScantl", 16},
    {"m_acMaterial", 18},
    {"m_acBendEfficiency", 19},
    {"m_acSpan", 20},
    {"m_acReducedSpan", 21},
    {"m_acYield", 22},
    {"m_acMinThick", 23},
    {"m_acBuckNormalStress", 24},
    {"m_acBuckShearStress", 25},
    {"m_acBuckCombStress", 26},
    {"m_acStrakeRatioEnvelope", 27},
    {"m_acYieldModulus", 28},
    {"m_acYieldShearStress", 29},
    {"m_acMinWebThick", 30},
    {"m_acBuckBend", 31},
    {"m_acBuckTors", 32},
    {"m_acLongStiffRatioEnvelope", 33},
    {"m_acFatigue", 34},
    {"m_acTransvYieldModulus", 35},
    {"m_acTransvYieldShearStress", 36},
    {"m_acTransvMinWebThick", 37},
    {"m_acTransvBuckBend", 38},
    {"m_acTransvStiffRatioEnvelope", 39},
    {"m_acCorrosionThickCheck", 40},
    {"m_acSigmaRatio", 41},
    {"m_acTauRatio", 42},
    {"m_acWorstRatio", 43},
    {"m_acOmega", 44},
    {"m_acUltZones", 45},
    {"m_acUltLongStiffGraphs", 46},
};
} // namespace

// The range is tested before indexing: 8 gives "Checks Wall PosCode", while -1 and 47 give null.
const char* KVB_ViewName(int viewId)
{
  return viewId >= 0 && viewId < KVB_View_Count ? viewNames[viewId] : nullptr;
}

int KVB_ViewOfMenuEntry(const char* entryName)
{
  if (entryName == nullptr)
    return -1;
  // The match is exact and case-sensitive: "m_acMaterial" gives 18.
  for (const MenuView& menuView : menuViews)
    if (std::strcmp(menuView.entry, entryName) == 0)
      return menuView.view;
  return -1;
}
