#pragma once
// Where the items of a text database stand, what kind each one is, and
// whether the file may be read or written at all. Every reader, save, copy,
// removal, list and count of the section suite and the rules application's
// item list take the items from here, so that one file gets one verdict
// whichever program looks at it, and what a save replaces is exactly what a
// reader read.
//
// A database begins (comment lines aside) with the KESPWIN marker line. An
// item begins with the item header (the SECTION marker line), followed by a
// line holding its number alone and a line holding its kind word; the items
// are numbered 1, 2, 3 ... in file order, and an item ends where the next
// header begins. Marker lines (the header and every block's marker) begin
// their line and are read by their words: blanks after them or between their
// words do not matter, as for the kind word. A header followed by anything
// else, an item numbered otherwise, or a line naming the item header that
// is none (blanks before it, small letters), means the file is damaged: no
// item can be told from the next. A file that ends after a
// header or its number line holds a cut last item (its number is its place
// in the file when the file ends before its number line): it is listed as
// cut, cannot be opened, and the file is written into by no one until it is
// mended. So is a last item that ends before its MAIN block, which every
// reader needs.
//
// A section item announces what it holds: each PANELS line carries its
// panel's counts of nodes, stiffener groups, strakes, transverse stiffenings,
// special spans and deck loads, COMPLINES the lines of each compartment. The
// format calls these counts information only, and a file written by hand may
// carry stale ones in the middle; but the file's last item is the one a crash
// or a full disk cuts, so a last section that holds less than it announces is
// cut too: it is not read as less than it holds, nor is the file written into.
// A list line of that item naming a panel the item does not have is a bad
// value, named at its line, and says nothing of the item being cut.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What is wrong with a file, at which line (from 1).
struct DbFault
{
  std::size_t line = 0;
  std::string what;
  // A value of the line is wrong (a panel the item does not have, no
  // number): the item cannot be read, but nothing says the file is cut.
  bool badValue = false;
};

// One item of the file, by line indices (from 0).
struct DbItemPlace
{
  static constexpr std::size_t NoLine = std::string::npos;

  std::size_t header = 0;          // the item header
  std::size_t numberLine = NoLine; // its number line; NoLine when the file ends first
  std::size_t kindLine = NoLine;   // its kind line; NoLine when the file ends first
  std::size_t end = 0;             // the line after its last: the next header, or the end
  int number = 0;                  // its place in the file when the file ends before the number
  int kind = 0;                    // DbItemLocator::Section, Bha or Daririv
  // The file ends before the item's number or kind: nothing of it can be read.
  bool cut() const { return kindLine == NoLine; }
  // The first line after the header, number and kind: where its blocks begin.
  std::size_t body() const { return cut() ? end : kindLine + 1; }
};

class DbItemLocator
{
public:
  // The kinds of item, as the kind word names them.
  enum Kind : int { Section = 0, Bha = 1, Daririv = 2 };

  static constexpr const char* DatabaseMarker = "------------------ KESPWIN ------------------";
  static constexpr const char* ItemMarker = "------------------ SECTION ------------------";

  // The lines of a file's bytes: a line ends at LF, with or without a CR
  // before it (neither kept); the last line may lack its end. `starts`
  // receives the byte offset of each line.
  static std::vector<std::string> splitLines(const std::string& bytes, std::vector<std::size_t>* starts = nullptr);
  // A comment line: its first character is "*".
  static bool isComment(const std::string& line);
  // The kind a kind line names: SECTION, BHA or DARIRIV with blanks or tabs
  // around it; the word in another case counts as a section. Nothing for a
  // line that is no kind word.
  static std::optional<Kind> kindOf(const std::string& kindLine);
  // The kind word written for a kind.
  static const char* kindWord(int kind);

  // Finds the items of the file whose lines are given (as splitLines gives
  // them); the lines must outlive the locator.
  explicit DbItemLocator(const std::vector<std::string>& lines);

  // Every item with a number and a kind, and last the cut item when the file
  // ends inside its header, in file order; a damaged header is left out.
  const std::vector<DbItemPlace>& items() const { return myItems; }
  // The first line of the file that is an item header (the end of the file
  // when there is none): everything before it is the head.
  std::size_t firstHeader() const { return myFirstHeader; }

  // Why the file is no database (no KESPWIN marker first, or a UTF-8 mark
  // before it); nothing when it is one.
  const std::optional<DbFault>& notDatabase() const { return myNotDatabase; }
  // The first damaged header; nothing when there is none.
  const std::optional<DbFault>& damaged() const { return myDamage; }
  // The cut last item, or null.
  const DbItemPlace* cutItem() const;
  // What forbids reading any item of the file: no database, or damaged.
  std::optional<DbFault> readFault() const;
  // Why the last item cannot be read at all, when the file ends inside its
  // header or before its MAIN block: it is listed as cut, and nothing is
  // written into the file. Nothing when the file cannot be read at all.
  std::optional<DbFault> lastItemCut() const;
  // What forbids writing into the file: the above, or a cut last item
  // (cut in its header, ending before its MAIN block, or a section cut
  // inside its blocks). A bad value of the last item does not.
  std::optional<DbFault> writeFault() const;

  // Why the section item, when it is the file's last, is cut inside its
  // blocks: the line where the file ends, the block it ends inside and what
  // falls short of what the item's own lines announce. Nothing for another
  // item, another kind, or a section holding all it announces. Stiffener
  // groups are owed only where a STIFF LOC block stands (a section whose
  // groups hold no stiffener is written without one), and nothing announces
  // how many compartments or fatigue lines an item holds. A bad value in a
  // list line (its panel number is none of the item's, or no number) is
  // given as such (badValue), at its line.
  static std::optional<DbFault> cutInside(const std::vector<std::string>& lines, const DbItemPlace& item);

  // The whole item numbered n whose header stands at line `from` or later,
  // of the given kind when one is given; null when there is none.
  const DbItemPlace* find(int n, std::optional<int> kind = std::nullopt, std::size_t from = 0) const;
  // The item numbered n, whole or cut; null when there is none.
  const DbItemPlace* numbered(int n) const;

  // A line of the file as a message quotes it (UTF-8, shortened).
  static std::string quoted(const std::string& line);

  // Whether the line is the marker line given (the item header, a block's
  // marker): beginning the line, as every reader tells a block's end, with
  // the same words, whatever blanks stand after or between them.
  // Every reader of either family of programs compares marker lines here.
  static bool isMarker(const std::string& line, const std::string& marker);
  // A number in the files' form: [sign] digits [. digits] [E|D [sign]
  // digits], with a digit before or after the point, finite, and 0 or of
  // normal size (a denormal is refused). Nothing for a word that is none,
  // and then why in `fault` ("a number was expected, not ..."). Read without
  // floating-point traps, whatever the caller's setting.
  static std::optional<double> fileNumber(const std::string& word, std::string* fault = nullptr);

private:
  void damage(std::size_t line, const std::string& what);
  void checkDatabaseHead();

  const std::vector<std::string>& myLines;
  std::vector<DbItemPlace> myItems;
  std::size_t myFirstHeader = 0;
  std::optional<DbFault> myNotDatabase;
  std::optional<DbFault> myDamage;
};
