#pragma once
// Quoted arguments of a command line. An argument in double quotes (or in
// single quotes when the line holds no double quote) ends at the first quote
// of the same kind that stands before a blank or at the end of the line, so
// a path that holds a quote of its own keeps it; when no quote stands so,
// the first later quote of that kind ends it, and with none the argument runs
// to the end of the line.

#include <string_view>

namespace CommandLineQuotes {
// Position of the quote that closes the argument opened at `open`, or
// std::string_view::npos when the argument runs to the end of the line.
std::size_t closingQuote(std::string_view line, std::size_t open);
} // namespace CommandLineQuotes
