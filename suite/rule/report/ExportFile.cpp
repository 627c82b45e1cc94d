/*
 * Shared steps of an export: both refusals, for a section without panels and for a read-only
 * target, are raised as a TextException before the target is replaced.
 */
#include "ExportFile.h"

#include "FIke2_Internal.h"
#include "SafeFile.h"
#include "TextException.h"

void ExportFile::RequirePanels(const SectionRecord& section)
{
  if (SuiteList::upperBound(section.Panels) < 1)
    throw TextException("The section has no panels: there is nothing to export.");
}

void ExportFile::Replace(const std::string& path, const std::string& bytes)
{
  if (FIke2::Detail::isReadOnly(path)) {
    std::string message = "The file ";
    message += path;
    message += " is read-only: it was not replaced.";
    throw TextException(message);
  }
  if (!SafeFile::replaceContents(path, bytes))
    throw TextException("The file " + path + " could not be written.");
}

// Counts characters, not bytes: "é" takes two bytes but one count, so a cut cannot split it. An n
// beyond the length returns the whole text.
std::string ExportFile::Left(const std::string& text, std::size_t n)
{
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < n; ++count) {
    ++i; // past the lead byte, then its continuation bytes
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      ++i;
  }
  return text.substr(0, i);
}
