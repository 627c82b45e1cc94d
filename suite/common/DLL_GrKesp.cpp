/*
 * Looks up catalogue texts by number, fills in their arguments and returns them or shows them to
 * the user. Lookups go through textOr, which puts a numbered placeholder where the catalogue has
 * no text, so callers need not handle a missing one. Both error calls meet in showCatalogueError.
 */
#include "DLL_GrKesp.h"

#include "GrKesp.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "SuiteText.h"
#include "Vbrt.h"

#include <exception>

namespace {
std::optional<std::string> catalogueText(int number)
{
  std::u16string buffer(3000, u'\0');
  const std::int32_t length = GrKesp::ZqGrKes32_LoadKespinString(number, buffer.data(), static_cast<std::int32_t>(buffer.size()));
  if (length <= 0)
    return std::nullopt;
  // Only the reported length is taken, so the zero filling of the buffer stays out of the text.
  return SuiteText::toUtf8(std::u32string(buffer.begin(), buffer.begin() + length));
}

// For a missing number 7, "Res #" gives "Res #7".
std::string textOr(int number, const char* missing)
{
  if (std::optional<std::string> text = catalogueText(number))
    return *text;
  std::string placeholder = missing;
  placeholder += std::to_string(number);
  return placeholder;
}
} // namespace

std::optional<std::int32_t> DLL_GrKesp::TextNumber(const std::string& source)
{
  const std::string text = Outils::Trim(source);
  // The number must reach the end of the trimmed text: "1019" passes, "12abc" does not.
  if (text.empty() || Vbrt::valLength(text) != text.size())
    return std::nullopt;
  try {
    return Vbrt::toLong(Vbrt::val(text));
  } catch (const std::exception&) {
    return std::nullopt; // beyond 32 bits: no catalogue number
  }
}

std::string DLL_GrKesp::GetResString(int number)
{
  return textOr(number, "Res #");
}

std::string DLL_GrKesp::FormatRes(int number, const Outils::Args& arguments)
{
  return Outils::FormatMessage(GetResString(number), arguments);
}

std::string DLL_GrKesp::FormatRes(long value, const Outils::Args& arguments)
{
  // The value is turned into text first, so 1019 as a long gives "1019" and not catalogue text
  // 1019.
  return Outils::FormatMessage(Outils::Arg(value).text, arguments);
}

std::string DLL_GrKesp::FormatRes(double value, const Outils::Args& arguments)
{
  return Outils::FormatMessage(Outils::Arg(value).text, arguments);
}

std::string DLL_GrKesp::FormatRes(const std::string& text, const Outils::Args& arguments)
{
  return Outils::FormatMessage(text, arguments);
}

// The status line and the message are what a person is told on the way:
// a failure while telling must not stop the step that tells.
void DLL_GrKesp::ShowStatusRes(int number, const Outils::Args& arguments)
{
  try {
    // Uses textOr directly to get its own placeholder, "Status #".
    MHyperShared::SetStatusText(Outils::FormatMessage(textOr(number, "Status #"), arguments));
  } catch (const std::exception&) {
  }
}

void DLL_GrKesp::ShowStatusRes(const std::string& text, const Outils::Args& arguments)
{
  try {
    MHyperShared::SetStatusText(Outils::FormatMessage(text, arguments));
  } catch (const std::exception&) {
  }
}

namespace {
void showCatalogueError(const std::string& source, const Outils::Args& arguments)
{
  try {
    Outils::MouseDefault();
    const std::string message = Outils::FormatMessage(source, arguments);
    if (SuiteProgram::state().StatusLineMessages)
      MHyperShared::FlagStatusLine(message);
    else
      MHyperShared::AddMessageLine(message);
    // Comes last because it waits until the box is closed; the message is already listed or
    // flagged by then.
    MHyperShared::CloseSplashAndWarn(message);
  } catch (const std::exception&) {
  }
}
} // namespace

void DLL_GrKesp::ShowErrorRes(int number, const Outils::Args& arguments)
{
  showCatalogueError(GetResString(number), arguments);
}

void DLL_GrKesp::ShowErrorRes(const std::string& text, const Outils::Args& arguments)
{
  // A text such as "1019" is looked up; any other is shown as it stands.
  const std::optional<std::int32_t> number = TextNumber(text);
  showCatalogueError(number ? GetResString(*number) : text, arguments);
}
