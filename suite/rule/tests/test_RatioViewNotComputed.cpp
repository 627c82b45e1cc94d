// The ratio view of the program as the engineer uses it, started as the
// shell starts it on the example's item 1: a ratio the run did not compute
// (no hull girder stress, no shear flow) paints its strake or stiffener in
// the neutral "not computed" colour, on screen and on the printed drawing,
// the legend says so and the hint names the cause; a ratio computed keeps
// its class colour, and a complete run has no neutral element.
#include "KespRuleMainTest.h"
#include "RatioViewChoice.h"

#include "FIke2.h"
#include "FM_Cartouche.h"
#include "FM_Preview.h"
#include "FM_Prerun.h"
#include "FM_Ratio.h"
#include "GetRatio.h"
#include "MaffectSupport.h"
#include "Mouse.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {
const std::string RatioNoStress = "no hull girder stress: no effective area: every bending efficiency is 0";

// The runs of the table: the example's item 1 computed with every
// calculation but the transverse stiffeners, the same with every bending
// efficiency 0, and the plating alone (with the hull girder loads it rests
// on) without the design shear force, and the complete run with the
// transverse stiffeners of a copy whose stiffenings are all of a material
// the tables do not hold, so that the transverse step can check none.
enum class RatioRun { Complete, NoBending, PlatingOnly, TransverseUnchecked };

const std::string RatioNoMaterial = "material 7 is not one of materials 1 to 6";

// The elements a view colours.
enum class Elements { Strakes, Longitudinals, Transverses };

// What a view shows of the elements it colours: each in its class, each
// not computed, each not computed or failing, or the view is not offered.
enum class ColourShown { Classes, NotComputed, NotComputedOrFailing, Both, NotOffered };

struct Colours
{
  int neutral = 0, classed = 0, top = 0, other = 0;
};

