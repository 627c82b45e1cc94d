#pragma once
// The one Qt application object that a test or benchmark program of windows
// needs, made on first use and living until the program ends; the windows
// are drawn offscreen unless QT_QPA_PLATFORM says otherwise. Application is
// QApplication or the program's own application class.
#include <QApplication>

template <class Application = QApplication> void ensureOffscreenApplication(const char* programName)
{
  if (QApplication::instance())
    return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[64] = {};
  qstrncpy(name, programName, sizeof name);
  static char* argv[] = {name, nullptr};
  static Application application(argc, argv);
}
