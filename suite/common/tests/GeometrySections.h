/*
 * Builds small sections in memory, with no database file: emptySection gives a cleared record,
 * addPanel puts a panel on it, and addStrake and addGroup fill that panel. The add helpers return
 * a reference to the new item for further edits, and items are numbered from 1. The fixture resets
 * the shared main window around each test, so that messages() holds that test's lines.
 */
#pragma once
// Sections built panel by panel for the geometry tests, and the lines the
// computation adds to the message list.

#include "MCompute.h"
#include "MHyperShared.h"
#include "SectionRecord.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

inline PanelRecord& addPanel(SectionRecord& section, const std::string& name, std::initializer_list<std::pair<float, float>> points)
{
  PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
  panel.Name = name;
  SuiteList::resize(panel.Nnode, panel.Nodes, 0);
  for (const auto& [y, z] : points) {
    NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
    node.y = y;
    node.z = z;
    // The append has already raised the count, so 1 here means the first node.
    node.Shape.Cur = panel.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
  }
  // These counts start at 0 so that the first addStrake or addGroup makes item 1.
  SuiteList::resize(panel.NStrake, panel.Strakes, 0);
  SuiteList::resize(panel.Nstigr, panel.Groups, 0);
  SuiteList::resize(panel.NTrans, panel.Trans, 0);
  SuiteList::resize(panel.NSpan, panel.Spans, 0);
  SuiteList::resize(panel.NDeckL, panel.DeckLoads, 0);
  return panel;
}

inline StrakeRecord& addStrake(PanelRecord& panel, float width, std::int32_t kind = 4)
{
  // Strakes is a vector, so a reference kept from an earlier addStrake may not survive this
  // append.
  StrakeRecord& strake = SuiteList::append(panel.NStrake, panel.Strakes);
  strake.Wid = width;
  strake.Cot = kind;
  strake.Th = 12.0f;
  return strake;
}

// A group of `count` T bars 0.5 m from the start, 1 m apart, along S.
inline StiffGroupRecord& addGroup(PanelRecord& panel, std::int16_t count, float start = 0.5f, float spacing = 1.0f)
{
  StiffGroupRecord& group = SuiteList::append(panel.Nstigr, panel.Groups);
  group.Start = start;
  group.Spac = spacing;
  group.Cot = 4;
  group.Side = 1;
  group.Flange = 1;
  SuiteList::resize(group.Nstiff, group.Stiffeners, count);
  // Stiffeners run from 1 to count. With the default start and spacing, three bars stand at 0.5,
  // 1.5 and 2.5 m.
  for (std::int16_t k = 1; k <= count; ++k)
    group.Stiffeners[std::size_t(k)].Scant = {4, 300.0f, 10.0f, 100.0f, 15.0f};
  return group;
}

inline SectionRecord emptySection()
{
  SectionRecord section;
  FIke2::ClearSection(section);
  section.Main.Name = "Test section";
  section.DrawWidth = 30.0f;
  return section;
}

// Starts every test with an empty message list and scripted boxes.
class SectionGeometryTest : public ::testing::Test
{
protected:
  void SetUp() override { MHyperShared::ResetMainWindow(); }
  void TearDown() override { MHyperShared::ResetMainWindow(); }

  // The live list, not a copy: lines added later show through the reference.
  static const std::vector<std::string>& messages() { return MHyperShared::mainWindow().Messages; }
  std::vector<std::string> boxes() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : prompts.messages)
      texts.push_back(box.text);
    return texts;
  }

  WinPrompts::ScriptedPrompts prompts;
};
