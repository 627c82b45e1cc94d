/*
 * Shows warnings, switches the wait pointer and places the splash window. The pointer's state is
 * one flag in SuiteProgram::state(), shared by MouseWait and MouseDefault.
 */
#include "Outils.h"
#include "SuiteProgram.h"
#include "Vbrt.h"
#include "WinPrompts.h"

#include <QCursor>
#include <QGuiApplication>
#include <cmath>

void Outils::MsgWarning(const std::string& text)
{
  // Taken off first, or the hourglass would stay while the box waits for an answer.
  MouseDefault();
  WinPrompts::message({ExpandLineBreaks(text), SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::Exclamation});
}

// The hourglass is one override of the application's pointer, set once
// however often MouseWait is called and taken off by one MouseDefault.
void Outils::MouseWait()
{
  bool& waiting = SuiteProgram::state().WaitPointer;
  // Without a GUI application the cast gives null, and just the flag changes.
  if (!waiting && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  waiting = true;
}

void Outils::MouseDefault()
{
  bool& waiting = SuiteProgram::state().WaitPointer;
  if (waiting && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::restoreOverrideCursor();
  waiting = false;
}

Outils::Position Outils::CenterSplash(int screenWidth, int screenHeight, int formWidth, int formHeight)
{
  const double left = Vbrt::roundHalfEven(static_cast<double>(screenWidth) - formWidth);
  // Rounded before halving: 0.75 * 1082 - 400 = 411.5 gives 412, then 206. The halving cuts toward
  // zero.
  const double top = Vbrt::roundHalfEven(0.75 * screenHeight - formHeight);
  return {static_cast<int>(std::trunc(left / 2.0)), static_cast<int>(std::trunc(top / 2.0))};
}
