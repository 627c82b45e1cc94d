#include "__filter_KESPWIN.h"

#include "KE2_Block.h"

#include <cstring>
#include <string>

namespace
{
// The byte-order mark that begins the file, or null: an editor that saved the
// database as Unicode text puts one before the header.
const char* byteOrderMark(const char* line)
{
  if (std::strncmp(line, "\xEF\xBB\xBF", 3) == 0)
    return "UTF-8";
  if (std::strncmp(line, "\xFF\xFE", 2) == 0 || std::strncmp(line, "\xFE\xFF", 2) == 0)
    return "UTF-16";
  return nullptr;
}
} // namespace

void __filter_KESPWIN::Load()
{
  KE2_Block::runFromStart(myOwner, ClassName, [this] { refuseByteOrderMark(); });
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
  });
}

void __filter_KESPWIN::Save()
{
  KE2_Block::refuseSave();
}

void __filter_KESPWIN::refuseByteOrderMark()
{
  // The texts of a database are Windows-1252: a Unicode file would give its
  // names wrongly, and the suite's own programs do not read it.
  const char* line = myOwner->readLine();
  if (line != nullptr) {
    if (const char* encoding = byteOrderMark(line))
      KE2_Block::fail("_e_invalidLineFormat", ClassName, "parseHeader",
                      (std::string(encoding) + " byte-order mark: the database must be saved as Windows-1252 text").c_str());
  }
  myOwner->unreadLine();
}

void __filter_KESPWIN::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ KESPWIN ------------------", false);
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
