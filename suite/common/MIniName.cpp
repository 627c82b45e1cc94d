/*
 * Hands catalogue reads, formatting and status texts straight on to DLL_GrKesp, while both error
 * calls end in the text overload, which does the showing itself.
 */
#include "MIniName.h"

#include "DLL_GrKesp.h"
#include "MHyperShared.h"
#include "Outils.h"

std::string MIniName::GetResString(int number)
{
  return DLL_GrKesp::GetResString(number);
}

std::string MIniName::FormatRes(int number, const Outils::Args& arguments)
{
  return DLL_GrKesp::FormatRes(number, arguments);
}

std::string MIniName::FormatRes(const std::string& text, const Outils::Args& arguments)
{
  return DLL_GrKesp::FormatRes(text, arguments);
}

void MIniName::ShowStatusRes(int number, const Outils::Args& arguments)
{
  DLL_GrKesp::ShowStatusRes(number, arguments);
}

void MIniName::ShowErrorRes(int number, const Outils::Args& arguments)
{
  ShowErrorRes(DLL_GrKesp::GetResString(number), arguments);
}

void MIniName::ShowErrorRes(const std::string& text, const Outils::Args& arguments)
{
  const std::string message = Outils::FormatMessage(text, arguments);
  Outils::MouseDefault();
  // Set before the box is called for, so the status line already carries the message, with "..."
  // added, when the warning comes up.
  MHyperShared::SetStatusText(message);
  Outils::MsgWarning(message);
}
