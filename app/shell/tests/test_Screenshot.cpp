#include "ShellTest.h"

#include "TabSys_Container.h"
#include "WSP_MessageWindow.h"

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
