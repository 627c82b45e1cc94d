#include "WSP_SaveFileChoice.h"

#include "ML_Tracklog.h"

#include <QFileInfo>
#include <QString>

namespace WSP_SaveFileChoice {

std::string withExtension(const std::string& name, const std::string& extension)
{
  const QString text = QString::fromStdString(name);
  const QString wanted = QString::fromStdString(extension).toUpper();
  if (text.right(wanted.size()).toUpper() == wanted)
    return name;
  return name + extension;
}

WinPrompts::Answer askOverride(const std::string& name)
{
  WinPrompts::Message box;
  box.title = "Overriding " + name;
  box.text = QString("File %1 already exists <p><b>Do you want to override it?</b>").arg(QString::fromStdString(name)).toStdString();
  box.buttons = WinPrompts::Buttons::YesNoCancel;
  box.icon = WinPrompts::Icon::Exclamation;
  return WinPrompts::message(box);
}

std::optional<std::string> choose(const Request& request, const std::optional<std::string>& firstName)
{
  std::optional<std::string> offered = firstName;
  for (;;) {
    std::string name;
    if (offered) {
      name = *offered;
      offered.reset();
    } else {
      const std::optional<std::string> chosen = WinPrompts::file(request.prompt);
      if (!chosen || chosen->empty()) {
        ML_Tracklog::GetInstance()->AppendWarning(request.abortWarning.c_str(), false);
        return std::nullopt;
      }
      name = withExtension(*chosen, request.extension);
    }
    if (!QFileInfo::exists(QString::fromStdString(name)))
      return name;
    switch (askOverride(name)) {
    case WinPrompts::Answer::Yes:
      return name;
    case WinPrompts::Answer::No:
      continue;
    default:
      ML_Tracklog::GetInstance()->AppendWarning(request.abortWarning.c_str(), false);
      return std::nullopt;
    }
  }
}
} // namespace WSP_SaveFileChoice
