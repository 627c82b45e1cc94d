#include "__filter_PANELS.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "KE2_Text.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"

#include <cmath>
#include <cstring>

namespace
{
const std::size_t nameField = 40;
}

void __filter_PANELS::Load()
{
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
    createPanels();
  });
}

void __filter_PANELS::Save()
{
  KE2_Block::refuseSave();
}

void __filter_PANELS::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ PANELS ------------------", false);
}

void __filter_PANELS::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, false, [this](const char* line) { parsePanel(line); });
}

void __filter_PANELS::parsePanel(const char* line)
{
  const std::size_t length = std::strlen(line);
  if (length <= nameField)
    KE2_Block::fail("_e_invalidLineFormat", ClassName, "parsePanel");
  PanelLine panel;
  panel.name = KE2_Text::fromWindows1252(line, nameField);
  double bending = 0.0;
  std::uint32_t counts[6] = {};
  KE2_Block::scan(ClassName, "parsePanel", line + nameField, "%lf %lf %lf %lu %lu %lu %lu %lu %lu %lu", {10},
                  {&bending, &panel.transvSpacing, &panel.spanL, &counts[0], &counts[1], &panel.number, &counts[2], &counts[3],
                   &counts[4], &counts[5]});
  KE2_Limits::require(panel.transvSpacing, KE2_Limits::span, ClassName, "parsePanel", "SpanS");
  // Id 0 would be replaced by a generated id that no later line names.
  if (panel.number == 0)
    KE2_Block::fail("_e_invalidField", ClassName, "parsePanel", "panel number");
  // An efficiency is a whole percentage: a negative one is no efficiency.
  const double whole = std::trunc(bending);
  if (whole < 0.0 || whole > 4294967295.0)
    KE2_Block::fail("_e_invalidField", ClassName, "parsePanel", "bending efficiency");
  panel.bendEfficiency = static_cast<std::uint32_t>(whole);
  myPanels.push_back(panel);
}

void __filter_PANELS::createPanels()
{
  SM_Tech_Section& section = KE2_Block::firstSection(ClassName, "createPanels");
  KE2_Block::info("Creating panels...");
  for (const PanelLine& line : myPanels) {
    SM_Tech_Panel* panel = SM::createObj(SM_Tech_Panel(), line.number);
    panel->setName(line.name.c_str());
    panel->myDefaultTransvSpacing = line.transvSpacing;
    panel->myDefaultBendEfficiency = static_cast<double>(line.bendEfficiency);
    panel->myDefaultShearEfficiency = static_cast<double>(line.shearEfficiency);
    section.addPanel(panel);
  }
}
