/*
 * Scans forward from the opening quote, keeping the first later match as a fallback and stopping
 * early at one followed by a blank or the line's end.
 */
#include "CommandLineQuotes.h"

std::size_t CommandLineQuotes::closingQuote(std::string_view line, std::size_t open)
{
  const char quote = line[open];
  std::size_t first = std::string_view::npos;
  for (std::size_t i = line.find(quote, open + 1); i != std::string_view::npos; i = line.find(quote, i + 1)) {
    if (first == std::string_view::npos)
      first = i;
    if (i + 1 == line.size() || line[i + 1] == ' ')
      return i;
  }
  return first;
}
