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
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ DECK LOAD ", true);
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
  KE2_Limits::require(l.load, KE2_Limits::deckLoad, ClassName, "parseDeckLoads", "Load");
  myLoads.push_back(l);
}

double __filter_DECK_LOADS::sAtNode(const SM_Tech_Panel* panel, std::uint32_t panelId, std::uint32_t node) const
{
  if (panelId == 0)
    throw TextException("Unspecified node found in __filter_DECK_LOADS::sAtNode");
  const SM_Tech_Node* at = SM::findObj(SM_Tech_Panel(), panelId)->nthNode(node - 1);
  return panel->sAtPoint(at->tie().point());
}

void __filter_DECK_LOADS::createDeckLoads()
{
  for (const LoadLine& line : myLoads) {
    if (line.type != 1)
      continue;
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    KE2_Block::info(KE2_Block::format("Creating deck loads on panel %lu", static_cast<unsigned long>(line.panel)));
    const bool made = KE2_Block::succeeds([&] {
      const double s1 = sAtNode(panel, line.ipan1, line.inod1);
      const double s2 = sAtNode(panel, line.ipan2, line.inod2);
      panel->addDeckLoad(SM_Tech_DeckLoad(s1, s2, static_cast<SM_Tech::deckLoadType_e>(1), line.load * 10.0));
    });
    if (!made)
      KE2_Block::warning("An inconsistent definition of deck load has been detected -- Creation skipped");
  }
}
