/*
 * Writes the calculation options to one text of name=value; entries and reads it back. Both
 * directions walk the same tables of member pointers, so the order of the tables is the format:
 * the reader goes by position and does not compare names. The first unreadable value ends the
 * reading, and a single warning names it.
 */
#include "KVB_CalcOptions.h"

#include "ML_Tracklog.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace
{
struct Switch
{
  const char* name;
  // A pointer to member lets one table serve both for reading a const object and for filling a new
  // one.
  bool KVB_CalcOptions::*member;
};

// The single switches before and after the two selection matrices, in the
// order of the text.
const Switch hullGirderSwitches[] = {
    {"mybCalcGeomPropGross", &KVB_CalcOptions::mybCalcGeomPropGross},
    {"mybCalcHullGirderLoads", &KVB_CalcOptions::mybCalcHullGirderLoads},
    {"mybCalcGeomCheckGross", &KVB_CalcOptions::mybCalcGeomCheckGross},
    {"mybCalcYieldCheckGross", &KVB_CalcOptions::mybCalcYieldCheckGross},
    {"mybCalcShearCheckGross", &KVB_CalcOptions::mybCalcShearCheckGross},
    {"mybCalcUltimateStrengthCheckGross", &KVB_CalcOptions::mybCalcUltimateStrengthCheckGross},
    {"mybCalcGeomPropNet", &KVB_CalcOptions::mybCalcGeomPropNet},
    {"mybCalcGeomCheckNet", &KVB_CalcOptions::mybCalcGeomCheckNet},
    {"mybCalcYieldCheckNet", &KVB_CalcOptions::mybCalcYieldCheckNet},
    {"mybCalcShearCheckNet", &KVB_CalcOptions::mybCalcShearCheckNet},
    {"mybCalcUltimateStrengthCheckNet", &KVB_CalcOptions::mybCalcUltimateStrengthCheckNet},
};
// Adding, removing or moving an entry in these tables shifts the values of texts written earlier
// onto other switches.
const Switch localSwitches[] = {
    {"myb_Use_TankTestingPressure", &KVB_CalcOptions::myb_Use_TankTestingPressure},
    {"myb_CalcPlating", &KVB_CalcOptions::myb_CalcPlating},
    {"myb_CalcLongStiffeners", &KVB_CalcOptions::myb_CalcLongStiffeners},
    {"myb_CalcTransStiffeners", &KVB_CalcOptions::myb_CalcTransStiffeners},
    {"myb_CalcFatigue", &KVB_CalcOptions::myb_CalcFatigue},
    {"myb_CalcMinThickness", &KVB_CalcOptions::myb_CalcMinThickness},
};

struct NamedSelection
{
  const char* name;
  KVB_CalcOptions::Selection KVB_CalcOptions::*member;
};
const NamedSelection matrices[] = {
    {"myb_Use_LCA_LCO_I_vct_vct", &KVB_CalcOptions::myb_Use_LCA_LCO_I_vct_vct},
    {"myb_Use_LCA_LCO_F_vct_vct", &KVB_CalcOptions::myb_Use_LCA_LCO_F_vct_vct},
};

void appendValue(std::string& text, bool value)
{
  // The closing semicolon is what separates the matrix cells, which follow one another without
  // names.
  text += value ? '1' : '0';
  text += ';';
}

template <std::size_t N>
void appendSwitches(std::string& text, const KVB_CalcOptions& options, const Switch (&switches)[N])
{
  for (const Switch& s : switches) {
    text += s.name;
    text += '=';
    appendValue(text, options.*s.member);
  }
}

// Reads the options text the way a formatted stream would: skipping up to a
// delimiter (at most 256 characters), then a whole number with optional
// leading white space and sign. The first value that is not 0 or 1 fails the
// reader, and nothing is read or skipped after that.
class OptionsReader
{
public:
  // Only a reference is kept, so the text must outlive the reader.
  explicit OptionsReader(const std::string& text) : myText(text) {}

  void skipPast(char delimiter)
  {
    if (myFailed)
      return;
    // Finding no delimiter is no failure in itself; the position just moves on, by 256 characters
    // at most or to the end of the text, where the next read fails for want of digits.
    for (int skipped = 0; skipped < 256 && myPos < myText.size(); ++skipped)
      if (myText[myPos++] == delimiter)
        return;
  }

  // True with the value read, false (and failed from now on) otherwise.
  bool read(bool& value)
  {
    if (myFailed)
      return false;
    while (myPos < myText.size() && isBlank(myText[myPos]))
      ++myPos;
    bool negative = false;
    if (myPos < myText.size() && (myText[myPos] == '+' || myText[myPos] == '-'))
      negative = myText[myPos++] == '-';
    const std::size_t start = myPos;
    while (myPos < myText.size() && myText[myPos] >= '0' && myText[myPos] <= '9')
      ++myPos;
    std::string_view digits(myText.data() + start, myPos - start);
    const bool any = !digits.empty();
    // Leading zeros are dropped: 001 becomes 1, and 000 becomes empty and counts as 0. For zeros
    // alone the search returns npos, which min cuts to the length, since remove_prefix must not go
    // beyond it.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const bool zero = any && digits.empty();
    // +1 is accepted and -0 reads as false, but -1, 2 and 10 fail. A failure leaves value
    // untouched, so a switch keeps what the constructor gave it.
    const bool one = digits == "1" && !negative;
    if (!zero && !one) {
      myFailed = true;
      return false;
    }
    value = one;
    return true;
  }

private:
  static bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  const std::string& myText;
  std::size_t myPos = 0;
  bool myFailed = false;
};

// Reads the single switches into options; names in badField the one where
// the reading failed, unless a field before it already failed.
template <std::size_t N>
void readSwitches(OptionsReader& reader, KVB_CalcOptions& options, const Switch (&switches)[N], std::string& badField)
{
  for (const Switch& s : switches) {
    reader.skipPast('=');
    if (!reader.read(options.*s.member) && badField.empty())
      badField = s.name;
  }
}

void warnMalformed(const std::string& field)
{
  const std::string text = "Invalid value for " + field +
                           " in KVB_CalcOptions::fromString; it and the options after it keep their fallback values";
  ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false);
}
} // namespace

