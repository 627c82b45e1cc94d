#include "__filter_DECK_LOADS.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "TextException.h"

void __filter_DECK_LOADS::Load()
{
  KE2_Block::loadOptional(myOwner, ClassName, nullptr, [this] { return parseHeader(); },
                          [this] {
                            parseBody();
                            createDeckLoads();
                          });
}

void __filter_DECK_LOADS::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_DECK_LOADS::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ DECK LOAD ------------------", true);
}

void __filter_DECK_LOADS::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, true, [this](const char* line) { parseDeckLoads(line); });
}

void __filter_DECK_LOADS::parseDeckLoads(const char* line)
{
  LoadLine l;
  // The suite writes the wheel data after these seven: 16 values in all.
  KE2_Block::scan(ClassName, "parseDeckLoads", line, "%lu %lu %lu %lu %lu %d %lf", {7},
                  {&l.panel, &l.inod1, &l.ipan1, &l.inod2, &l.ipan2, &l.type, &l.load}, 16);
  KE2_Block::requirePanel(l.panel, ClassName, "parseDeckLoads");
  KE2_Limits::require(l.load, KE2_Limits::deckLoad, ClassName, "parseDeckLoads", "Load");
  myLoads.push_back(l);
}

std::optional<double> __filter_DECK_LOADS::findSAtNode(const SM_Tech_Panel* panel, std::uint32_t panelId, std::uint32_t node) const
{
  if (panelId == 0)
    return std::nullopt;
  const SM_Tech_Panel* owner = SM::lookUpObj(SM_Tech_Panel(), panelId);
  const SM_Tech_Node* at = owner ? owner->findNthNode(node - 1) : nullptr;
  if (at == nullptr)
    return std::nullopt;
  return panel->findSAtPoint(at->tie().point());
}

void __filter_DECK_LOADS::createDeckLoads()
{
  for (const LoadLine& line : myLoads) {
    if (line.type != 1)
      continue;
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    KE2_Block::info(KE2_Block::format("Creating deck loads on panel %lu", static_cast<unsigned long>(line.panel)));
    const std::optional<double> s1 = findSAtNode(panel, line.ipan1, line.inod1);
    const std::optional<double> s2 = findSAtNode(panel, line.ipan2, line.inod2);
    if (s1 && s2)
      panel->addDeckLoad(SM_Tech_DeckLoad(*s1, *s2, static_cast<SM_Tech::deckLoadType_e>(1), line.load * 10.0));
    else
      KE2_Block::warning("An inconsistent definition of deck load has been detected -- Creation skipped");
  }
}
