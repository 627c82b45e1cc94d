#pragma once
// A clean suite program for each test of the frame's forms: the offscreen
// application, scripted boxes, an empty main window and program state.

#include "MHyperShared.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QWidget>
#include <gtest/gtest.h>

class FrameFormsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "Kesp2000";
    MHyperShared::ResetMainWindow();
  }

  template <class Widget> static Widget* child(const QWidget& form, const char* name)
  {
    Widget* widget = form.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  std::vector<std::string> boxTexts() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : myBoxes.messages)
      texts.push_back(box.text);
    return texts;
  }

  ScratchDir myScratch;
  WinPrompts::ScriptedPrompts myBoxes;
};
