// What the engineer enters in the running program is what is stored and
// saved: zone limits typed key by key are taken whole, on Enter or when the
// box is left, one undo step each, a refused limit leaving the record and
// showing the stored one; materials the ship's data lack are kept on save
// and listed at open; the coordinates of the pointer on the centre line
// read without a sign.
#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_DeckL.h"
#include "FM_SSPan.h"
#include "FM_Trans.h"
#include "MCompute.h"
#include "Mkespin.h"
#include "Mouse.h"
#include "Outils.h"
#include "SectionWindows.h"
#include "ZqInput.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {
struct ZoneKind
{
  const char* what;
  const char* command;     // the object kind's menu command
  const char* undoText;    // the change text of its undo step
  const char* noLimitText; // a limit box without a limit
  ZqInput* (*startBox)();
  ZqInput* (*endBox)();
  // The current zone of the current panel, of a section read back.
  const ZoneLimits& (*zone)(const SectionRecord& section, int panel);
};

template <class Zone> const Zone& lastOf(const std::vector<Zone>& zones)
{
  return zones.back();
}

const ZoneKind Kinds[] = {
    {"special span zone", "ME_SpecialSpanZones", "special span changes", "",
     [] { return KespInSpans::form()->FTX_Span[FM_SSPan::StartNode]; }, [] { return KespInSpans::form()->FTX_Span[FM_SSPan::EndNode]; },
     [](const SectionRecord& s, int p) -> const ZoneLimits& { return lastOf(s.Panels[std::size_t(p)].Spans); }},
    {"transverse stiffening", "ME_Trastiff", "transvers stiff. changes", "", [] { return Kespin::windows().trans->FTX_inode[0]; },
     [] { return Kespin::windows().trans->FTX_inode[1]; },
     [](const SectionRecord& s, int p) -> const ZoneLimits& { return lastOf(s.Panels[std::size_t(p)].Trans); }},
    {"deck load", "ME_DeckLoad", "Deck load changes", "0", [] { return Kespin::windows().deckLoad->FTX_inode[0]; },
     [] { return Kespin::windows().deckLoad->FTX_inode[1]; },
     [](const SectionRecord& s, int p) -> const ZoneLimits& { return lastOf(s.Panels[std::size_t(p)].DeckLoads); }},
};

class StoredAsEntered : public KespInMainTest
{
protected:
  static SectionRecord& section() { return Kespin::state().Section; }
  static std::vector<std::string> messageLines() { return MHyperShared::mainWindow().Messages; }
  SectionRecord readBack()
  {
    SectionRecord read;
    bool quiet = true;
    EXPECT_GT(FIke2::ReadSection(database().string(), 1, read, true, quiet), 0.0f);
    return read;
  }
};
} // namespace

TEST_F(StoredAsEntered, ZoneLimitsAreTakenWholeOnEnterOrLeavingTheBox)
{
  for (const ZoneKind& kind : Kinds) {
    SCOPED_TRACE(kind.what);
    FM_Main& window = restart(quoted(database()) + " 1");
    QApplication::setActiveWindow(&window);
    trigger(window, kind.command);
    const std::int16_t p = section().CurPanel;
    ASSERT_GE(p, 1);
    const PanelRecord& panel = section().Panels[std::size_t(p)];
    ASSERT_GE(panel.Nnode, 3);
    const QString first = QString::number(MCompute::AbsNode({p, 1}, section()));
    const QString last = QString::number(MCompute::AbsNode({p, panel.Nnode}, section()));
    window.ME_Add->trigger();
    ZqInput& start = *kind.startBox();
    ZqInput& end = *kind.endBox();
    ASSERT_TRUE(start.isEnabled());
    ASSERT_EQ(static_cast<const ZoneLimits&>(kind.zone(section(), p)), ZoneLimits{});

    // A number whose first digits name a node of the panel, the whole one
    // none: no keystroke stores anything, Enter stores nothing either.
    Mkespin::ForgetUndo();
    const SectionRecord added = section();
    const QString refused = first + "999";
    start.setFocus();
    start.selectAll();
    for (const QChar key : refused) {
      QTest::keyClicks(&start, QString(key));
      EXPECT_EQ(section(), added) << "nothing is stored while typing";
    }
    QTest::keyClick(&start, Qt::Key_Return);
    EXPECT_EQ(section(), added) << "a refused limit leaves the record";
    EXPECT_FALSE(Kespin::state().UndoAvailable) << "and takes no undo step";
    EXPECT_EQ(start.text(), kind.noLimitText) << "the box shows the stored limit";
    ASSERT_FALSE(messageLines().empty());
    EXPECT_EQ(messageLines().back(), "The node " + refused.toStdString() + " is not in panel " + std::to_string(p) + " - " +
                                         Outils::Trim(panel.Name));

    // The panel's first node, typed key by key then Enter: one undo step.
    start.selectAll();
    QTest::keyClicks(&start, first);
    EXPECT_EQ(section(), added);
    QTest::keyClick(&start, Qt::Key_Return);
    EXPECT_EQ(kind.zone(section(), p).Inod1, 1);
    EXPECT_EQ(Kespin::state().UndoText, kind.undoText);
    trigger(window, "ME_EditUndo");
    EXPECT_EQ(section(), added) << "one step undoes the whole limit";

    // Again, the box left for the other one: the value is entered then.
    start.setFocus();
    start.selectAll();
    QTest::keyClicks(&start, first);
    end.setFocus();
    EXPECT_EQ(kind.zone(section(), p).Inod1, 1);
    end.selectAll();
    QTest::keyClicks(&end, last);
    QTest::keyClick(&end, Qt::Key_Return);
    const ZoneLimits entered = kind.zone(section(), p);
    EXPECT_EQ(entered.Ipan1, p);
    EXPECT_EQ(entered.Inod1, 1);
    EXPECT_EQ(entered.Ipan2, p);
    EXPECT_EQ(entered.Inod2, panel.Nnode);
    EXPECT_EQ(start.text(), first);
    EXPECT_EQ(end.text(), last);

    window.ME_Save_Click();
    EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
    const SectionRecord read = readBack();
    EXPECT_EQ(kind.zone(read, p), entered) << "saved as entered";
  }
}

