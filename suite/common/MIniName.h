#pragma once
// The shell's copies of the catalogue wrappers. They read the same texts as
// DLL_GrKesp; the error box goes to the status line instead of the message
// list.

#include "OutilsArgs.h"

#include <string>

namespace MIniName {
std::string GetResString(int number);
std::string FormatRes(int number, const Outils::Args& arguments = {});
std::string FormatRes(const std::string& text, const Outils::Args& arguments = {});
void ShowStatusRes(int number, const Outils::Args& arguments = {});
// Default pointer, the message on the status line and in a warning box.
void ShowErrorRes(int number, const Outils::Args& arguments = {});
void ShowErrorRes(const std::string& text, const Outils::Args& arguments = {});
} // namespace MIniName
