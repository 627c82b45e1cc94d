#pragma once
// The failure of a section import in words an engineer reads: which file and
// section, which line, which block and what is wrong with it, instead of the
// importer's own text ("' Line 57 : _e_invalidLineFormat in
// __filter_MAIN::parseDimensions"), which stays the exception's text for
// callers and tests that look at it.
//
//   Cannot load section 1 of '/ships/bc.ke2', line 57: a line of the MAIN
//   block does not hold the values it should.

#include <cstdint>
#include <string>

class TextException;

namespace KE2_ImportMessage
{
// The beginning of the text of an import refused because the file's items
// are damaged; the locator's words follow it.
inline constexpr const char* DamagedDatabase = "_e_damagedDatabase: ";
// The message for a failure of Filter_KE2::Load on that file and section.
std::string describe(const TextException& failure, const std::string& fileName, std::uint32_t sectionId);
} // namespace KE2_ImportMessage
