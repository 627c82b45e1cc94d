// The view commands on a section program's windows: the panel and plate
// lists, the panel chooser, the view dialog's check boxes, zooming the
// section picture, the pointers and the layout of the main window.

#include "FrameFormsTest.h"
#include "McontrolsForms.h"
#include "PainterSurface.h"
#include "PictureBoxControl.h"
#include "SectionRecord.h"
#include "SectionWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <memory>

namespace {
// Appends a panel and gives it the stated number of nodes, spaced one unit apart along y. Both
// appends raise the count that belongs to the list, so the counts and lists stay in step.
PanelRecord& addPanel(SectionRecord& section, const std::string& name, int nodes)
{
  PanelRecord& panel = SuiteList::append(section.NPanels, section.Panels);
  panel.Name = name;
  SuiteList::resize(panel.Nnode, panel.Nodes, 0);
  for (int j = 0; j < nodes; ++j) {
    NodeRecord& node = SuiteList::append(panel.Nnode, panel.Nodes);
    node.y = float(j);
    // The append has already raised the count, so 1 here means the node just added is the panel's
    // first; those after it are straight.
    node.Shape.Cur = panel.Nnode == 1 ? NodeShape::FirstNode : NodeShape::Straight;
  }
  return panel;
}

// Panels of 3, 1 and 3 nodes: the nodes are numbered 1 to 3, 4, 5 to 7.
SectionRecord threePanels()
{
  SectionRecord section;
  FIke2::ClearSection(section);
  // The blanks around the name are deliberate: the panel list must show it as "1 - Bottom".
  addPanel(section, " Bottom  ", 3);
  addPanel(section, "Stub", 1);
  addPanel(section, "Side", 3);
  // Panels count from 1, so this is the last one, "Side", at index 2 in the chooser.
  section.CurPanel = 3;
  return section;
}

// Copies the texts of a list in row order, so that a whole list can be compared at once.
std::vector<std::string> lines(const QListWidget& list)
{
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i)
    texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

// Gives the view commands a section of three panels, the windows they act on and a set of check
// boxes. The commands reach the windows through the record registered in SetUp.
class ViewCommands : public FrameFormsTest
{
protected:
  void SetUp() override
  {
    FrameFormsTest::SetUp();
    mySection = threePanels();
    // Drawing coordinates are metres times this number, which the zoom test uses when it asks for
    // device positions.
    myView.Sizes.UnitsPerMetre = 100;
    for (std::size_t i = 0; i < myBoxes_.size(); ++i) {
      // The unique pointers own the boxes; the commands get a second array of plain pointers to
      // the same ones.
      myBoxes_[i] = std::make_unique<QCheckBox>();
      myCheckBoxes[i] = myBoxes_[i].get();
    }
    myGraphWindow = std::make_unique<FM_Graph>();
    myChooserWindow = std::make_unique<FM_CBPanel>();
    myMenuWindow = std::make_unique<FM_Menu>();
    Mcontrols::SectionProgramWindows windows;
    windows.panelChooser = myChooserWindow.get();
    windows.graph = myGraphWindow.get();
    windows.menu = myMenuWindow.get();
    windows.section = &mySection;
    windows.screenView = &myView;
    // The record holds plain pointers to the fixture's members, so it is registered only once they
    // all exist.
    Mcontrols::SetProgramWindows(windows);
  }
  void TearDown() override
  {
    // Taken back while the windows still exist, because the registration outlasts a single test.
    // The pointer is reset as well, since an override cursor belongs to the whole application.
    Mcontrols::SetProgramWindows({});
    Mcontrols::DefaultPointer();
  }

  SectionRecord mySection;
  ViewOptions myView;
  // Made once the application exists.
  std::unique_ptr<FM_Graph> myGraphWindow;
  std::unique_ptr<FM_CBPanel> myChooserWindow;
  std::unique_ptr<FM_Menu> myMenuWindow;
  std::array<std::unique_ptr<QCheckBox>, 14> myBoxes_;
  Mcontrols::ViewCheckBoxes myCheckBoxes{};
};
} // namespace

