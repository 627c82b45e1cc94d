/*
 * Turns the numeric codes of the arrangement model into display texts by using each code as an
 * index into a fixed table. The order of a table's entries therefore has to follow the numbering
 * of the codes.
 */
#include "BhaConstantes.h"

#include <array>

namespace {
// Any code outside the table, negative ones included, gives no value; with three texts, 2 gives
// the third and 3 gives none.
template <std::size_t N> std::optional<std::string> pick(const std::array<const char*, N>& texts, std::int32_t code)
{
  if (code < 0 || code >= static_cast<std::int32_t>(N))
    return std::nullopt;
  return std::string(texts[static_cast<std::size_t>(code)]);
}
} // namespace

std::string BhaConstantes::ObjectKindName(std::int32_t kind)
{
  static constexpr std::array<const char*, 8> texts{"Bulkhead Arrangement", "Bulkhead",    "Node",        "Primary supporting members",
                                                    "Ordinary Stiffener",   "Corrugation", "Strake band", "Compartment"};
  // Here an unknown kind becomes the empty text, whereas the other lookups pass the missing value
  // on.
  return pick(texts, kind).value_or(std::string());
}

std::optional<std::string> BhaConstantes::BulkheadTypeName(std::int32_t type)
{
  static constexpr std::array<const char*, 3> texts{"Single skin", "Double skin", "Corrugated"};
  return pick(texts, type);
}

std::optional<std::string> BhaConstantes::CompartmentSideName(std::int32_t side)
{
  static constexpr std::array<const char*, 2> texts{"Forward compartment", "Aftward compartment"};
  return pick(texts, side);
}

std::optional<std::string> BhaConstantes::OrientationName(std::int32_t orientation)
{
  static constexpr std::array<const char*, 2> texts{"Horizontal", "Vertical"};
  return pick(texts, orientation);
}
