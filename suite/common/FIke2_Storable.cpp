/*
 * Tests a section record against what its database text can carry and throws a DatabaseError at
 * the first thing that would not read back the same. checkStorable leads: it compares the counts
 * with the lists first, then uses those counts to walk the panels and compartments, so that order
 * must stay. Texts are judged by the bytes they take in the file, lists by the numbers one line
 * may hold. The record is only read here, and the refusals say that nothing was saved, which holds
 * as long as the checks run before any output.
 */
#include "FIke2_Storable.h"

#include "DatabaseError.h"
#include "FIke2_Internal.h"
#include "SectionRecord.h"
#include "TextDbValues.h"
#include "Windows1252.h"

#include <optional>

namespace {
// Being noreturn, it lets callers go on without an else: fileForm dereferences its optional right
// after the test.
[[noreturn]] void refuse(const std::string& what)
{
  throw DatabaseError(what + "; nothing was saved.");
}

std::string quoted(const std::string& text)
{
  return "\"" + text + "\"";
}

// The Windows-1252 form of a name, refused when it has none.
std::string fileForm(const std::string& text, const std::string& what)
{
  const std::optional<std::string> bytes = Windows1252::fromUtf8(text);
  if (!bytes)
    refuse("The " + what + " " + quoted(text) + " holds a character that a database file cannot hold");
  return *bytes;
}

void checkNotMarkerLike(const std::string& text, const std::string& what)
{
  // The star counts only in the first column, so " *A" passes, while the dashes are looked for
  // behind leading blanks, because the text is read back trimmed.
  const std::string trimmed = FIke2::Detail::trim(text);
  if (!text.empty() && text[0] == '*')
    refuse("The " + what + " " + quoted(text) + " begins with \"*\", which makes its line a comment");
  if (trimmed.compare(0, 6, "------") == 0)
    refuse("The " + what + " " + quoted(text) + " begins like a block marker (\"------\")");
}

// Each count is compared with its list before a loop uses it as a bound, so the indexing below
// stays inside the lists, whose entries start at 1.
void checkSectionCounts(const SectionRecord& s)
{
  using FIke2::Detail::checkCount;
  checkCount(s.NPanels, SuiteList::upperBound(s.Panels), "panels of the section");
  checkCount(s.NComp, SuiteList::upperBound(s.Compartments), "compartments of the section");
  for (int i = 1; i <= s.NPanels; ++i) {
    const PanelRecord& p = s.Panels[static_cast<std::size_t>(i)];
    const std::string of = " of panel " + std::to_string(i);
    checkCount(p.Nnode, SuiteList::upperBound(p.Nodes), "nodes" + of);
    checkCount(p.Nstigr, SuiteList::upperBound(p.Groups), "stiffener groups" + of);
    checkCount(p.NStrake, SuiteList::upperBound(p.Strakes), "strakes" + of);
    checkCount(p.NTrans, SuiteList::upperBound(p.Trans), "transverse stiffenings" + of);
    checkCount(p.NSpan, SuiteList::upperBound(p.Spans), "special spans" + of);
    checkCount(p.NDeckL, SuiteList::upperBound(p.DeckLoads), "deck loads" + of);
    for (int g = 1; g <= p.Nstigr; ++g) {
      const StiffGroupRecord& group = p.Groups[static_cast<std::size_t>(g)];
      checkCount(group.Nstiff, SuiteList::upperBound(group.Stiffeners), "stiffeners of group " + std::to_string(g) + of);
    }
    for (int j = 1; j <= p.Nnode; ++j) {
      const NodeRecord& n = p.Nodes[static_cast<std::size_t>(j)];
      // writeNodes dereferences the corrugation of such a node without a test of its own and
      // relies on this refusal.
      if (n.Shape.Cur == NodeShape::Corrugation && !n.Shape.Corr)
        refuse("Node " + std::to_string(j) + of + " is corrugated but holds no corrugation");
    }
  }
}

// The circuit as the reader gets it back: the entries written (up to the
// first whose node is 0), as far as the line's 400 numbers go and up to the
// first entry whose panel is 0.
void checkCircuit(const CompartmentRecord& c, const std::string& what)
{
  // Entry 0 is unused, and the entry that ends the circuit is counted too: nodes 4, 7, 0, 9 give
  // 3. The sum in the loop condition also copes with an empty list, where size() - 1 would wrap
  // around.
  std::size_t written = 0;
  while (written + 1 < c.Np.size()) {
    ++written;
    if (c.Np[written].Inod == 0)
      break;
  }
  // An entry takes two numbers, so 200 entries fill the 400 of a line and 201 are refused.
  if (2 * written > std::size_t(TextDbValues::MaxValues))
    refuse("The node circuit of the " + what + " has " + std::to_string(written) + " entries; a database line holds at most " +
           std::to_string(TextDbValues::MaxValues / 2));
  for (std::size_t k = 1; k <= written; ++k)
    if (c.Np[k].Ipan == 0)
      refuse("Entry " + std::to_string(k) + " of the node circuit of the " + what + " has no panel, which would end the circuit there");
}
} // namespace

