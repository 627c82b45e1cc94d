#include "Filter_KE2.h"

#include "AsyncFault.h"

#include "KE2_Block.h"
#include "ItemLocator.h"
#include "KE2_ImportError.h"
#include "KE2_ImportMessage.h"
#include "KE2_LineFailure.h"
#include "KE2_RegistryRollback.h"
#include "SM.h"
#include "SafeFile.h"
#include "SM_SectionPreparation.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "TextException.h"
#include "__filter_BSD.h"
#include "__filter_COMPARTMENTS.h"
#include "__filter_COMPLINES.h"
#include "__filter_DECK_LOADS.h"
#include "__filter_FATIGUE.h"
#include "__filter_KESPWIN.h"
#include "__filter_MAIN.h"
#include "__filter_NODES.h"
#include "__filter_PANELS.h"
#include "__filter_SECTION.h"
#include "__filter_SPAN_OVERRIDE.h"
#include "__filter_STIFF_LOC.h"
#include "__filter_STIFF_SCANT.h"
#include "__filter_STRAKES.h"
#include "__filter_TRANS_2000.h"
#include "__filter_VERSION.h"

#include <cstring>
#include <new>
#include <optional>

Filter_KE2::Filter_KE2(const std::string& fileName, SM_Tech_Ship* ship) : Filter(fileName, ship)
{
}

Filter_KE2::~Filter_KE2() = default;

void Filter_KE2::Save()
{
  Filter::Save();
  throw TextException("Filter_KE2::Save not yet implemented");
}

namespace
{
// The section preparation's progress and warnings go to the message logger.
void logPreparation(const SM_SectionPreparation::Message& message)
{
  if (message.level == SM_SectionPreparation::Level::Warning)
    KE2_Block::warning(message.text);
  else
    KE2_Block::info(message.text);
}
} // namespace

void Filter_KE2::Load(std::uint32_t sectionId)
{
  Filter::Load();
  myLines.setLineCount(0);
  KE2_Block::info("File : " + sourceFileName());
  if (!myLines.open(sourceFileName()))
    throw TextException("Cannot open file in Filter_KE2::Load");
  refuseDamagedItems(sectionId);

  // A failure leaves no trace: the objects made so far are destroyed and the
  // ship gets back its sections and basic ship data.
  KE2_RegistryRollback registry;
  const SM_Tech_Ship shipBefore = *ship();
  try {
    runReaders(sectionId);
    KE2_Block::info("Load completed");
    const std::vector<SM_Tech_Section*> sections = ship()->getSectionList();
    for (SM_Tech_Section* section : sections)
      SM_SectionPreparation::prepare(*section, logPreparation);
    AsyncFault::throwDeferred(); // a trap inside the maths library fails the load too
    KE2_Block::info("Done");
  } catch (...) {
    registry.rollback();
    *ship() = shipBefore;
    try {
      throw;
    } catch (const KE2_LineFailure& failure) {
      failWithLine(failure.what(), failure.line());
    } catch (const TextException& failure) {
      failWithLine(failure.what());
    } catch (const std::bad_alloc&) {
      failWithLine("_a_noMemory in Filter_KE2::Load");
    } catch (const std::exception& failure) {
      failWithLine(failure.what());
    }
  }
}

namespace {
bool startsWithByteOrderMark(const std::string& bytes)
{
  return bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0;
}
} // namespace