class RatioViewNotComputed : public KespRuleMainTest
{
protected:
  static void clickBox(QCheckBox& box, bool wanted)
  {
    if (box.isChecked() != wanted)
      QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.height() / 2, box.height() / 2));
    ASSERT_EQ(box.isChecked(), wanted) << box.objectName().toStdString();
  }

  // The program started on item 1 of `database`, its run dialog answered
  // for the run.
  FM_Main& startRun(RatioRun run)
  {
    std::filesystem::path db = database();
    if (run == RatioRun::NoBending)
      db = withoutBending();
    if (run == RatioRun::TransverseUnchecked)
      db = withUnknownTransverseMaterial();
    myAnswerModal = [this, run](QDialog& dialog) {
      auto* prerun = qobject_cast<FM_Prerun*>(&dialog);
      if (!prerun)
        return;
      Kespul::state().Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
      Kespul::state().Engine.TempFolder = (myScratch / "").string();
      prerun->show();
      clickBox(*prerun->OP_HS[1], run == RatioRun::TransverseUnchecked);
      if (run == RatioRun::PlatingOnly)
        clickBox(*prerun->OP_HGS[1], false);
      clickBox(*prerun->OP_Options[0], run != RatioRun::PlatingOnly);
      QTest::mouseClick(prerun->BT_Compute, Qt::LeftButton);
    };
    resetProgram();
    FM_Main& window = start(quoted(db) + " 1");
    myAnswerModal = nullptr;
    return window;
  }

  // A copy of the database whose item 1 has every bending efficiency 0.
  std::filesystem::path withoutBending()
  {
    const std::filesystem::path copy = work() / "no_bending.ke2";
    std::filesystem::copy_file(database(), copy, std::filesystem::copy_options::overwrite_existing);
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(copy.string(), 1, section, true, quiet);
    for (PanelRecord& panel : section.Panels)
      panel.Bending = 0.0f;
    FIke2::SaveSection(copy.string(), section, 1, false);
    return copy;
  }

  // A copy of the database whose transverse stiffenings of item 1 are all
  // of material 7.
  std::filesystem::path withUnknownTransverseMaterial()
  {
    const std::filesystem::path copy = work() / "no_transverse_material.ke2";
    std::filesystem::copy_file(database(), copy, std::filesystem::copy_options::overwrite_existing);
    SectionRecord section;
    bool quiet = true;
    FIke2::ReadSection(copy.string(), 1, section, true, quiet);
    int changed = 0;
    for (PanelRecord& panel : section.Panels)
      for (int t = 1; t <= panel.NTrans && t < static_cast<int>(panel.Trans.size()); ++t, ++changed)
        panel.Trans[static_cast<std::size_t>(t)].Mater = 7;
    EXPECT_GT(changed, 0) << "item 1 has transverse stiffenings";
    FIke2::SaveSection(copy.string(), section, 1, false);
    return copy;
  }


  static void count(Colours& c, std::uint32_t colour)
  {
    const RatioWindow& bands = Kespul::state().RatioChoice;
    if (colour == GetRatio::NotComputedColour)
      ++c.neutral;
    else if (colour == bands.BandColours[RatioWindow::Bands - 1])
      ++c.classed, ++c.top;
    else if (std::find(bands.BandColours.begin(), bands.BandColours.end(), colour) != bands.BandColours.end())
      ++c.classed;
    else
      ++c.other;
  }
  static Colours strakeColours(SectionRecord& section)
  {
    Colours c;
    MaffectSupport::forPanels(section, [&](PanelRecord& panel, int) {
      MaffectSupport::forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int) { count(c, s.Colour); });
    });
    return c;
  }
  // The spans of the transverse stiffenings, as the drawing colours them.
  static Colours transverseColours()
  {
    Colours c;
    for (const PanelResults& panel : Kespul::state().Results.Panels)
      for (std::size_t t = 1; t < panel.Transverse.size(); ++t)
        for (std::size_t k = 1; k < panel.Transverse[t].Items.size(); ++k)
          count(c, panel.Transverse[t].Items[k].Colour);
    return c;
  }
  static Colours colours(Elements elements)
  {
    SectionRecord& section = Kespul::state().Section;
    switch (elements) {
    case Elements::Strakes: return strakeColours(section);
    case Elements::Longitudinals: return stiffenerColours(section);
    case Elements::Transverses: return transverseColours();
    }
    return {};
  }
  static Colours stiffenerColours(SectionRecord& section)
  {
    Colours c;
    MaffectSupport::forPanels(section, [&](PanelRecord& panel, int) {
      MaffectSupport::forStiffeners(panel, [&](StiffenerRecord& s, int, int) { count(c, s.Calc.Colour); });
    });
    return c;
  }

  static void expectShown(const Colours& c, ColourShown shown, const std::string& what)
  {
    switch (shown) {
    case ColourShown::Classes:
      EXPECT_EQ(c.neutral, 0) << what;
      EXPECT_GT(c.classed, 0) << what;
      break;
    case ColourShown::NotComputed:
      EXPECT_GT(c.neutral, 0) << what;
      EXPECT_EQ(c.classed, 0) << what;
      break;
    case ColourShown::NotComputedOrFailing:
      EXPECT_GT(c.neutral, 0) << what;
      EXPECT_EQ(c.classed, c.top) << what << ": none passes";
      break;
    case ColourShown::Both:
      EXPECT_GT(c.neutral, 0) << what;
      EXPECT_GT(c.classed, 0) << what;
      break;
    case ColourShown::NotOffered:
      EXPECT_EQ(c.neutral + c.classed, 0) << what;
      break;
    }
  }

  static bool legendSaysNotComputed(const std::vector<LegendEntry>& legend)
  {
    return std::any_of(legend.begin(), legend.end(), [](const LegendEntry& entry) {
      return entry.Color == GetRatio::NotComputedColour && entry.Text == GetRatio::NotComputedText;
    });
  }

  // The hint over the middle of each strake of the section until one names
  // the strake; the hint read there.
  static std::optional<std::string> strakeHint()
  {
    FM_Graph& graph = *Kespul::windows().graph;
    const SectionRecord& section = Kespul::state().Section;
    for (int p = 1; p <= section.NPanels; ++p) {
      const PanelRecord& panel = section.Panels[std::size_t(p)];
      for (int k = 1; k <= panel.NStrake; ++k) {
        const StrakeRecord& s = panel.Strakes[std::size_t(k)];
        const float y0 = k == 1 ? panel.Nodes[1].y : panel.Strakes[std::size_t(k - 1)].Yend;
        const float z0 = k == 1 ? panel.Nodes[1].z : panel.Strakes[std::size_t(k - 1)].Zend;
        Mouse::MyMouseMove(graph, 0, 0, (y0 + s.Yend) / 2, (z0 + s.Zend) / 2);
        const std::string hint = MHyperShared::mainWindow().Hint;
        if (hint.rfind("Strk. : " + std::to_string(s.AbsNo) + " ", 0) == 0)
          return hint;
      }
    }
    return std::nullopt;
  }

  // The hint over points along each strake until one names a transverse
  // stiffening (the pick finds them first in the ratio view).
  static std::optional<std::string> transverseHint()
  {
    FM_Graph& graph = *Kespul::windows().graph;
    const SectionRecord& section = Kespul::state().Section;
    for (int p = 1; p <= section.NPanels; ++p) {
      const PanelRecord& panel = section.Panels[std::size_t(p)];
      if (panel.NTrans < 1)
        continue;
      for (int k = 1; k <= panel.NStrake; ++k) {
        const StrakeRecord& s = panel.Strakes[std::size_t(k)];
        const float y0 = k == 1 ? panel.Nodes[1].y : panel.Strakes[std::size_t(k - 1)].Yend;
        const float z0 = k == 1 ? panel.Nodes[1].z : panel.Strakes[std::size_t(k - 1)].Zend;
        for (const float f : {0.25f, 0.5f, 0.75f}) {
          Mouse::MyMouseMove(graph, 0, 0, y0 + f * (s.Yend - y0), z0 + f * (s.Zend - z0));
          const std::string hint = MHyperShared::mainWindow().Hint;
          if (hint.rfind("Trans. : ", 0) == 0)
            return hint;
        }
      }
    }
    return std::nullopt;
  }

  // The hint near the top of each longitudinal until one names it; with
  // `click`, the hint after a click there (the ratio view picks).
  static std::optional<std::string> stiffenerHint(bool click)
  {
    FM_Graph& graph = *Kespul::windows().graph;
    const SectionRecord& section = Kespul::state().Section;
    for (int p = 1; p <= section.NPanels; ++p) {
      const PanelRecord& panel = section.Panels[std::size_t(p)];
      for (int g = 1; g <= panel.Nstigr; ++g)
        for (int k = 1; k <= panel.Groups[std::size_t(g)].Nstiff; ++k) {
          const StiffenerCalc& c = panel.Groups[std::size_t(g)].Stiffeners[std::size_t(k)].Calc;
          // Near its top: its foot lies on the plating, which is found first.
          const float y = c.Y + 0.95f * (c.YTop - c.Y), z = c.Z + 0.95f * (c.ZTop - c.Z);
          Mouse::MyMouseMove(graph, 0, 0, y, z);
          std::string hint = MHyperShared::mainWindow().Hint;
          if (hint.rfind("Stiff : ", 0) != 0)
            continue;
          if (click) {
            MHyperShared::ShowHint(0);
            Mouse::MyMouseDown(graph, 1, 0, y, z);
            hint = MHyperShared::mainWindow().Hint;
          }
          return hint;
        }
    }
    return std::nullopt;
  }
};

