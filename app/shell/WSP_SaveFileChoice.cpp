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
  return WinPrompts::askReplace(name, WinPrompts::Buttons::YesNoCancel);
}

std::optional<std::string> choose(const Request& request, const std::optional<std::string>& firstName)
{
  std::optional<std::string> offered = firstName;
  for (;;) {
    std::string name;
    // The prompt asks itself before the file it was answered is replaced
    // (No there shows it again); the question is asked here only of a
    // name it did not see: one given, or one the extension lengthened.
    bool asked = false;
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
      asked = name == *chosen && (request.prompt.flags & WinPrompts::PromptToSave) != 0;
    }
    if (asked || !QFileInfo::exists(QString::fromStdString(name)))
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
