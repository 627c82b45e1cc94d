#include "DLL_GrKesp.h"

#include "GrKesp.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SuiteProgram.h"
#include "SuiteText.h"

namespace {
std::optional<std::string> catalogueText(int number)
{
  std::u16string buffer(3000, u'\0');
  const std::int32_t length = GrKesp::ZqGrKes32_LoadKespinString(number, buffer.data(), static_cast<std::int32_t>(buffer.size()));
  if (length <= 0)
    return std::nullopt;
  return SuiteText::toUtf8(std::u32string(buffer.begin(), buffer.begin() + length));
}

std::string textOr(int number, const char* missing)
{
  if (std::optional<std::string> text = catalogueText(number))
    return *text;
  std::string placeholder = missing;
  placeholder += std::to_string(number);
  return placeholder;
}
} // namespace

std::string DLL_GrKesp::GetResString(int number)
{
  return textOr(number, "Res #");
}

std::string DLL_GrKesp::FormatRes(int number, const Outils::Args& arguments)
{
  return Outils::FormatMessage(GetResString(number), arguments);
}

std::string DLL_GrKesp::FormatRes(const std::string& text, const Outils::Args& arguments)
{
  return Outils::FormatMessage(text, arguments);
}

void DLL_GrKesp::ShowStatusRes(int number, const Outils::Args& arguments)
{
  MHyperShared::SetStatusText(Outils::FormatMessage(textOr(number, "Status #"), arguments));
}

void DLL_GrKesp::ShowStatusRes(const std::string& text, const Outils::Args& arguments)
{
  MHyperShared::SetStatusText(Outils::FormatMessage(text, arguments));
}

void DLL_GrKesp::ShowErrorRes(int number, const Outils::Args& arguments)
{
  ShowErrorRes(GetResString(number), arguments);
}

void DLL_GrKesp::ShowErrorRes(const std::string& text, const Outils::Args& arguments)
{
  const std::string message = Outils::FormatMessage(text, arguments);
  MHyperShared::TraceMessage(message);
  SuiteProgram::state().SplashShown = false;
  Outils::MsgWarning(message);
}
