#pragma once
// What the rule kernel's tests share: the example bulk carrier's basic ship
// data, a clean program state (merchant mode, prompts scripted) and small
// sections built point by point.

#include "BsdRecord.h"
#include "SectionRecord.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The basic ship data of examples/bulk_carrier.ke2, value for value.
inline BsdRecord exampleBulkCarrier()
{
  BsdRecord bsd;
  bsd.Version = "5";
  bsd.SdN = {0, 7, 1, 0, 0, 1, 20, 4, 1, 3, 0};
  bsd.MaterialIndexes = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
  const float sd[31] = {0.0f,    217.0f, 32.26f, 20.0f,  20.0f, 20.0f, 14.2f, 7.2f, 0.0f,      0.86f, 14.5f,
                        2.5f,    11.291f, 8.5f,  14.517f, 7.0f, 13.5492f, 9.6f, 0.0f, 28.0f,  200.0f,
                        0.0f,    0.0f,   0.0f,   206000.0f, 0.0f, 0.0f,   7.2f,  0.0f, 0.0f,   0.0f};
  for (std::size_t k = 1; k <= 30; ++k)
    bsd.Sd[k] = sd[k];
  const float yield[4] = {0.0f, 315.0f, 355.0f, 235.0f};
  for (std::size_t m = 1; m <= 3; ++m)
  {
    bsd.MatProps[m][1] = yield[m];
    bsd.MatProps[m][2] = 206000.0f;
  }
  bsd.MatIndexes = {0, 1, 2, 1};
  bsd.Swbm[1][1] = 1350000.0f;
  bsd.Swbm[2][1] = 1180000.0f;
  bsd.Vwbm = {0.0f, 2480000.0f, 2600000.0f};
  bsd.ServiceText = "Bulk carrier";
  bsd.SailingFactor = 0.85f;
  return bsd;
}

// Each test starts in merchant mode with its message boxes scripted.
class KernelTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "KespRule2000";
  }
  void TearDown() override { SuiteProgram::state() = {}; }

  static void setMilitary(bool on) { SuiteProgram::state().MilitaryMode = on; }

  WinPrompts::ScriptedPrompts myBoxes;
};

using KernelPoint = std::pair<float, float>; // y, z

// A panel through the points; node codes all `code`.
inline PanelRecord& addKernelPanel(SectionRecord& section, const std::vector<KernelPoint>& points, std::int32_t code = 0)
{
  if (section.Panels.empty())
    section.Panels.resize(1);
  PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
  for (const auto& [y, z] : points)
  {
    NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
    node.y = y;
    node.z = z;
    node.PCod = code;
  }
  return panel;
}

// A compartment whose contour runs along one panel through the points, in
// order, then back to the first; centre of gravity and height given.
inline CompartmentRecord& addKernelCompartment(SectionRecord& section, const std::vector<KernelPoint>& points, float yG, float zG, float height)
{
  addKernelPanel(section, points);
  const std::int16_t p = section.NPanels;
  if (section.Compartments.empty())
    section.Compartments.resize(1);
  CompartmentRecord& compartment = SuiteList::append(section.NComp, section.Compartments);
  compartment.Contour.assign(1, CompartmentStretch{});
  const auto n = static_cast<std::int16_t>(points.size());
  for (std::int16_t i = 1; i <= n; ++i)
    compartment.Contour.push_back({p, i, p, static_cast<std::int16_t>(i % n + 1), p});
  compartment.Contour.push_back({});
  compartment.VcoG[6] = yG;
  compartment.VcoG[7] = zG;
  compartment.VcoG[10] = height;
  return compartment;
}
