// The splash and about forms: title and shadow, version text, and the
// warning labels of an experimental build.

#include "FM_About.h"
#include "FM_Load.h"
#include "FrameFormsTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Builds the splash and about forms for chosen version numbers and reads their labels, sizes and
// visibility back through the object names of the child widgets. The forms take the version from
// the shared SuiteProgram::state(), so a test that depends on it calls version() before it
// constructs the form. Revisions on both sides of 2000 are tried, since the warnings appear from
// there on. Positions are compared with each other and not with fixed pixels, so the tests do not
// depend on the fonts.
class SplashAndAbout : public FrameFormsTest
{
protected:
  static void version(int major, int minor, int revision)
  {
    SuiteProgram::state().Major = major;
    SuiteProgram::state().Minor = minor;
    SuiteProgram::state().Revision = revision;
  }
};
} // namespace

TEST_F(SplashAndAbout, TheSplashShowsTitleVersionAndTheWarningsOfAnExperimentalBuild)
{
  struct Case
  {
    int revision;
    const char* version;
    bool warned;
  };
  // Revision 1999 is the last one without warnings; 2003 reads as t3, three above 2000, and has
  // them.
  for (const Case& c : {Case{207, "Version 6.1b", false}, Case{1999, "Version 6.1", false}, Case{2003, "Version 6.1 t3", true}}) {
    version(6, 1, c.revision);
    FM_Load splash;
    // A child of a form that is not shown reports isVisible() as false, so the form must be shown
    // before the warnings are checked.
    splash.show();
    EXPECT_EQ(child<QLabel>(splash, "LB_Title_0")->text(), "Kesp2000");
    EXPECT_EQ(child<QLabel>(splash, "LB_Title_1")->text(), "Kesp2000");
    EXPECT_EQ(child<QLabel>(splash, "LB_Version")->text(), c.version) << c.revision;
    EXPECT_FALSE(child<QLabel>(splash, "LB_32bits")->isVisible());
    QLabel* first = child<QLabel>(splash, "LB_Warning1");
    QLabel* second = child<QLabel>(splash, "LB_Warning2");
    EXPECT_EQ(first->isVisible(), c.warned) << c.revision;
    EXPECT_EQ(second->isVisible(), c.warned) << c.revision;
    EXPECT_EQ(first->text(), "WARNING: Experimental version");
    EXPECT_EQ(second->text(), "DO NOT USE FOR OFFICIAL CALCULATIONS");
    if (c.warned) {
      const QWidget* panel = child<QWidget>(splash, "PAN_Solandix");
      const QLabel* versionLabel = child<QLabel>(splash, "LB_Version");
      EXPECT_GT(first->y(), versionLabel->geometry().bottom());
      // Qt's bottom() is the last row inside the rectangle: a first label at y 100 with height 20
      // has bottom 119, which puts the second at 129 with nine free rows between them.
      EXPECT_EQ(second->y(), first->geometry().bottom() + 10);
      EXPECT_EQ(first->width(), panel->width() - 20);
      EXPECT_LE(second->geometry().bottom(), panel->height());
    }
  }
}

TEST_F(SplashAndAbout, TheTitleShadowFollowsTheTitle)
{
  FM_Load splash;
  splash.setTitle("Septin");
  EXPECT_EQ(child<QLabel>(splash, "LB_Title_1")->text(), "Septin");
  FM_About about;
  // The carriage return must arrive in both labels as a line feed, which QLabel shows as a line
  // break.
  about.setTitle("Kesp2000\rv6.1b");
  // The shell's caption: title, carriage return, version.
  EXPECT_EQ(child<QLabel>(about, "LB_Title_0")->text(), "Kesp2000\nv6.1b");
  EXPECT_EQ(child<QLabel>(about, "LB_Title_1")->text(), "Kesp2000\nv6.1b");
  const QLabel* title = child<QLabel>(about, "LB_Title_0");
  const QLabel* shadow = child<QLabel>(about, "LB_Title_1");
  // The title lies to the right of its shadow and below it, by an amount the test leaves open.
  EXPECT_GT(title->x(), shadow->x());
  EXPECT_GT(title->y(), shadow->y());
  EXPECT_EQ(title->width(), shadow->width());
}

TEST_F(SplashAndAbout, TheAboutFormGrowsForTheWarningsOfAnExperimentalBuild)
{
  // The form is 400 twips taller with the warnings. At 1440 twips to the inch, 5400 twips are 3.75
  // inches, or 360 pixels at 96 dpi.
  for (const auto& [revision, twips, warned] : {std::tuple{1999, 5000, false}, std::tuple{2000, 5400, true}}) {
    version(6, 1, revision);
    FM_About about;
    about.show();
    // Converted with the form's own resolution, so the check holds on screens of different
    // scaling.
    EXPECT_EQ(about.height(), FM_About::twipsToPixels(twips, about.logicalDpiY())) << revision;
    EXPECT_EQ(child<QLabel>(about, "LB_Warning1")->isVisible(), warned);
    EXPECT_EQ(child<QLabel>(about, "LB_Warning2")->isVisible(), warned);
    if (warned) {
      const QPushButton* ok = child<QPushButton>(about, "BT_Ok");
      EXPECT_GT(child<QLabel>(about, "LB_Warning1")->y(), ok->y());
      EXPECT_GT(child<QLabel>(about, "LB_Warning2")->y(), child<QLabel>(about, "LB_Warning1")->y());
      EXPECT_LE(child<QLabel>(about, "LB_Warning2")->geometry().bottom(), about.height());
    }
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(child<QLabel>(about, "LB_RuleEdition")->text(), "Pelk Rules    in force");
    EXPECT_FALSE(child<QLineEdit>(about, "Text1")->text().isEmpty());
    const QLabel* mark = child<QLabel>(about, "IM_Zq");
    EXPECT_EQ(mark->size(), child<QLabel>(about, "IM_Pelk")->size());
    // ReturnByValue selects the overload that returns a QPixmap and not a pointer; a null one
    // would mean that no picture was set.
    EXPECT_FALSE(mark->pixmap(Qt::ReturnByValue).isNull());
  }
}

TEST_F(SplashAndAbout, OkClosesTheAboutForm)
{
  FM_About about;
  about.setIcon(QPixmap(32, 32));
  about.show();
  QTest::mouseClick(child<QPushButton>(about, "BT_Ok"), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
  // A new QDialog has the result 0, which is Rejected, so Accepted must come from the click.
  EXPECT_EQ(about.result(), QDialog::Accepted);
}
