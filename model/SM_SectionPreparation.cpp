/*
 * Completes a freshly read section in place and narrates each step to the sink. The order matters:
 * a half section is mirrored before anything is computed, so the searches work on the completed
 * section. The helpers above prepare build the message texts and decide which failures end as
 * warnings; other exceptions pass through to the caller.
 */
#include "SM_SectionPreparation.h"

#include "NearestRounding.h"
#include "SM_GeomYZ.h"
#include "SM_TechUtil.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "TextException.h"

#include <algorithm>
#include <charconv>

namespace
{
using SM_SectionPreparation::Level;
using SM_SectionPreparation::Sink;

void report(const Sink& sink, Level level, const std::string& text)
{
  // Calling an empty std::function would throw std::bad_function_call, so without a sink the
  // message is dropped.
  if (sink)
    sink({level, text});
}

void info(const Sink& sink, const std::string& text)
{
  report(sink, Level::Info, text);
}

// The shortest decimal form that reads back as the same value ("1.8", "20"),
// as the message logger writes a number: integer arithmetic on the bits, so
// neither the rounding mode nor a trap can change it.
std::string shortest(double value)
{
  char digits[64];
  // The shortest form of a double needs at most 24 characters, so the buffer cannot run out.
  // to_chars writes no terminating null; the end pointer bounds the text.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

std::string pointPair(const char* lead, const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b)
{
  // The lead must end with the opening parenthesis that the first ")" closes.
  return lead + shortest(a.Y()) + "; " + shortest(a.Z()) + ") and (" + shortest(b.Y()) + "; " + shortest(b.Z()) + ")";
}

// Runs a landmark search whose failure only means the section lacks that
// landmark: the failure text becomes a warning.
template <class Search>
void searchOrWarn(const Sink& sink, Search search)
{
  // The success message belongs inside the search callable, so that a throwing search skips it.
  // Only TextException is turned into a warning.
  try {
    search();
  } catch (const TextException& failure) {
    report(sink, Level::Warning, failure.what());
  }
}

void completeHalfSection(SM_Tech_Section& section, const Sink& sink)
{
  // Inf marks that no node was seen: a section without nodes keeps it and is left unmirrored.
  // Nodes at Y = 0, 5.2 and 11 give 0 as the mirror axis.
  double yMin = SM_GeomYZ::Inf;
  for (SM_Tech_Node* node : section.nodeList())
    yMin = std::min(yMin, node->tie().point().Y());
  if (!(yMin < SM_GeomYZ::Inf))
    return;
  std::string text;
  {
    // The block ends the guard's life right after formatting, before mirrorByY runs.
    NearestRounding nearest;
    text = SM_TechUtil::formatText("Mirroring section %lu by Y = %lf...", static_cast<unsigned long>(section.Id()), yMin);
  }
  info(sink, text);
  section.mirrorByY(yMin);
  info(sink, "Mirror completed");
}
} // namespace

void SM_SectionPreparation::prepare(SM_Tech_Section& section, const Sink& sink)
{
  if (section.getProperties().myFlag == 0)
    completeHalfSection(section, sink);

  info(sink, "Computing EPPs...");
  section.findEpps();
  info(sink, "Computation of EPPs completed");

  info(sink, "Computing transverse spans...");
  section.findTransvSpans();
  info(sink, "Computation of transverse spans completed");

  info(sink, "Computing Sea and Air compartment...");
  section.findSeaAndAir();
  // An empty compartment is only a warning and the later searches still run, whereas an exception
  // from findSeaAndAir ends the preparation.
  if (section.seaAndAirComp()->segmentList().empty())
    report(sink, Level::Warning, "Sea and Air compartment cannot be found");
  else
    info(sink, "Sea and Air compartment found");

  info(sink, "Computing Inner Bottom...");
  searchOrWarn(sink, [&] {
    section.findInnerBottom();
    info(sink, pointPair("Bottom of central hold found between (", section.innerBottomLeft(), section.innerBottomRight()));
  });
  info(sink, "Computing central hold sides...");
  searchOrWarn(sink, [&] {
    section.findDoubleSides();
    info(sink, pointPair("Left side of central hold found between (", section.leftDoubleSideDown(), section.leftDoubleSideUp()));
    info(sink, pointPair("Right side of central hold found between (", section.rightDoubleSideDown(), section.rightDoubleSideUp()));
  });
  info(sink, "Computing deck highest point(s)...");
  searchOrWarn(sink, [&] {
    section.findDeckHighestZ();
    info(sink, "Deck highest point(s) found at Z = " + shortest(section.deckHighestZ()));
  });
}