TEST_F(ViewCommands, PanelAndPlateLists)
{
  QListWidget list;
  Mcontrols::FillPanelList(list, mySection);
  EXPECT_EQ(lines(list), (std::vector<std::string>{"1 - Bottom", "2 - Stub", "3 - Side"}));
  // Node numbers run on through the section: panels 1 and 2 have 3 + 1 nodes, so panel 3 starts at
  // 5. Its three nodes make two plates.
  Mcontrols::FillPlateList(list, mySection, 3);
  EXPECT_EQ(lines(list), (std::vector<std::string>{"5 - 6", "6 - 7"}));
  Mcontrols::FillPlateList(list, mySection, 2); // one node: no plate
  // The list still held two lines from the call above, so an empty list shows that filling clears
  // it first.
  EXPECT_TRUE(lines(list).empty());
  QComboBox box;
  Mcontrols::FillPlateList(box, mySection, 1);
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(1), "2 - 3");
}

TEST_F(ViewCommands, ThePanelChooserShowsThePanelsAndTheCurrentOne)
{
  QComboBox& chooser = *myChooserWindow->CB_Panel;
  Mcontrols::SyncPanelCombo();
  ASSERT_EQ(chooser.count(), 3);
  EXPECT_EQ(chooser.currentIndex(), 2);
  // Filling the chooser must not leave the program marked as busy.
  EXPECT_EQ(SuiteProgram::state().Busy, 0);
  // The same count: the lines are rewritten in place.
  mySection.Panels[1].Name = "Keel";
  mySection.CurPanel = 1;
  Mcontrols::SyncPanelCombo();
  EXPECT_EQ(chooser.itemText(0), "1 - Keel");
  EXPECT_EQ(chooser.currentIndex(), 0);
  mySection.CurPanel = 9; // out of range: nothing selected
  Mcontrols::SyncPanelCombo();
  EXPECT_EQ(chooser.currentIndex(), -1);
  // A section without panels leaves the chooser as it is.
  SectionRecord empty;
  FIke2::ClearSection(empty);
  // Works on a copy of the registered record, so that only the section changes and the chooser
  // stays the same.
  Mcontrols::SectionProgramWindows windows = Mcontrols::programWindows();
  windows.section = &empty;
  Mcontrols::SetProgramWindows(windows);
  Mcontrols::SyncPanelCombo();
  EXPECT_EQ(chooser.count(), 3);
}

