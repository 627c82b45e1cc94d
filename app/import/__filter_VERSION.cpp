#include "__filter_VERSION.h"

#include "KE2_Block.h"

__filter_VERSION::__filter_VERSION(Filter_KE2* owner) : lineHandlers(2, nullptr), myOwner(owner)
{
  lineHandlers[1] = &__filter_VERSION::parseVersionNumber;
}

void __filter_VERSION::Load()
{
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
  });
}

void __filter_VERSION::Save()
{
  KE2_Block::refuseSave();
}

void __filter_VERSION::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ VERSION ------------------", false);
}

void __filter_VERSION::parseBody()
{
  KE2_Block::parseTableBody(*myOwner, *this, ClassName, 2);
}

void __filter_VERSION::parseVersionNumber(const char* line)
{
  KE2_Block::scan(ClassName, "parseVersionNumber", line, "%lf", {1}, {&myVersion});
}
