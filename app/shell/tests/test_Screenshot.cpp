#include "ShellTest.h"

#include "TabSys_Container.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_MessageWindow.h"
#include "dlgAbout.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>

namespace {
// Where a test leaves the picture it rendered, for a person to look at.
QString picturePath(const char* name)
{
  const QByteArray folder = qgetenv("VH_SCREENSHOT_DIR");
  return QDir(folder.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(folder)).filePath(name);
}
} // namespace

class Screenshot : public ShellTest
{
};

TEST_F(Screenshot, MainWindowWithTheExampleSection)
{
  loadExample(1);
  window->show();
  QApplication::processEvents();
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  picture.save(picturePath("kvb-rules-main-window.png"));
  EXPECT_EQ(picture.size(), window->size());
}

TEST_F(Screenshot, TheDialogs)
{
  WSP_DlgCalcOptions::resetRemembered();
  WSP_DlgCalcOptions options(window, nullptr, true);
  options.show();
  QApplication::processEvents();
  const QImage optionsPicture = options.grab().toImage();
  optionsPicture.save(picturePath("kvb-rules-calc-options.png"));
  EXPECT_EQ(optionsPicture.size(), QSize(888, 610));
  dlgAbout about(window, nullptr, true);
  about.show();
  QApplication::processEvents();
  const QImage aboutPicture = about.grab().toImage();
  aboutPicture.save(picturePath("kvb-rules-about.png"));
  EXPECT_EQ(aboutPicture.size(), QSize(420, 360));
}