TEST_F(ViewCommands, TheViewDialogsCheckBoxesAndTheSwitches)
{
  ViewSwitches shown;
  shown.Nodes = -1;
  shown.Thickness = -1;
  shown.ShowNeutralAxis = -1;
  shown.DeckLoads = -1; // has no box
  // Starts as busy, to show that the command itself sets the flag back to 0.
  SuiteProgram::state().Busy = -1;
  Mcontrols::ShowViewOptions(myCheckBoxes, shown);
  EXPECT_EQ(SuiteProgram::state().Busy, 0);
  // The three switches that are on appear in boxes 0, 7 and 13. The deck loads are on too, but
  // tick nothing.
  for (std::size_t i = 0; i < 14; ++i)
    EXPECT_EQ(myCheckBoxes[i]->isChecked(), i == 0 || i == 7 || i == 13) << i;

  myCheckBoxes[0]->setChecked(false);
  myCheckBoxes[12]->setChecked(true);
  myCheckBoxes[13]->setChecked(false);
  myCheckBoxes[5]->setCheckState(Qt::PartiallyChecked); // greyed is not ticked
  // Starts from a copy with known values, so a switch that the command leaves alone can be told
  // from one it sets.
  ViewSwitches read = shown;
  read.PanelOutlines = -1;
  // The number passed decides which switch the ticked box 12 goes to: StiffNumbers for 11,
  // ShowShearFlow for 26 and SpecialSpans for 9.
  Mcontrols::GetViewOptions(myCheckBoxes, read, 11);
  EXPECT_EQ(read.Nodes, 0);
  EXPECT_EQ(read.StiffNumbers, -1);
  EXPECT_EQ(read.Thickness, -1);
  EXPECT_EQ(read.Welding, 0);
  EXPECT_EQ(read.DeckLoads, -1);
  EXPECT_EQ(read.SpecialSpans, 0);
  EXPECT_EQ(read.ShowNeutralAxis, -1); // the section input program leaves it
  EXPECT_EQ(read.PanelOutlines, -1);
  // With the last argument true the neutral axis is read from its box as well, and box 13 was
  // unticked above. The deck loads, untouched by the first call, now become 0.
  Mcontrols::GetViewOptions(myCheckBoxes, read, 26, true);
  EXPECT_EQ(read.ShowNeutralAxis, 0);
  EXPECT_EQ(read.ShowShearFlow, -1);
  EXPECT_EQ(read.DeckLoads, 0);
  myCheckBoxes[13]->setCheckState(Qt::PartiallyChecked);
  Mcontrols::GetViewOptions(myCheckBoxes, read, 9, true);
  EXPECT_EQ(read.ShowNeutralAxis, -1); // greyed counts in the rule program
  EXPECT_EQ(read.SpecialSpans, -1);
}

