#include "__filter_KESPWIN.h"

#include "KE2_Block.h"

void __filter_KESPWIN::Load()
{
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
  });
}

void __filter_KESPWIN::Save()
{
  KE2_Block::refuseSave();
}

void __filter_KESPWIN::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ KESPWIN ", false);
}

void __filter_KESPWIN::parseBody()
{
  // The header comments (versions, user, date) are not interpreted.
  const char* line = nullptr;
  do
    line = myOwner->readLine();
  while (Filter_KE2::isComment(line));
  myOwner->unreadLine();
}
