/*
 * Formats a double through a string stream in the classic locale, so the decimal mark stays a
 * point, with round-to-nearest held until the function returns.
 */
#include "ULT_Text.h"

#include <cfenv>
#include <locale>
#include <sstream>

namespace
{
class NearestRounding
{
public:
  NearestRounding() : mySaved(std::fegetround()) { std::fesetround(FE_TONEAREST); }
  ~NearestRounding() { std::fesetround(mySaved); }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;

private:
  int mySaved;
};
} // namespace

std::string ULT_Text::number(double value)
{
  NearestRounding nearest;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}
