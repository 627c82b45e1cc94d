// Every number field of the shell, started as the desktop starts it: its
// main window, the database dialog and the about box, their boxes and grid
// columns found by walking the widgets. The shell asks for names and paths,
// never for a number: a number box or grid column without a rule, or a spin
// box that takes numbers by its own rule, fails.

#include "FM_Inport.h"
#include "NumberFieldWalk.h"
#include "ShellTest.h"

#include <QAction>

TEST_F(ShellTest, EveryNumberFieldOfEveryWindowTakesWhatIsTypedOrRefusesIt)
{
  FM_Main& window = startOnExample();
  window.show();
  QApplication::processEvents();
  std::vector<std::string> walked;
  NumberFieldWalk::Walk(window, myBoxes);
  walked.push_back(window.objectName().toStdString());
  {
    FM_Inport::Player user([&](FM_Inport& form) {
      form.show();
      QApplication::processEvents();
      NumberFieldWalk::Walk(form, myBoxes);
      walked.push_back(form.objectName().toStdString());
      return int(QDialog::Rejected);
    });
    trigger(window, "ME_FileOpen");
  }
  KespShell::state().Dialogs.ShowModal = [&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    NumberFieldWalk::Walk(dialog, myBoxes);
    walked.push_back(dialog.objectName().toStdString());
  };
  trigger(window, "ME_HelpAbout");
  EXPECT_EQ(walked.size(), 3u);
  EXPECT_EQ(walked[1], "FM_Inport");
}
