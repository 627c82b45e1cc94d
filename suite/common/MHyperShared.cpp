#include "MHyperShared.h"

#include "DLL_GrKesp.h"
#include "Outils.h"
#include "Vbrt.h"

namespace {
MHyperShared::MainWindowLines& lines()
{
  static MHyperShared::MainWindowLines theLines;
  return theLines;
}

std::function<void()>& changeHandler()
{
  static std::function<void()> handler;
  return handler;
}

void changed()
{
  if (changeHandler())
    changeHandler()();
}
} // namespace

const MHyperShared::MainWindowLines& MHyperShared::mainWindow()
{
  return lines();
}

void MHyperShared::SetChangeHandler(std::function<void()> handler)
{
  changeHandler() = std::move(handler);
}

void MHyperShared::ResetMainWindow()
{
  lines() = {};
  changed();
}

void MHyperShared::SetStatusText(const std::string& text)
{
  if (lines().Status == text)
    return;
  lines().Status = text;
  changed();
}

void MHyperShared::ShowStatusText(const std::string& text)
{
  SetStatusText(text.empty() ? text : text + "...");
}

void MHyperShared::TraceMessage(int number, const Outils::Args& arguments)
{
  if (number == 0) {
    lines().Messages.clear();
    changed();
    return;
  }
  TraceMessage(DLL_GrKesp::GetResString(number), arguments);
}

void MHyperShared::TraceMessage(const std::string& text, const Outils::Args& arguments)
{
  lines().Messages.push_back(Outils::FormatMessage(text, arguments));
  changed();
}

std::string MHyperShared::FormatValue(float value)
{
  return Vbrt::format(value, DLL_GrKesp::GetResString(801));
}
