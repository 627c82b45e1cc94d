#include "__filter_COMPLINES.h"

#include "KE2_Block.h"

void __filter_COMPLINES::Load()
{
  KE2_Block::loadOptional(
      myOwner, ClassName, "COMPLINES header not found : The section won't have any compartment", [this] { return parseHeader(); },
      [this] { parseBody(); });
}

void __filter_COMPLINES::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_COMPLINES::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ COMPLINES ------------------", true);
}

void __filter_COMPLINES::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, false, [this](const char* line) { parseCompLines(line); });
}

void __filter_COMPLINES::parseCompLines(const char* line)
{
  KE2_Block::scan(ClassName, "parseCompLines", line, "%lu", {1}, {&myLines});
}
