#include "Outils.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <cmath>

void Outils::MsgWarning(const std::string& text)
{
  MouseDefault();
  WinPrompts::message({ExpandLineBreaks(text), SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
}

void Outils::MouseWait()
{
  SuiteProgram::state().WaitPointer = true;
}

void Outils::MouseDefault()
{
  SuiteProgram::state().WaitPointer = false;
}

Outils::Position Outils::CenterSplash(int screenWidth, int screenHeight, int formWidth, int formHeight)
{
  const double left = Vbrt::roundHalfEven(static_cast<double>(screenWidth) - formWidth);
  const double top = Vbrt::roundHalfEven(0.75 * screenHeight - formHeight);
  return {static_cast<int>(std::trunc(left / 2.0)), static_cast<int>(std::trunc(top / 2.0))};
}
