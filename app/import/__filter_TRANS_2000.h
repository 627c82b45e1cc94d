#pragma once
// Reader of the TRANS 2000 block: the transverse stiffeners (frames, web
// frames), each a record of four lines: where it runs on its panel, from a
// node or longitudinal to another, then the profiles of the stiffener, of its
// start bracket and of its end bracket. A record whose ends cannot be found
// is skipped with a message.

#include "KE2_Profile.h"
#include "KE2_ZoneLimits.h"

#include <cstdint>
#include <vector>

class Filter_KE2;

class __filter_TRANS_2000
{
public:
  static constexpr const char* ClassName = "__filter_TRANS_2000";

  // One record.
  struct TransvRecord : KE2_ZoneLimits
  {
    double spacing = 0.0;
    std::int32_t side = 0;       // 1 sets the side flag
    std::uint32_t material = 0;  // 0: none
    std::uint32_t fileLine = 0;  // the number of its location line in the file
    std::int32_t connection = 0; // read when present, not used
    KE2_Profile stiffener;
    KE2_Profile startBracket;
    double startBracketLength = 0.0;
    KE2_Profile endBracket;
    double endBracketLength = 0.0;
  };

  explicit __filter_TRANS_2000(Filter_KE2* owner) : myOwner(owner) {}
  __filter_TRANS_2000(const __filter_TRANS_2000&) = delete;
  __filter_TRANS_2000& operator=(const __filter_TRANS_2000&) = delete;
  virtual ~__filter_TRANS_2000() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseTrans2000(const char* line);
  void parseLocation(const char* line);
  void parseStiffScant(const char* line);
  void parseStartBrkScant(const char* line);
  void parseEndBrkScant(const char* line);
  void createTransvStiffeners();

  const std::vector<TransvRecord>& records() const { return myRecords; }

private:
  const char* nextRecordLine(const char* what);
  void parseProfile(const char* line, KE2_Profile& profile, double* bracketLength, const char* parser);

  Filter_KE2* myOwner;
  std::vector<TransvRecord> myRecords;
};
