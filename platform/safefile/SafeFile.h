#pragma once
// Replaces the contents of a file safely: the new contents go to a temporary
// file in the same folder, are flushed to disk, and the temporary file is then
// renamed over the target. A crash or a full disk leaves either the old file or
// the new one, never a half-written one.

#include <functional>
#include <string>

namespace SafeFile
{
// Writes `contents` as the whole of the file at `path`, creating it if needed.
// Returns false, leaving any earlier file untouched and no temporary file
// behind, when the folder cannot be written or the disk is full.
bool replaceContents(const std::string& path, const std::string& contents);

// The same for a file that a library writes by name: `write` fills the
// temporary file whose path it is given and says whether it succeeded; only
// then is the file flushed and renamed over `path`.
bool replaceBy(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write);
} // namespace SafeFile