TEST_F(StoredAsEntered, AMaterialTheShipDataLackIsKeptOnSaveAndListedAtOpen)
{
  // The example's ship data hold fewer than nine materials; a strake and a
  // stiffener given material 9 elsewhere.
  {
    FM_Main& window = startOnItem(1);
    ASSERT_LT(Kespin::state().Bsd.SdN[9], 9);
    PanelRecord& bottom = section().Panels[1];
    bottom.Strakes[2].Material = 9;
    bottom.Groups[1].Stiffeners[1].Mater = 9;
    Kespin::state().SectionModified = true;
    window.ME_Save_Click();
    ASSERT_EQ(readBack().Panels[1].Strakes[2].Material, 9);
  }
  FM_Main& window = restart(quoted(database()) + " 1");
  const PanelRecord& bottom = section().Panels[1];
  EXPECT_EQ(bottom.Strakes[2].Material, 9) << "the number is held";
  EXPECT_EQ(bottom.Groups[1].Stiffeners[1].Mater, 9);
  const std::string strakeLine = "Material 9 does not exist in BSD for strake " + std::to_string(bottom.Strakes[2].AbsNo) + ".";
  const std::string stiffenerLine =
      "Material 9 does not exist in BSD for stiff " + std::to_string(bottom.Groups[1].Stiffeners[1].AbsNo) + ".";
  const auto listed = [&](const std::string& start) {
    for (const std::string& line : messageLines())
      if (line.rfind(start, 0) == 0)
        return true;
    return false;
  };
  EXPECT_TRUE(listed(strakeLine)) << "the engineer is told at open";
  EXPECT_TRUE(listed(stiffenerLine));

  // A recompute lists them again and keeps them; a save writes 9 for both.
  Mkespin::RecomputeAndRefresh();
  EXPECT_TRUE(listed(strakeLine));
  EXPECT_EQ(bottom.Strakes[2].Material, 9);
  Kespin::state().SectionModified = true;
  window.ME_Save_Click();
  const SectionRecord read = readBack();
  EXPECT_EQ(read.Panels[1].Strakes[2].Material, 9);
  EXPECT_EQ(read.Panels[1].Groups[1].Stiffeners[1].Mater, 9);
}

TEST_F(StoredAsEntered, ThePointerOnTheCentreLineReadsWithoutASign)
{
  FM_Main& window = startOnItem(1);
  FM_Graph& view = *Kespin::windows().graph;
  Mouse::MyMouseMove(view, 0, 0, -0.001f, 10.0f);
  EXPECT_EQ(window.PAN_yz->text(), "0.00,10.00");
  Mouse::MyMouseMove(view, 0, 0, -0.004f, -0.002f);
  EXPECT_EQ(window.PAN_yz->text(), "0.00,0.00");
  Mouse::MyMouseMove(view, 0, 0, -0.006f, 2.5f);
  EXPECT_EQ(window.PAN_yz->text(), "-0.01,2.50") << "a value that does not round to zero keeps its sign";
}
