#pragma once
// What the exports of the section share: the refusal of a section without
// panels and the safe replacement of the written file.

#include "SectionRecord.h"

#include <string>

namespace ExportFile {
// Refuses a section without panels: there is nothing to model.
void RequirePanels(const SectionRecord& section);
// Writes `bytes` as the whole file at `path` through a temporary file renamed
// over it; throws a TextException naming the file when that fails, the
// earlier file then untouched. A read-only file is refused, whoever runs
// the program: the rename would replace it even where writing to it is
// not allowed.
void Replace(const std::string& path, const std::string& bytes);
// The first `n` characters of a UTF-8 text.
std::string Left(const std::string& text, std::size_t n);
} // namespace ExportFile