TEST_F(ViewCommands, ZoomingCentresThePicturesWindowAndScalesIt)
{
  PictureBoxControl& picture = *myGraphWindow->PIC_Section;
  picture.resize(400, 300);
  // The corners are left -10, top 15, right 30 and bottom -15, so the window is 40 wide and -30
  // high; the negative height makes y grow upwards.
  picture.picture().Scale(-10.0f, 15.0f, 30.0f, -15.0f);
  // The factor 2 halves the window to 20 by -15. Centred on (4, 2), its left edge is 4 - 10 = -6
  // and its top 2 + 7.5 = 9.5.
  Mcontrols::ZoomView(picture, 4.0f, 2.0f, 2.0f);
  const Draw::PictureBox& zoomed = picture.picture();
  EXPECT_FLOAT_EQ(zoomed.ScaleLeft, -6.0f);
  EXPECT_FLOAT_EQ(zoomed.ScaleWidth, 20.0f);
  EXPECT_FLOAT_EQ(zoomed.ScaleTop, 9.5f);
  EXPECT_FLOAT_EQ(zoomed.ScaleHeight, -15.0f);
  // The drawing library maps the same window: its centre lies at the
  // centre of the surface.
  const Draw::DrawSurface& surface = picture.surface();
  // The picture is 400 by 300 pixels, so its middle is at 200 and 150. One pixel of rounding is
  // allowed.
  EXPECT_NEAR(surface.deviceX(4.0 * 100), 200.0, 1.0);
  EXPECT_NEAR(surface.deviceY(2.0 * 100), 150.0, 1.0);
  // A factor of 1 moves without zooming.
  Mcontrols::ZoomView(picture, 0.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(picture.picture().ScaleWidth, 20.0f);
  // The width stays 20, so centring on 0 puts the left edge at -10.
  EXPECT_FLOAT_EQ(picture.picture().ScaleLeft, -10.0f);
}

TEST_F(ViewCommands, PointersOfTheEditingModes)
{
  Mcontrols::CrossPointer();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  Mcontrols::SizeWEPointer();
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeHorCursor);
  Mcontrols::PickPointer();
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
  Mcontrols::SelectPointer();
  // Three pointers were set one after another, yet none is left here, so they do not pile up on
  // the cursor stack of Qt.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The selection pointer is set on the section's window itself, so other windows keep their own.
  EXPECT_EQ(myGraphWindow->cursor().shape(), Qt::BitmapCursor);
  Mcontrols::IBeamPointer();
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
  Mcontrols::DefaultPointer();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The window's own cursor is reset too, not only the one that applies to the whole application.
  EXPECT_EQ(myGraphWindow->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewCommands, NotImplementedSaysSo)
{
  Mcontrols::NotImplemented();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Not implemented"});
}

TEST_F(ViewCommands, TheChildWindowsAreLaidOutOverTheClientArea)
{
  QWidget client;
  client.resize(900, 600);
  QWidget statusLine;
  QLabel first(&statusLine), status(&statusLine);
  QComboBox messages(&statusLine);
  first.setGeometry(4, 2, 100, 20);
  status.setGeometry(110, 2, 200, 20);
  messages.setGeometry(320, 2, 200, 20);
  FM_Graph graph(&client);
  FM_CBPanel chooser(&client);
  chooser.resize(180, 30);
  QWidget other(&client);
  other.resize(180, 100);
  QWidget docked(&client);
  // This property marks a docked form: it is stretched to the bottom edge, while an unmarked form
  // is only moved.
  docked.setProperty("Tag", "-1");
  docked.resize(150, 100);
  client.show();

  int fits = 0, redraws = 0;
  // A copy keeps the section and the menu from SetUp and replaces only the windows laid out here.
  Mcontrols::SectionProgramWindows windows = Mcontrols::programWindows();
  windows.client = &client;
  windows.statusField = &status;
  windows.firstStatusField = &first;
  windows.CB_Error = &messages;
  windows.graph = &graph;
  windows.panelChooser = &chooser;
  windows.fitSectionPicture = [&] { ++fits; };
  // Stands for the real redraw, which ends the busy state; the counter shows whether it was asked
  // for.
  windows.refreshViews = [&] {
    ++redraws;
    SuiteProgram::state().Busy = 0;
  };
  Mcontrols::SetProgramWindows(windows);

  Mcontrols::ArrangeChildWindows(graph, false);
  // The section's window takes what the chooser leaves: 900 - 180 = 720 wide, over the full
  // height.
  EXPECT_EQ(graph.geometry(), QRect(0, 0, 720, 600));
  EXPECT_EQ(chooser.pos(), QPoint(720, 0));
  EXPECT_EQ(other.pos(), QPoint(720, 30)); // against the edge, under the chooser
  // A docked form takes the chooser's column under it, down to the bottom.
  EXPECT_EQ(docked.geometry(), QRect(720, 30, 150, 570));
  // The two status fields share the space right of x = 110, less 8 pixels for gaps. The 440 is in
  // twips, 1440 to the inch: at 96 dots per inch it is 29 pixels, giving (900 + 29 - 110 - 8) / 2
  // = 405.
  const int width = (900 + int(std::lround(440 * client.logicalDpiX() / 1440.0)) - 110 - 8) / 2;
  EXPECT_EQ(status.width(), width);
  EXPECT_EQ(messages.width(), width);
  EXPECT_EQ(messages.x(), 110 + width + 4);
  EXPECT_EQ(fits, 1);
  EXPECT_EQ(redraws, 0);
  // With false as the second argument the views are not redrawn, so the busy flag stays set for
  // the caller's own redraw.
  EXPECT_EQ(SuiteProgram::state().Busy, -1); // until the next redraw

  client.resize(1000, 500);
  // Without the second argument the views are redrawn. The new sizes follow from the client area:
  // 1000 - 180 = 820 wide, and 500 - 30 = 470 high for the docked form.
  Mcontrols::ArrangeChildWindows(graph);
  EXPECT_EQ(graph.geometry(), QRect(0, 0, 820, 500));
  EXPECT_EQ(docked.geometry(), QRect(820, 30, 150, 470)) << "it follows the window";
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(SuiteProgram::state().Busy, 0);
}