void Filter_KE2::refuseDamagedItems(std::uint32_t sectionId) const
{
  // The items as every program of the suite finds them: in a file whose item
  // headers are damaged no item can be told from the next, so none is
  // loaded, and the item asked for cannot be one the file ends inside.
  std::string bytes;
  if (!SafeFile::readRegularFile(sourceFileName(), bytes))
    return; // the readers say what is wrong
  const std::vector<std::string> lines = DbItemLocator::splitLines(bytes);
  const DbItemLocator located(lines);
  std::optional<DbFault> fault = located.damaged();
  // A file that is no database at all (a letter, a table) is named as such,
  // in the words of every program of the suite, not as a KESPWIN block its
  // readers fail to find. A byte-order mark is left to the KESPWIN reader,
  // which names the encoding the file was saved in.
  if (located.notDatabase() && !startsWithByteOrderMark(bytes))
    fault = located.notDatabase();
  else if (located.notDatabase())
    return;
  if (const DbItemPlace* cut = located.cutItem(); !fault && cut && cut->number == static_cast<int>(sectionId))
    fault = DbFault{cut->header + 1, "item " + std::to_string(sectionId) + " is cut: the file ends after its header"};
  if (const DbItemPlace* item = located.find(static_cast<int>(sectionId), DbItemLocator::Section); !fault && item)
    fault = DbItemLocator::cutInside(lines, *item);
  if (fault) {
    const auto line = static_cast<std::uint32_t>(fault->line);
    throw KE2_ImportError(KE2_Block::format("' Line %lu : ", static_cast<unsigned long>(line)) + KE2_ImportMessage::DamagedDatabase +
                              fault->what,
                          sourceFileName(), line);
  }
}

void Filter_KE2::failWithLine(const std::string& text) const
{
  failWithLine(text, myLines.lineCount());
}

void Filter_KE2::failWithLine(const std::string& text, std::uint32_t line) const
{
  throw KE2_ImportError(KE2_Block::format("' Line %lu : ", static_cast<unsigned long>(line)) + text, sourceFileName(), line);
}

void Filter_KE2::runReaders(std::uint32_t sectionId)
{
  // Each reader reads on from where the one before stopped.
  myKESPWIN = std::make_unique<__filter_KESPWIN>(this);
  myKESPWIN->Load();
  myBSD = std::make_unique<__filter_BSD>(this);
  myBSD->Load();
  mySECTION = std::make_unique<__filter_SECTION>(this);
  mySECTION->Load(sectionId);
  myVERSION = std::make_unique<__filter_VERSION>(this);
  myVERSION->Load();
  myMAIN = std::make_unique<__filter_MAIN>(this);
  myMAIN->Load();
  myPANELS = std::make_unique<__filter_PANELS>(this);
  myPANELS->Load();
  myNODES = std::make_unique<__filter_NODES>(this);
  myNODES->Load();
  mySTRAKES = std::make_unique<__filter_STRAKES>(this);
  mySTRAKES->Load();
  mySTIFF_LOC = std::make_unique<__filter_STIFF_LOC>(this);
  mySTIFF_LOC->Load();
  mySTIFF_SCANT = std::make_unique<__filter_STIFF_SCANT>(this);
  mySTIFF_SCANT->Load();
  myCOMPLINES = std::make_unique<__filter_COMPLINES>(this);
  myCOMPLINES->Load();
  myCOMPARTMENTS = std::make_unique<__filter_COMPARTMENTS>(this);
  myCOMPARTMENTS->Load();
  myTRANS_2000 = std::make_unique<__filter_TRANS_2000>(this);
  myTRANS_2000->Load();
  mySPECIAL_SPAN = std::make_unique<__filter_SPECIAL_SPAN>(this);
  mySPECIAL_SPAN->Load();
  myDECK_LOADS = std::make_unique<__filter_DECK_LOADS>(this);
  myDECK_LOADS->Load();
  myFATIGUE = std::make_unique<__filter_FATIGUE>(this);
  myFATIGUE->Load();
}

void Filter_KE2::returnTo(long position, std::uint32_t lineCount)
{
  myLines.seek(position);
  myLines.setLineCount(lineCount);
}

bool Filter_KE2::isComment(const char* line)
{
  return line != nullptr && line[0] == '*';
}

bool Filter_KE2::isBlockEnd(const char* line)
{
  return line != nullptr && std::strncmp(line, "----", 4) == 0;
}
