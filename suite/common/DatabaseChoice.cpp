#include "DatabaseChoice.h"

#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2_ItemLocator.h"
#include "FiBSD2000.h"
#include "TextDbReader.h"
#include "FIke2.h"
#include "Outils.h"
#include "Vbrt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

std::optional<std::string> DatabaseChoice::Refusal(const std::string& path)
{
  if (path.empty() || !Outils::FileExist(path))
    return std::string();
  TextDbReader in;
  if (!in.open(path))
    return "The file \"" + path + "\" cannot be read.";
  const FIke2::Detail::ItemLocator located(in);
  if (const std::optional<DbFault> fault = located.readFault())
    return DatabaseError(path, fault->line, fault->what).text();
  // A program works on the basic ship data of its database: without their
  // block it would go on with none, and write its items beside nothing.
  for (std::size_t i = 0; i < located.firstHeader(); ++i)
    if (in.lineAt(i) == FiBSD2000::BsdBlockHeader)
      return std::nullopt;
  return DatabaseError(path, located.firstHeader() + (located.firstHeader() < in.lineCount() ? 1 : 0),
                       "the database holds no basic ship data (no line \"" + std::string(FiBSD2000::BsdBlockHeader) +
                           "\" before its first item)")
      .text();
}

bool DatabaseChoice::IsUsableDatabase(const std::string& path)
{
  return !Refusal(path);
}

std::string DatabaseChoice::RefusalMessage(const std::optional<std::string>& why)
{
  // The file refused, and why, when there is one to name.
  std::string text = DLL_GrKesp::GetResString(1019);
  if (why && !why->empty())
    text += "\n" + *why;
  return text;
}

std::string DatabaseChoice::PromptForDatabase(const std::string& proposed)
{
  std::string path = proposed;
  std::optional<std::string> why = Refusal(proposed);
  for (;;) {
    DLL_GrKesp::ShowErrorRes(RefusalMessage(why));
    const std::string chosen = Outils::PromptForFileName("ke2", path, "Select database", DLL_GrKesp::GetResString(103), 0);
    if (chosen.empty() || !Outils::FileExist(chosen))
      return {};
    why = Refusal(chosen);
    if (!why)
      return Outils::AbsolutePath(chosen);
    path = chosen;
  }
}

std::string DatabaseChoice::ArgumentPath(const std::string& argument)
{
  if (argument.empty())
    return argument;
  std::error_code failed;
  const std::filesystem::path made = std::filesystem::absolute(argument, failed);
  if (failed)
    return argument;
  const std::filesystem::path relative = made.relative_path();
  if (std::find(relative.begin(), relative.end(), std::filesystem::path("..")) != relative.end()) {
    // Dropping "a/.." by its letters would be wrong when "a" is a link to a
    // folder elsewhere: its folder is found as the system finds it, and the
    // file keeps its own name (itself possibly a link).
    const std::filesystem::path folder = std::filesystem::weakly_canonical(made.parent_path(), failed);
    if (!failed && made.filename() != "..")
      return (folder / made.filename()).string();
  }
  return made.lexically_normal().string();
}

std::int16_t DatabaseChoice::ItemArgument(const std::string& text)
{
  double value = 0.0;
  try {
    value = Vbrt::val(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (!(value >= 1.0 && value <= 32767.0))
    return 0;
  return static_cast<std::int16_t>(std::floor(value));
}
