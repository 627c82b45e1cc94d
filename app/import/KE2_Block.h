#pragma once
// The steps that every block reader of the section import shares: finding
// its block, checking the header line, reading the data lines in the
// table-driven or the list form, the failure texts that name the reader, and
// the messages to the logger. The readers have no common base; each one's
// Load, parseHeader and parseBody run these steps with its own class name.

#include "Filter_KE2.h"
#include "KE2_LineScan.h"
#include "NearestRounding.h"
#include "SM_TechUtil.h"
#include "TextException.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class SM_Tech_Material;
class SM_Tech_Object;
class SM_Tech_Panel;
class SM_Tech_Section;
class SM_Tech_Tie;

namespace KE2_Block
{
// "<kind> in <reader>::<operation>" and, with a detail, " (<detail>)".
std::string text(const char* kind, const char* reader, const char* operation, const char* detail = nullptr);
// Throws that text.
[[noreturn]] void fail(const char* kind, const char* reader, const char* operation, const char* detail = nullptr);
// "<reader>::<operation>", the place named by the line scanner's failures.
std::string where(const char* reader, const char* operation);
// Fails with "_e_invalidLineFormat in <reader>::<operation>" unless `count`
// is one of the allowed numbers of values.
void requireCount(int count, std::initializer_list<int> allowed, const char* reader, const char* operation);
// Fails with "_e_invalidLineFormat in <reader>::<operation> (more than <most>
// values)" when the line holds more white-space separated values than that:
// a line that runs on (a value pasted twice, a line of a megabyte) is no line
// of its block.
void requireAtMost(const char* line, int most, const char* reader, const char* operation);
// Fails with "_e_invalidLineFormat in <reader>::<operation> (NUL character in
// the line)" when the line just read holds a NUL byte: the readers see the
// line up to it, so a name or the values after it would be cut off unseen.
void requireNoNul(const Filter_KE2& owner, const char* reader, const char* operation);
// Reads a data line with its format (KE2_LineScan) and requires one of the
// allowed numbers of values; returns the number read. The line may hold no
// more values than `most`, by default the format's conversions (the suite
// writes more on some lines than the importer reads).
int scan(const char* reader, const char* parser, const char* line, const char* format, std::initializer_list<int> allowed,
         std::initializer_list<KE2_LineScan::Target> targets, int most = 0);
// Fails with "_e_invalidField in <reader>::<operation> (panel <n> does not
// exist)" unless the section read so far has a panel of that number: a list
// line naming a panel the section does not have is refused at its own line,
// as the suite's readers refuse it, not where its block ends.
void requirePanel(std::uint32_t panel, const char* reader, const char* operation);
// The Save of every block reader: fails with "Save not yet implemented".
[[noreturn]] void refuseSave();
// The section the readers fill, the first of the registry's section set;
// fails with "Invalid section found in <reader>::<operation>" when there is
// none.
SM_Tech_Section& firstSection(const char* reader, const char* operation);

// The material of a strake or stiffener line: the ship data's material of
// that number. A number the ship data do not hold (the section input keeps
// one it does not know) fails on the line itself (KE2_LineFailure) with
// "_e_undefinedMaterial in <reader>::<operation> (material <n> of <object> is
// not defined: the ship data hold <count> materials. Set the <kind>'s
// material in the section, or add the material to the ship data)".
struct LineObject
{
  const char* kind;       // "strake", "longitudinal", "transverse stiffener"
  std::string object;     // "the strake on panel 3"
  std::uint32_t line = 0; // its line in the file
};
SM_Tech_Material* lineMaterial(const Filter_KE2& owner, std::uint32_t number, const LineObject& of, const char* reader, const char* operation);

// Messages to the logger; formatted texts are printf-style with fixed formats,
// their numbers written in round-to-nearest mode.
void info(const std::string& message);
void warning(const std::string& message);
void error(const std::string& message);
template <class... Values>
std::string format(const char* format, Values... values)
{
  NearestRounding nearest;
  return SM_TechUtil::formatText(format, values...);
}

// Checks the owner and takes its position, then runs `steps`; a failure there
// returns the file to that position and passes the text on.
template <class Steps>
void runFromStart(Filter_KE2* owner, const char* reader, Steps steps);

// Ties an object at `distance` from the reference object (a node, a weld
// joint or a longitudinal) along the panel: coordType 1 at the Y that far
// from the reference in the panel's direction, 2 at that Z, 4 that far along
// the panel. False, and the tie unchanged, for any other coordType.
bool tieFromReference(SM_Tech_Tie& tie, SM_Tech_Panel* panel, std::uint32_t coordType, double distance, SM_Tech_Object* reference);

// Load of a mandatory block: checks the owner and its position, passes over
// everything up to the next block-end line, then runs `steps` (parseHeader,
// parseBody, the create steps); a failure there returns the file to the start
// position and passes the text on.
template <class Steps>
void loadMandatory(Filter_KE2* owner, const char* reader, Steps steps);

// Load of an optional block: as above, but `findHeader` (the reader's
// parseHeader) answers whether the block is there; when it is not, the
// warning is logged (none when null), the file and the line count go back to
// the start, and nothing else runs. A silent block (null warning) also
// returns at once when the file is at its end.
template <class FindHeader, class Steps>
void loadOptional(Filter_KE2* owner, const char* reader, const char* warningText, FindHeader findHeader, Steps steps);

// Reads the header line: true when it is the marker line `header`, by the
// rule of every reader of the database (DbItemLocator::isMarker). A mandatory
// block fails on a missing line ("_e_fileRead") or another header
// ("_e_invalidLineFormat"); an optional one answers false.
bool readHeader(Filter_KE2& owner, const char* reader, const char* header, bool optional);

// Reads the comment lines before a block's first data line and unreads that
// line; the end of the file fails with "_e_fileRead in <reader>::<operation>".
// Returns the number of the first data line.
std::uint32_t skipLeadingComments(Filter_KE2& owner, const char* reader, const char* operation);

// Table-driven body: the handler of a data line is lineHandlers[index], the
// index counting physical lines from the first data line (so comment and
// blank lines take up indices); an index at or above `limit` or a block-end
// line ends the body and is left for the next reader.
template <class Reader>
void parseTableBody(Filter_KE2& owner, Reader& reader, const char* className, std::uint32_t limit);

// List body: every data line goes to `parseLine` until a comment line or a
// block-end line, which is left for the next reader. The end of the file ends
// the list when `endAccepted` (and the file is really at its end); otherwise
// it fails with "_e_fileRead in <reader>::parseBody".
template <class ParseLine>
void parseListBody(Filter_KE2& owner, const char* reader, bool endAccepted, ParseLine parseLine);

// Implementation of the templates.

void checkOwner(const Filter_KE2* owner, const char* reader, long& start);
void skipToBlockEnd(Filter_KE2& owner);

template <class Steps>
void runFromStart(Filter_KE2* owner, const char* reader, Steps steps)
{
  long start = 0;
  checkOwner(owner, reader, start);
  try {
    steps();
  } catch (...) {
    owner->seek(start);
    throw;
  }
}

template <class Steps>
void loadMandatory(Filter_KE2* owner, const char* reader, Steps steps)
{
  runFromStart(owner, reader, [&] {
    skipToBlockEnd(*owner);
    steps();
  });
}

template <class FindHeader, class Steps>
void loadOptional(Filter_KE2* owner, const char* reader, const char* warningText, FindHeader findHeader, Steps steps)
{
  long start = 0;
  checkOwner(owner, reader, start);
  if (warningText == nullptr && owner->atEnd())
    return;
  const std::uint32_t startLine = owner->lineCount();
  skipToBlockEnd(*owner);
  try {
    if (!findHeader()) {
      if (warningText != nullptr)
        warning(warningText);
      owner->returnTo(start, startLine);
      return;
    }
    steps();
  } catch (...) {
    owner->seek(start);
    throw;
  }
}

template <class Reader>
void parseTableBody(Filter_KE2& owner, Reader& reader, const char* className, std::uint32_t limit)
{
  reader.firstDataLine = skipLeadingComments(owner, className, "parseBody");
  for (;;) {
    const char* line = owner.readLine();
    if (line == nullptr)
      fail("_e_fileRead", className, "parseBody");
    if (Filter_KE2::isComment(line))
      continue;
    if (Filter_KE2::isBlockEnd(line))
      break;
    const std::uint32_t index = owner.lineCount() - reader.firstDataLine + 1;
    if (index >= limit)
      break;
    if (index < reader.lineHandlers.size() && reader.lineHandlers[index] != nullptr) {
      requireNoNul(owner, className, "parseBody");
      (reader.*reader.lineHandlers[index])(line);
    }
  }
  owner.unreadLine();
}

template <class ParseLine>
void parseListBody(Filter_KE2& owner, const char* reader, bool endAccepted, ParseLine parseLine)
{
  skipLeadingComments(owner, reader, "parseBody");
  for (;;) {
    const char* line = owner.readLine();
    if (line == nullptr) {
      if (endAccepted && owner.atEnd())
        return;
      fail("_e_fileRead", reader, "parseBody");
    }
    if (Filter_KE2::isComment(line) || Filter_KE2::isBlockEnd(line)) {
      owner.unreadLine();
      return;
    }
    requireNoNul(owner, reader, "parseBody");
    parseLine(line);
  }
}
} // namespace KE2_Block
