#pragma once
// The rules application's use of the prompt layer's Qt windows (QtPrompts,
// which the program installs at start-up over its main window; tests install
// a script instead).
#include "WinPrompts.h"

#include <QString>

namespace WSP_QtPrompts {
// The handler the program installs: boxes over the main window.
WinPrompts::Handler& windows();

// An OK box through the installed handler, whichever it is.
void showOk(const QString& title, const QString& text, WinPrompts::Icon icon);

// A filter of caption and pattern pairs ("KE2 files|*.ke2|All files|*.*")
// as a file dialog reads it ("KE2 files (*.ke2);;All files (*.*)").
QString dialogFilter(const std::string& pairs);
} // namespace WSP_QtPrompts