// The error is returned, not thrown, so the caller has to throw it.
DatabaseError FIke2::Detail::valueNotWritten(const TextException& failure, const std::string& item)
{
  return DatabaseError("The " + item + " holds a value that cannot be written (" + failure.text() + "); nothing was saved.");
}

void FIke2::Detail::checkCount(int count, int upperBound, const std::string& what)
{
  // A count above the list would send the writer past its end; one below would silently drop
  // entries.
  if (count != upperBound)
    refuse("The record is inconsistent: it counts " + std::to_string(count) + " " + what + " and holds " + std::to_string(upperBound));
}

void FIke2::Detail::checkLineText(const std::string& text, const std::string& what)
{
  const std::string bytes = fileForm(text, what);
  if (bytes.find_first_of("\r\n") != std::string::npos)
    refuse("The " + what + " " + quoted(text) + " holds a line break");
  checkNotMarkerLike(text, what);
}

void FIke2::Detail::checkFieldName(const std::string& name, const std::string& what)
{
  const std::string bytes = fileForm(name, what);
  // The width is measured on the converted bytes, one per character: 40 accented letters fit,
  // though they take 80 bytes in UTF-8.
  if (bytes.size() > NameFieldWidth)
    refuse("The " + what + " " + quoted(name) + " is longer than the " + std::to_string(NameFieldWidth) + " characters its field holds");
  if (bytes.find_first_of("\t\r\n") != std::string::npos)
    refuse("The " + what + " " + quoted(name) + " holds a tab or a line break");
  checkNotMarkerLike(name, what);
}

void FIke2::Detail::checkCompartment(const CompartmentRecord& c, const std::string& what)
{
  checkLineText(c.Name, what + " name");
  const int levels = SuiteList::upperBound(c.Levels);
  // The line holds the number of levels and three values for each: 133 levels make 400 numbers and
  // pass, 134 make 403 and are refused.
  if (3 * levels + 1 > TextDbValues::MaxValues)
    refuse("The " + what + " has " + std::to_string(levels) + " filling levels; a database line holds at most " +
           std::to_string((TextDbValues::MaxValues - 1) / 3));
}

void FIke2::Detail::checkStorable(const SectionRecord& s)
{
  checkSectionCounts(s);
  checkLineText(s.Main.Name, "section name");
  checkLineText(s.Main.ID, "section ID");
  for (int i = 1; i <= s.NPanels; ++i)
    checkFieldName(s.Panels[static_cast<std::size_t>(i)].Name, "name of panel " + std::to_string(i));
  for (int c = 1; c <= s.NComp; ++c) {
    const std::string what = "compartment " + std::to_string(c);
    checkCompartment(s.Compartments[static_cast<std::size_t>(c)], what);
    checkCircuit(s.Compartments[static_cast<std::size_t>(c)], what);
  }
}
