#pragma once
// The operations of the old section database library, as the shell calls
// them. Each takes the database path, loads the database, works, saves when
// it wrote anything and keeps no file open. Every operation returns an error
// word, 0 on success; the record layer shows its own messages before it
// returns a failure, or keeps them for the caller (holdMessages). Section indexes run from 1 to 20.
//
// The library's working memory (the section data that the records do not
// carry, the navigation data last read) is the KespLibrary the caller holds:
// a fresh one holds zeros.

#include "ZqKespRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct BsdRecord;

namespace ZqKesp32 {
// One entry of the section list: the name in 40 characters, ended by a zero
// byte right after its last non-blank character (at position 2 at the
// earliest, 40 at the latest), then the section's value.
struct SectionListEntry
{
  std::array<char, 40> Name{};
  float Value = 0.0f;
};
static_assert(sizeof(SectionListEntry) == 44);
using SectionList = std::array<SectionListEntry, 20>;

class KespLibrary
{
public:
  KespLibrary();
  ~KespLibrary();
  KespLibrary(const KespLibrary&) = delete;
  KespLibrary& operator=(const KespLibrary&) = delete;

  struct Memory; // defined by the library
  Memory& memory() { return *myMemory; }

  // The record layer's messages kept here, in order, instead of shown in
  // the library's message box: a caller that refuses a file with a message
  // of its own gives them as its detail.
  void holdMessages(bool hold = true) { myHoldMessages = hold; }
  bool holdsMessages() const { return myHoldMessages; }
  void keepMessages(const std::vector<std::string>& messages) { myMessages.insert(myMessages.end(), messages.begin(), messages.end()); }
  // The messages kept so far; none are kept afterwards.
  std::vector<std::string> takeMessages() { return std::exchange(myMessages, {}); }

private:
  std::unique_ptr<Memory> myMemory;
  bool myHoldMessages = false;
  std::vector<std::string> myMessages;
};

// 2.0.
float getzqkesp32version();

std::int16_t createkespdb(KespLibrary& library, const std::string& path);
std::int16_t extendkespdb(KespLibrary& library, const std::string& path);
std::int16_t getkespsections(KespLibrary& library, const std::string& path, std::int16_t& count, SectionList& entries);
std::int16_t addsectkespdb(KespLibrary& library, const std::string& path, const std::array<char, 40>& name, float value);
std::int16_t deletekespsection(KespLibrary& library, const std::string& path, std::int16_t section);
std::int16_t copykespsection(KespLibrary& library, const std::string& path, std::int16_t section);
std::int16_t importkespsection(KespLibrary& library, const std::string& sourcePath, const std::string& targetPath,
                               std::int16_t section);

std::int16_t exportkespmainsec(KespLibrary& library, const std::string& path, std::int16_t section, const MainSecRecord& record);
std::int16_t importkespmainsec(KespLibrary& library, const std::string& path, std::int16_t section, MainSecRecord& record);
std::int16_t exportsectiongeometry(KespLibrary& library, const std::string& path, std::int16_t section,
                                   const SectionGeometryRecord& record);
std::int16_t importsectiongeometry(KespLibrary& library, const std::string& path, std::int16_t section,
                                   SectionGeometryRecord& record);
std::int16_t exportkespcompload(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t count,
                                const CompLoadRecord& record);
std::int16_t importkespcompload(KespLibrary& library, const std::string& path, std::int16_t section, std::int16_t& count,
                                CompLoadRecord& record);

// Table 1000, the ship's basic data, from and into the suite's basic ship
// data record. Its texts travel as the database's single-byte (OEM) bytes:
// a caller converts them (the shell's BsdTextsFromOem after importkespnavi).
// importkespnavi: 1 when the file is missing or unreadable, 2 when the
// database holds no table 1000.
std::int16_t exportkespbsd(KespLibrary& library, const std::string& path, const BsdRecord& record);
std::int16_t importkespnavi(KespLibrary& library, const std::string& path, BsdRecord& record);
std::int16_t importkespbsd(KespLibrary& library, const std::string& path, const std::string& outputFolder);
} // namespace ZqKesp32
