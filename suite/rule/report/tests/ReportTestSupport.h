#pragma once
// What the report's tests share: the page settings a fresh [Print Data]
// gives (margins 2.2, 1 and 2 cm, Arial 10, numbered from 1) and a chapter
// printed on a PDF file in the test's temporary folder, to be read back or
// looked at.

#include "DrawSurface.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "SettingsRecords.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace ReportTestSupport {

inline PrintSettings PageSettings()
{
  PrintSettings settings;
  settings.LeftMargin = 2.2f;
  settings.FootMargin = 1.0f;
  settings.BottomMargin = 2.0f;
  settings.FontSize = 10;
  settings.FontName = "Arial";
  settings.StartPage = 1;
  return settings;
}

// The PDF file `fileName` in the temporary folder, written anew by `print`
// on a page set up with the settings (the page is not set up when
// `initPage` is false: the caller's print does it); its path.
inline std::filesystem::path PrintPdf(const std::string& fileName, PrintSettings& settings, const std::function<void(PrintTarget&)>& print,
                                      bool initPage = true)
{
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / fileName;
  std::filesystem::remove(path);
  {
    Draw::PdfSurface pdf(path.string());
    PrintTarget target{pdf, fileName};
    EXPECT_TRUE(target.documentStarted()) << fileName;
    if (target.documentStarted()) {
      if (initPage)
        PrintUtilities::InitPage(target, settings);
      print(target);
    }
  }
  return path;
}

} // namespace ReportTestSupport