// A table of ratio views by run: what each shows of its elements.
TEST_F(RatioViewNotComputed, EachViewOfEachRunShowsWhatTheRunComputed)
{
  struct View
  {
    const char* what;
    int family, option;
    Elements elements;
    ColourShown complete, noBending, platingOnly, transverseUnchecked;
  };
  using enum ColourShown;
  const View views[] = {
      {"hull girder sigma, strakes", 0, 1, Elements::Strakes, Classes, NotComputed, NotOffered, Classes},
      {"hull girder sigma, longitudinals", 0, 1, Elements::Longitudinals, Classes, NotComputed, NotOffered, Classes},
      // Two girders between spaces of one kind carry no pressure: no
      // thickness for the loads. Without an effective area the neutral
      // axis, and so the grab allowance of the hold's plating, is unknown.
      {"strakes, thickness for the loads", 1, 1, Elements::Strakes, Both, NotComputed, Both, Both},
      // The rule gives the coamings no minimum thickness.
      {"strakes, minimum thickness", 1, 2, Elements::Strakes, Both, Both, Both, Both},
      {"strakes, shear buckling", 1, 4, Elements::Strakes, Classes, NotComputed, NotComputed, Classes},
      {"strakes, all", 1, 0, Elements::Strakes, Both, NotComputedOrFailing, NotComputedOrFailing, Both},
      // The rule gives the coamings' stiffeners no load case: no required
      // modulus or shear area.
      {"longitudinals, net modulus", 2, 1, Elements::Longitudinals, Both, NotComputed, Both, Both},
      {"longitudinals, net shear area", 2, 2, Elements::Longitudinals, Both, Both, Both, Both},
      {"transverse stiffeners, all", 3, 0, Elements::Transverses, NotOffered, NotOffered, NotOffered, NotComputed},
      {"transverse stiffeners, net modulus", 3, 1, Elements::Transverses, NotOffered, NotOffered, NotOffered, NotComputed},
      {"transverse stiffeners, minimum web", 3, 3, Elements::Transverses, NotOffered, NotOffered, NotOffered, NotComputed},
  };
  const struct
  {
    RatioRun run;
    const char* name;
  } runs[] = {{RatioRun::Complete, "complete run"},
              {RatioRun::NoBending, "without hull girder stress"},
              {RatioRun::PlatingOnly, "plating alone"},
              {RatioRun::TransverseUnchecked, "transverse stiffeners not checkable"}};
  for (const auto& r : runs) {
    FM_Main& window = startRun(r.run);
    ASSERT_TRUE(Kespul::state().Engine.Run.Options.RunFlags[5]) << r.name << ": the plating was computed";
    for (const View& v : views) {
      const std::string what = std::string(r.name) + ", " + v.what;
      const ColourShown shown = r.run == RatioRun::Complete    ? v.complete
                                : r.run == RatioRun::NoBending ? v.noBending
                                : r.run == RatioRun::PlatingOnly ? v.platingOnly
                                                                 : v.transverseUnchecked;
      const bool offered = ChooseRatioView(window, v.family, v.option);
      EXPECT_EQ(offered, shown != ColourShown::NotOffered) << what;
      if (!offered)
        continue;
      expectShown(colours(v.elements), shown, what);
      // The hint over an element says "N.C." exactly where its ratio is,
      // with the cause.
      const std::optional<std::string> hint = v.elements == Elements::Longitudinals ? stiffenerHint(false)
                                              : v.elements == Elements::Strakes    ? strakeHint()
                                                                                   : transverseHint();
      ASSERT_TRUE(hint.has_value()) << what << ": an element under the pointer";
      if (shown == ColourShown::Classes) {
        EXPECT_EQ(hint->find("N.C."), std::string::npos) << what << ": " << *hint;
      } else if (shown == ColourShown::NotComputed) {
        EXPECT_NE(hint->find("  N.C.: " + (v.elements == Elements::Transverses ? RatioNoMaterial : std::string())), std::string::npos)
            << what << ": " << *hint;
      }
      // The window's scale explains the neutral colour beside the bands.
      FM_Ratio& ratio = *Kespul::windows().ratio;
      EXPECT_EQ(ratio.LB_NotComputed->text(), "not computed") << what;
      EXPECT_TRUE(ratio.SH_NotComputed->styleSheet().contains("#606060")) << what;
    }
  }
}