// Every load case starts selected in every loading condition.
KVB_CalcOptions::KVB_CalcOptions()
    : myb_Use_LCA_LCO_I_vct_vct(LoadingConditions, std::vector<bool>(LoadCases, true)),
      myb_Use_LCA_LCO_F_vct_vct(LoadingConditions, std::vector<bool>(LoadCases, true))
{
}

KVB_CalcOptions::~KVB_CalcOptions() = default;

std::string KVB_CalcOptions::toString() const
{
  std::string text;
  text.reserve(665);
  appendSwitches(text, *this, hullGirderSwitches);
  for (const NamedSelection& selection : matrices) {
    text += selection.name;
    text += '=';
    const KVB_CalcOptions::Selection& cells = this->*selection.member;
    // Loading conditions form the outer loop, as in fromString. A matrix smaller than the two
    // constants makes at() throw std::out_of_range.
    for (unsigned lco = 0; lco < LoadingConditions; ++lco)
      for (unsigned lca = 0; lca < LoadCases; ++lca)
        appendValue(text, cells.at(lco).at(lca));
  }
  appendSwitches(text, *this, localSwitches);
  return text;
}

KVB_CalcOptions KVB_CalcOptions::fromString(const std::string& text)
{
  KVB_CalcOptions options;
  OptionsReader reader(text);
  std::string badField;
  readSwitches(reader, options, hullGirderSwitches, badField);

  bool last = true; // the last matrix value read; on while none was read
  for (const NamedSelection& selection : matrices) {
    reader.skipPast('=');
    KVB_CalcOptions::Selection& cells = options.*selection.member;
    for (unsigned lco = 0; lco < LoadingConditions; ++lco)
      for (unsigned lca = 0; lca < LoadCases; ++lca) {
        bool value = false;
        if (reader.read(value))
          last = value;
        else if (badField.empty())
          badField = std::string(selection.name) + "[" + std::to_string(lco) + "][" + std::to_string(lca) + "]";
        // After a failure the cells repeat the last value read: if 1;0; is followed by x, the rest
        // of this matrix and of any later one becomes 0. If a hull girder switch has already
        // failed, all cells become 1.
        cells[lco][lca] = last;
        reader.skipPast(';');
      }
  }

  readSwitches(reader, options, localSwitches, badField);
  if (!badField.empty())
    warnMalformed(badField);
  return options;
}
