#pragma once
// The preparation of a section once it is read, the one sequence that the
// importer and the sections built in code (fixtures, benchmarks) all run:
//   1. a half section (symmetry code 0) is completed by its mirror about the
//      smallest Y of its nodes;
//   2. plate panels;  3. transverse spans;  4. the sea-and-air compartment;
//   5. the inner bottom, 6. the double sides and 7. the deck's highest point
//      of the central hold.
// Each step reports its progress to a sink. A section that lacks one of the
// landmarks of steps 5 to 7 is no fault: the search's failure text goes to
// the sink as a warning and the preparation goes on. A failure in steps 1
// to 4 is thrown to the caller, which undoes what it built.

#include <functional>
#include <string>

class SM_Tech_Section;

namespace SM_SectionPreparation
{
enum class Level { Info, Warning };

struct Message
{
  Level level;
  std::string text;

  bool operator==(const Message&) const = default;
};

// Where the messages go: the importer's logger, a test's list, or nowhere
// (an empty sink).
using Sink = std::function<void(const Message&)>;

void prepare(SM_Tech_Section& section, const Sink& sink = {});
} // namespace SM_SectionPreparation
