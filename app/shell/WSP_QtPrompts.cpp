/*
 * Connects Qt callers to the prompt layer, converting their strings to std::string.
 */
#include "WSP_QtPrompts.h"

#include "QtPrompts.h"
#include "WSP_MainWindowBase.h"
#include "WSP_Program.h"

WinPrompts::Handler& WSP_QtPrompts::windows()
{
  // The lambda reads the main window when called, so the handler can be made before that window
  // exists.
  static QtPrompts prompts([]() -> QWidget* { return WSP_Program::mainWindow(); });
  return prompts;
}

void WSP_QtPrompts::showOk(const QString& title, const QString& text, WinPrompts::Icon icon)
{
  QString lines = text;
  lines.replace('\n', '\r');
  WinPrompts::message({lines.toStdString(), title.toStdString(), WinPrompts::Buttons::OK, icon});
}

QString WSP_QtPrompts::dialogFilter(const std::string& pairs)
{
  return QString::fromStdString(WinPrompts::dialogFilter(pairs));
}
