/*
 * Carries a pressure choice through a text query and back. toQuery writes six pairs in a fixed
 * order, and pressureDescriptionOf splits them again, checks the numbers and only then looks up
 * the compartment in the model. The reader goes by position and ignores the keys, so a change to
 * the order or number of pairs must be made on both sides.
 */
#include "WSP_CP_PressureData.h"

#include "ActMan_Uri.h"
#include "NearestRounding.h"
#include "PressDescr.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_SeaAndAirComp.h"
#include "SM_Tech_Section.h"
#include "__mlException.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>

bool WSP_CP_PressureData::isNull() const
{
  // Every field has to be at its default: a record with no compartment but an arrow scale of 1 is
  // not null.
  return compartment == nullptr && loadingCond == -1 && loadCase == -1 && pressureType == -1 && arrowScale == 0.0 && differential == -1;
}

std::string WSP_CP_PressureData::toQuery() const
{
  NearestRounding nearest;
  std::ostringstream query;
  query << "myCompartment=" << (compartment != nullptr ? ActMan_Uri::toPath(*compartment) : std::string()) << ";"
        << "myLCO=" << loadingCond << ";"
        << "myLCA=" << loadCase << ";"
        << "myPressType=" << pressureType << ";"
        << "myScaleFactor=" << arrowScale << ";"
        << "myIsDifferential=" << differential << ";";
  return query.str();
}

namespace {
// Where long is wider than int, a large value passes strtol without ERANGE, hence the comparison
// with the int limits. "12" gives 12, while "12x" and an empty text give nothing.
std::optional<int> integer(const std::string& text)
{
  // The whole text, as std::stoi reads it (leading blanks, a sign), within
  // the range of an int.
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an earlier error would
  // otherwise be taken for its own.
  errno = 0;
  const long value = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ||
      end != begin + text.size())
    return std::nullopt;
  return static_cast<int>(value);
}

// A number at the start of the text, as std::stod reads it; none where no
// number starts it or it is out of the range of a double.
std::optional<double> number(const std::string& text)
{
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (end == begin || errno == ERANGE)
    return std::nullopt;
  return value;
}

// Text without an equals sign yields an empty value rather than being dropped, so later values
// keep their positions. "a=1;b=2;" has 8 characters: start moves from 0 to 4 to 8 and the loop
// ends with two values, the closing semicolon adding none.
std::vector<std::string> pairValues(const std::string& query)
{
  std::vector<std::string> values;
  std::size_t start = 0;
  while (start < query.size()) {
    std::size_t end = query.find(';', start);
    if (end == std::string::npos)
      end = query.size();
    const std::string pair = query.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    values.push_back(equals == std::string::npos ? std::string() : pair.substr(equals + 1));
    start = end + 1;
  }
  return values;
}
} // namespace

std::optional<PressDescr> pressureDescriptionOf(const std::string& query)
{
  const std::vector<std::string> values = pairValues(query);
  if (values.size() != 6)
    return std::nullopt;
  const std::optional<int> lco = integer(values[1]), lca = integer(values[2]), type = integer(values[3]), differential = integer(values[5]);
  const std::optional<double> scale = number(values[4]);
  // The ranges are checked before the casts to the enumerations below and before any model lookup,
  // so a malformed query returns nothing instead of throwing.
  if (!scale || !lco || !lca || !type || !differential || *lco < 0 || *lco >= SM_Tech::lco_None || *lca < 0 || *lca >= SM_Tech::lca_None ||
      *type < 0 || *type >= SM_Tech::PressureType_None)
    return std::nullopt;

  SM_Tech_Compartment* compartment = nullptr;
  if (ActMan_Uri::techId(values[0], 0) == "0") {
    if (SM::SectionSet().empty())
      throw ML::__mlException<ML::__mlError>() << "There is no section loaded";
    const SM_Tech_Section* section = *SM::SectionSet().begin();
    if (section == nullptr)
      throw ML::__mlException<ML::__mlError>() << "The current section is invalid (null)";
    compartment = section->seaAndAirComp();
  } else {
    compartment = dynamic_cast<SM_Tech_Compartment*>(ActMan_Uri::techObject(values[0], 0));
  }
  if (compartment == nullptr)
    throw ML::__mlException<ML::__mlError>() << "Unexpected null compartment found";
  return PressDescr(compartment, SM_Tech::extLoadingCond_e(*lco), SM_Tech::extLoadCase_e(*lca), SM_Tech::pressureType_e(*type), *scale,
                    *differential != 0);
}
