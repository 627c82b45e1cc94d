#pragma once
// The preferences dialog of a bulkhead program: the shared dialog over the
// program's settings and screen view options. OK writes the settings and
// both size sets and gives the screen sizes to the view options without
// repainting (the drawing takes them at its next repaint); Preview repaints
// the drawing once with the sizes typed, then puts the former ones back.

#include "FM_Pref.h"

class QWidget;

namespace BhaPreferences {
// What the shared dialog reaches of the program: its settings, its screen
// view options, its settings file and the repaint of its drawing. The
// bulkhead drawing has no picture to fit to a section.
PreferencesHost Host();
// The dialog shown modally; true when it was closed with OK.
bool ShowPreferences(QWidget* parent = nullptr);
} // namespace BhaPreferences
