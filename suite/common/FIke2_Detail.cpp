// What the files of the database module share.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "MIniName.h"
#include "Outils.h"
#include "SafeFile.h"
#include "DatabaseError.h"
#include "TextDbReader.h"
#include "TextException.h"
#include "TextDbWriter.h"
#include "Vbrt.h"
#include "Windows1252.h"
#include "WinPrompts.h"
#include "ZqUtil32.h"

#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace FIke2::Detail {
std::string text(int number)
{
  return MIniName::GetResString(number);
}

std::string promptSaveAs(const std::string& proposedPath)
{
  // A file to write, in the database's folder: never a folder chooser.
  return Outils::PromptForFileName("ke2", proposedPath, "Save DB as...", MIniName::GetResString(103), WinPrompts::PromptToSave);
}

struct DatabaseLock::Held
{
  explicit Held(const std::string& path) : lock(path) {}
  SafeFile::FileLock lock;
};

DatabaseLock::DatabaseLock(const std::string& path, const std::string& nothingDone) : myHeld(new Held(path))
{
  if (!myHeld->lock.held()) {
    delete myHeld;
    throw DatabaseError("The database \"" + path + "\" is being written by another program; " + nothingDone +
                        ". Try again in a moment.");
  }
}

DatabaseLock::~DatabaseLock()
{
  delete myHeld;
}

std::string newId()
{
  return Outils::CutAtNull(ZqUtil32::GenerateID());
}

bool isMarker(const std::string& line, Marker marker)
{
  // The marker texts are fetched once: every line read is compared with them.
  static const std::map<int, std::string> markers = [] {
    std::map<int, std::string> texts;
    for (int number = 3000; number <= 3021; ++number)
      texts[number] = text(number);
    return texts;
  }();
  const auto found = markers.find(marker);
  return found != markers.end() && DbItemLocator::isMarker(line, found->second);
}

std::string trim(const std::string& text)
{
  return Outils::Trim(text);
}

std::string fileText(const std::string& line)
{
  return Windows1252::toUtf8(trim(line));
}

bool isReadOnly(const std::string& path)
{
  struct stat status;
  if (::stat(path.c_str(), &status) != 0)
    return false;
  // No write permission bit, or none for this user (a colleague's file that
  // the group may not write, a read-only file system).
  return (status.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno != ENOENT);
}

std::string unwritableFolder(const std::string& path, bool backup)
{
  // The temporary file goes beside the real file; the backup copies beside
  // the path given, where the engineer looks.
  std::vector<std::string> folders{Outils::StripBackslash(Outils::GetFolder(SafeFile::realTarget(path)))};
  if (backup)
    folders.push_back(Outils::StripBackslash(Outils::GetFolder(path)));
  for (std::string& folder : folders) {
    if (folder.empty())
      folder = "/";
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && errno != ENOENT)
      return folder;
  }
  return {};
}

std::string folderRefusal(const std::string& folder, const std::string& path)
{
  return "The folder \"" + folder + "\" is read only: the database \"" + path +
         "\" cannot be saved there (a save writes its new version and its backup copy beside it).";
}

void itemHeader(TextDbWriter& out, int n, const std::string& kindWord)
{
  out.line(text(SECTION));
  out.line("*");
  out.line(TextDbNumber::print(n));
  out.line(kindWord);
}

void blockHead(TextDbWriter& out, Marker marker)
{
  out.line("*");
  out.line(text(marker));
}

void commentLine(TextDbWriter& out, const std::string& title)
{
  out.line("*" + tabbed(title));
}

std::string tabbed(const std::string& text)
{
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\u00A7") == 0) {
      out += '\t';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string tabbedEach(const std::vector<std::string>& values)
{
  std::string out;
  for (const std::string& value : values)
    out += value + "\t";
  return out;
}

std::string padded(const std::string& text, std::size_t width)
{
  // Width in characters: UTF-8 continuation bytes take no place.
  std::size_t characters = 0;
  for (const char c : text)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return characters >= width ? text : text + std::string(width - characters, ' ');
}

std::string str(std::size_t i)
{
  return TextDbNumber::print(static_cast<int>(i));
}
} // namespace FIke2::Detail

const std::string* FIke2::Detail::BlockWalker::listLine(bool keepBlank)
{
  const std::string* line = in.readListLine(keepBlank);
  next = in.current();
  return line;
}

void FIke2::Detail::BlockWalker::skipBlock()
{
  while (listLine()) {
  }
}
