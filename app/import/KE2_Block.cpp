#include "KE2_Block.h"

#include "ItemLocator.h"
#include "KE2_LineFailure.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Tie.h"
#include "TextException.h"
#include "__filter_BSD.h"

#include <algorithm>

#include <cstring>

std::string KE2_Block::text(const char* kind, const char* reader, const char* operation, const char* detail)
{
  std::string result = std::string(kind) + " in " + where(reader, operation);
  if (detail != nullptr)
    result += std::string(" (") + detail + ")";
  return result;
}

void KE2_Block::fail(const char* kind, const char* reader, const char* operation, const char* detail)
{
  throw TextException(text(kind, reader, operation, detail));
}

std::string KE2_Block::where(const char* reader, const char* operation)
{
  return std::string(reader) + "::" + operation;
}

void KE2_Block::info(const std::string& message)
{
  ML_Tracklog::GetInstance()->AppendInfo(message.c_str(), false);
}

void KE2_Block::warning(const std::string& message)
{
  ML_Tracklog::GetInstance()->AppendWarning(message.c_str(), false);
}

void KE2_Block::error(const std::string& message)
{
  ML_Tracklog::GetInstance()->AppendError(message.c_str(), false);
}

void KE2_Block::checkOwner(const Filter_KE2* owner, const char* reader, long& start)
{
  if (owner == nullptr)
    fail("_a_unexpectedNull", reader, "Load");
  start = owner->tell();
  if (start == -1)
    fail("_a_IOerror", reader, "Load");
}

void KE2_Block::skipToBlockEnd(Filter_KE2& owner)
{
  const char* line = nullptr;
  do
    line = owner.readLine();
  while (line != nullptr && !Filter_KE2::isBlockEnd(line));
  owner.unreadLine();
}

bool KE2_Block::readHeader(Filter_KE2& owner, const char* reader, const char* header, bool optional)
{
  const char* line = owner.readLine();
  const bool found = line != nullptr && DbItemLocator::isMarker(line, header);
  if (!found && !optional)
    fail(line == nullptr ? "_e_fileRead" : "_e_invalidLineFormat", reader, "parseHeader");
  return found;
}

std::uint32_t KE2_Block::skipLeadingComments(Filter_KE2& owner, const char* reader, const char* operation)
{
  const char* line = nullptr;
  do {
    line = owner.readLine();
    if (line == nullptr)
      fail("_e_fileRead", reader, operation);
  } while (Filter_KE2::isComment(line));
  const std::uint32_t first = owner.lineCount();
  owner.unreadLine();
  return first;
}

void KE2_Block::requireCount(int count, std::initializer_list<int> allowed, const char* reader, const char* operation)
{
  if (std::find(allowed.begin(), allowed.end(), count) == allowed.end())
    fail("_e_invalidLineFormat", reader, operation);
}

void KE2_Block::requirePanel(std::uint32_t panel, const char* reader, const char* operation)
{
  if (SM::lookUpObj(SM_Tech_Panel(), static_cast<SM_Id>(panel)) == nullptr)
    fail("_e_invalidField", reader, operation, format("panel %lu does not exist", static_cast<unsigned long>(panel)).c_str());
}

void KE2_Block::refuseSave()
{
  throw TextException("Save not yet implemented");
}

SM_Tech_Material* KE2_Block::lineMaterial(const Filter_KE2& owner, std::uint32_t number, const LineObject& of, const char* reader,
                                          const char* operation)
{
  if (SM_Tech_Material* material = SM::lookUpObj(SM_Tech_Material(), static_cast<SM_Id>(number)))
    return material;
  const std::int32_t count = owner.bsdReader() != nullptr ? owner.bsdReader()->materialCount() : 0;
  std::string detail = format("material %lu of ", static_cast<unsigned long>(number));
  detail.append(of.object).append(" is not defined: the ship data hold ");
  if (count <= 0)
    detail.append("no materials");
  else
    detail.append(format(count == 1 ? "%d material" : "%d materials", static_cast<int>(count)));
  detail.append(". Set the ").append(of.kind).append("'s material in the section, or add the material to the ship data");
  throw KE2_LineFailure(text("_e_undefinedMaterial", reader, operation, detail.c_str()), of.line);
}

SM_Tech_Section& KE2_Block::firstSection(const char* reader, const char* operation)
{
  const auto& sections = SM::SectionSet();
  if (sections.empty() || *sections.begin() == nullptr)
    throw TextException("Invalid section found in " + where(reader, operation));
  return **sections.begin();
}

void KE2_Block::requireAtMost(const char* line, int most, const char* reader, const char* operation)
{
  if (KE2_LineScan::countWords(line) > most)
    fail("_e_invalidLineFormat", reader, operation, KE2_Block::format("more than %d values", most).c_str());
}

void KE2_Block::requireNoNul(const Filter_KE2& owner, const char* reader, const char* operation)
{
  if (owner.lineHasNul())
    fail("_e_invalidLineFormat", reader, operation, "NUL character in the line");
}

int KE2_Block::scan(const char* reader, const char* parser, const char* line, const char* format, std::initializer_list<int> allowed,
                    std::initializer_list<KE2_LineScan::Target> targets, int most)
{
  const int count = KE2_LineScan::scan(reader, parser, line, format, targets);
  requireCount(count, allowed, reader, parser);
  requireAtMost(line, most > 0 ? most : static_cast<int>(targets.size()), reader, parser);
  return count;
}

bool KE2_Block::tieFromReference(SM_Tech_Tie& tie, SM_Tech_Panel* panel, std::uint32_t coordType, double distance, SM_Tech_Object* reference)
{
  if (coordType == 4) {
    tie.setPanelTie(panel, SM_Tech_Tie::coordS, distance, reference);
    return true;
  }
  if (coordType != 1 && coordType != 2)
    return false;
  const SM_GeomYZ_Point p = SM_Tech_Tie::point(reference);
  if (coordType == 1)
    tie.setPanelTie(panel, SM_Tech_Tie::coordY, panel->goesRight(p) ? p.Y() + distance : p.Y() - distance, reference);
  else
    tie.setPanelTie(panel, SM_Tech_Tie::coordZ, panel->goesUp(p) ? p.Z() + distance : p.Z() - distance, reference);
  return true;
}
