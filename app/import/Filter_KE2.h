#pragma once
// Importer of one section item of a text database file (.ke2) into the section
// model. One object per import: construct it on the file and the ship, call
// Load with the item number, destroy it.
//
// Load runs one reader per block, strictly forward through the file, each
// creating model objects in the registry, then prepares every section of the
// ship with SM_SectionPreparation (mirror of a half section, plate panels,
// transverse spans, sea and air, inner bottom, hold sides, deck top), its
// messages going to the logger. A failure is thrown as a text prefixed with
// the number of the last line read ("' Line 57 : ..."), as a
// KE2_ImportError that also carries the file name; it leaves the registry and
// the ship as they were before Load. The file is opened for reading only.
//
// Line services: the readers see the file as lines of at most 1,023
// characters (a longer line comes in pieces, each counted), blank lines
// skipped but counted, CR LF and LF both ending a line (the CR is dropped).

#include "Filter.h"
#include "KE2_LineReader.h"

#include <cstdint>
#include <memory>
#include <string>

class __filter_KESPWIN;
class __filter_BSD;
class __filter_SECTION;
class __filter_VERSION;
class __filter_MAIN;
class __filter_PANELS;
class __filter_NODES;
class __filter_STRAKES;
class __filter_STIFF_LOC;
class __filter_STIFF_SCANT;
class __filter_COMPLINES;
class __filter_COMPARTMENTS;
class __filter_TRANS_2000;
class __filter_SPECIAL_SPAN;
class __filter_DECK_LOADS;
class __filter_FATIGUE;

class Filter_KE2 : public Filter
{
public:
  Filter_KE2(const std::string& fileName, SM_Tech_Ship* ship);
  ~Filter_KE2() override;

  using Filter::Load;
  // Imports the section item numbered sectionId.
  virtual void Load(std::uint32_t sectionId);
  // Fails: the guards of Filter::Save, then "Filter_KE2::Save not yet implemented".
  void Save() override;

  // Line services of the block readers.
  long tell() const { return myLines.tell(); }
  void seek(long position) { myLines.seek(position); }
  const char* readLine() { return myLines.readLine(); }
  void unreadLine() { myLines.unreadLine(); }
  static bool isComment(const char* line);
  static bool isBlockEnd(const char* line);
  bool atEnd() const { return myLines.atEnd(); }
  // Whether the last line read holds a NUL byte.
  bool lineHasNul() const { return myLines.hasNul(); }
  std::uint32_t lineCount() const { return myLines.lineCount(); }
  // Back to a position and the line count it had (an absent optional block).
  void returnTo(long position, std::uint32_t lineCount);

  // Readers whose values later readers use; null before they ran.
  const __filter_BSD* bsdReader() const { return myBSD.get(); }
  const __filter_SECTION* sectionReader() const { return mySECTION.get(); }
  const __filter_MAIN* mainReader() const { return myMAIN.get(); }
  const __filter_COMPLINES* compLinesReader() const { return myCOMPLINES.get(); }

private:
  void runReaders(std::uint32_t sectionId);
  // Refuses a file whose item headers are damaged, or whose item asked for
  // is cut, naming the line, before anything is read.
  void refuseDamagedItems(std::uint32_t sectionId) const;
  // Throws the text as the failure of the last line read, or of that line.
  [[noreturn]] void failWithLine(const std::string& text) const;
  [[noreturn]] void failWithLine(const std::string& text, std::uint32_t line) const;

  KE2_LineReader myLines; // the open file, the line count and the last line

  std::unique_ptr<__filter_KESPWIN> myKESPWIN;
  std::unique_ptr<__filter_BSD> myBSD;
  std::unique_ptr<__filter_SECTION> mySECTION;
  std::unique_ptr<__filter_VERSION> myVERSION;
  std::unique_ptr<__filter_MAIN> myMAIN;
  std::unique_ptr<__filter_PANELS> myPANELS;
  std::unique_ptr<__filter_NODES> myNODES;
  std::unique_ptr<__filter_STRAKES> mySTRAKES;
  std::unique_ptr<__filter_STIFF_LOC> mySTIFF_LOC;
  std::unique_ptr<__filter_STIFF_SCANT> mySTIFF_SCANT;
  std::unique_ptr<__filter_COMPLINES> myCOMPLINES;
  std::unique_ptr<__filter_COMPARTMENTS> myCOMPARTMENTS;
  std::unique_ptr<__filter_TRANS_2000> myTRANS_2000;
  std::unique_ptr<__filter_SPECIAL_SPAN> mySPECIAL_SPAN;
  std::unique_ptr<__filter_DECK_LOADS> myDECK_LOADS;
  std::unique_ptr<__filter_FATIGUE> myFATIGUE;
};
