// The shell's status line: status texts, freezing, and the flagging in red
// that takes the place of a message list.

#include "DLL_GrKesp.h"
#include "Mgeneral.h"
#include "ShellTest.h"

#include <QLabel>

namespace {
class StatusLine : public ShellTest
{
protected:
  static QColor colour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }
};

TEST_F(StatusLine, WarningsAndTraceMessagesTurnItRedWithoutChangingItsText)
{
  FM_Main& window = startOnExample();
  QLabel& line = *child<QLabel>(window, "PAN_Help");
  const QColor normal = colour(line);
  MHyperShared::SetStatusText("Reading");
  EXPECT_EQ(line.text(), "Reading...");
  // A trace message that reads as the caption leaves the colour.
  MHyperShared::TraceMessage("Reading...");
  EXPECT_EQ(colour(line), normal);
  // Another text, by number or as a text: red, the caption kept, no list.
  MHyperShared::TraceMessage(1066);
  EXPECT_EQ(colour(line), QColor(255, 0, 0));
  EXPECT_EQ(line.text(), "Reading...");
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
  // A new status text takes the normal colour back.
  MHyperShared::SetStatusText("Writing");
  EXPECT_EQ(colour(line), normal);
  // A warning: its box, and the line red.
  DLL_GrKesp::ShowErrorRes(1020, {"x.ke2"});
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"File x.ke2 does not exist"});
  EXPECT_EQ(myBoxes.messages[0].title, "VANDREL HULL");
  EXPECT_EQ(colour(line), QColor(255, 0, 0));
  EXPECT_TRUE(MHyperShared::mainWindow().Messages.empty());
  // Clearing a message list there is none of flags nothing.
  MHyperShared::SetStatusText("");
  MHyperShared::TraceMessage(0);
  EXPECT_EQ(colour(line), normal);
}

TEST_F(StatusLine, WhileFrozenAStatusTextOnlyResetsTheColour)
{
  FM_Main& window = startOnExample();
  QLabel& line = *child<QLabel>(window, "PAN_Help");
  const QColor normal = colour(line);
  DLL_GrKesp::ShowStatusRes(610, {"Midship"});
  EXPECT_EQ(line.text(), "Importing 'Midship'...");
  Mgeneral::FreezeStatusLine();
  EXPECT_EQ(line.property("Tag").toString(), "0");
  MHyperShared::TraceMessage("Compute Panels");
  EXPECT_EQ(colour(line), QColor(255, 0, 0));
  MHyperShared::SetStatusText("Compute Panels");
  EXPECT_EQ(line.text(), "Importing 'Midship'...");
  EXPECT_EQ(colour(line), normal);
  Mgeneral::ReleaseStatusLine();
  EXPECT_EQ(line.property("Tag").toString(), "-1");
  MHyperShared::SetStatusText("Compute Panels");
  EXPECT_EQ(line.text(), "Compute Panels...");
}

TEST_F(StatusLine, TheSameTextAgainChangesNothing)
{
  FM_Main& window = startOnExample();
  QLabel& line = *child<QLabel>(window, "PAN_Help");
  MHyperShared::SetStatusText("Reading");
  int changes = 0;
  MHyperShared::SetChangeHandler([&changes] { ++changes; });
  // The caption itself as the text: nothing is shown again.
  MHyperShared::SetStatusText("Reading...");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(MHyperShared::mainWindow().Status, "Reading...");
  EXPECT_EQ(line.text(), "Reading...");
}
} // namespace