// Without hull girder stress the strakes' thickness for the loads is not
// computed: the hint over a strake names the cause, the printed drawing
// paints the strakes in the neutral colour and its legend says "not
// computed"; the minimum thickness, computed, prints no neutral strake.
TEST_F(RatioViewNotComputed, TheHintAndThePrintedDrawingSayNotComputed)
{
  FM_Main& window = startRun(RatioRun::NoBending);
  window.show();
  ASSERT_TRUE(ChooseRatioView(window, 1, 1));
  const std::optional<std::string> hint = strakeHint();
  ASSERT_TRUE(hint.has_value()) << "a strake under the pointer";
  EXPECT_NE(hint->find("  N.C.: " + RatioNoStress), std::string::npos) << *hint;
  // A longitudinal's net modulus: the same on the hint of a click.
  ASSERT_TRUE(ChooseRatioView(window, 2, 1));
  const std::optional<std::string> picked = stiffenerHint(true);
  ASSERT_TRUE(picked.has_value()) << "a longitudinal under the pointer";
  EXPECT_EQ(picked->rfind("Stiff : ", 0), 0u) << *picked;
  EXPECT_NE(picked->find("  N.C.: " + RatioNoStress), std::string::npos) << *picked;

  // The minimum thickness is computed but for the hold's plating, whose
  // grab allowance rests on the neutral axis the run could not find.
  struct Printed
  {
    int option;
    bool classed;
  };
  for (const Printed p : {Printed{1, false}, Printed{2, true}}) {
    ASSERT_TRUE(ChooseRatioView(window, 1, p.option));
    std::optional<Colours> colours;
    bool legend = false;
    int neutralPixels = 0;
    myAnswerModal = [&](QDialog& shown) {
      if (auto* title = qobject_cast<FM_Cartouche*>(&shown)) {
        title->OP_Preview->setChecked(true);
        title->BT_Ok->click();
      } else if (auto* preview = qobject_cast<FM_Preview*>(&shown)) {
        preview->show();
        preview->resize(700, 900);
        QApplication::processEvents();
        const QImage page = preview->pageImage().convertToFormat(QImage::Format_RGB32);
        SectionRecord printed = preview->section();
        colours = strakeColours(printed);
        legend = legendSaysNotComputed(preview->options().Legend);
        for (int y = 0; y < page.height(); ++y)
          for (int x = 0; x < page.width(); ++x)
            neutralPixels += (page.pixel(x, y) & 0xFFFFFF) == GetRatio::NotComputedColour;
      }
    };
    window.ME_Plot->trigger();
    myAnswerModal = nullptr;
    ASSERT_TRUE(colours.has_value()) << "the drawing was previewed";
    const std::string what = p.classed ? "minimum thickness" : "thickness for the loads";
    EXPECT_EQ(colours->classed > 0, p.classed) << what;
    EXPECT_GT(colours->neutral, 0) << what;
    EXPECT_GT(neutralPixels, 50) << what << ": the neutral strakes and the legend's box on the page";
    EXPECT_TRUE(legend) << what;
  }
}
} // namespace
