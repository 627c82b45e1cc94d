#pragma once
// The steps of the test driver besides its sample report: each is chosen by
// its option as the first argument and gets the arguments after it. A step
// lives in a file of its own and is registered in the table of
// SuiteSampler.cpp.

#include <string>
#include <vector>

struct SampleStep
{
  const char* option; // "--dialogs"
  const char* usage;  // the arguments after the option
  int (*run)(const std::vector<std::string>& arguments);
};

// The shared dialogs on the test bulkhead arrangement: every dialog, or the
// one named, shown on the screen until closed; with "--grab file.png" the
// named dialog's picture is written instead.
int RunDialogSteps(const std::vector<std::string>& arguments);
// The rule kernel's drawing on a database's section: the section coloured
// by a view mode, plotted with its title block to PDF and exported as a
// bitmap; with "--grab mono|colour file.png" the print preview in those
// printer colours is written as a picture instead.
int RunKernelDrawing(const std::vector<std::string>& arguments);
