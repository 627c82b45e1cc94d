#pragma once
// A printer for the print tests: an A4 printable area (21 by 29.7 cm) at 100
// pixels per centimetre whose calls are recorded, with the page settings'
// defaults; the recorded positions are micrometres.

#include "OffscreenApplication.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

class PrintTest : public ::testing::Test
{
protected:
  PrintTest()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "SuitePrint";
    PrintUtilities::state() = {};
    mySettings.LeftMargin = 2.2f;
    mySettings.FootMargin = 1.0f;
    mySettings.BottomMargin = 2.0f;
    mySettings.FontSize = 10;
    mySettings.FontName = "Arial";
    mySettings.StartPage = 1;
    mySettings.SymbolFontName = "Symbol";
  }

  static constexpr double UnitsPerCm = 10000.0;
  static int units(double cm) { return static_cast<int>(std::lround(cm * UnitsPerCm)); }

  // The first text call with exactly that text, or nothing.
  std::optional<Draw::RecordedCall> textCall(const std::string& text) const
  {
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.text == text)
        return call;
    return std::nullopt;
  }
  bool printed(const std::string& text) const { return textCall(text).has_value(); }

  WinPrompts::ScriptedPrompts myBoxes;
  Draw::RecordingSurface myPrinter{2100, 2970, 254};
  PrintTarget myTarget{myPrinter, "test"};
  PrintSettings mySettings;
};
