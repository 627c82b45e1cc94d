#include "Mkespin.h"
#include "FiBSD2000.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "FIke2_Extent.h"
#include "FM_Main.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "KespInColours.h"
#include "KespInState.h"
#include "KespInView.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Maffect.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Outils.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "Tracing.h"
#include "WinSysColors.h"
#include "ZqUtil32.h"

#include <QAction>
#include <QThread>
#include <random>

using Kespin::state;
using Kespin::windows;

namespace {
constexpr int UndoCaptionText = 155;
constexpr int NoExtentMessage = 1066;

void captionUndoCommand(bool enabled, const std::string& caption)
{
  Kespin::State& s = state();
  s.UndoAvailable = enabled;
  if (FM_Main* main = windows().main; main != nullptr && main->ME_EditUndo != nullptr) {
    main->ME_EditUndo->setEnabled(enabled);
    main->ME_EditUndo->setText(QString::fromStdString(caption));
  }
}

void updateMainCaption()
{
  Tracing::UpdateMainCaption(Kespin::host(), SuiteProgram::state().Title);
}

void processPendingEvents()
{
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::processEvents();
}
} // namespace

std::string Mkespin::UndoCaption(const std::string& changeText)
{
  std::string caption = DLL_GrKesp::GetResString(UndoCaptionText);
  caption += changeText;
  return caption;
}

void Mkespin::SaveUndo(const std::string& changeText)
{
  Kespin::State& s = state();
  // A box tells a value once it is entered (Enter or leaving the box), so
  // each entered value is one undo step.
  s.UndoText = changeText;
  captionUndoCommand(true, UndoCaption(changeText));
  s.SectionModified = true;
  s.Changed = true;
  s.UndoSection = s.Section;
  updateMainCaption();
}

void Mkespin::Undo()
{
  Kespin::State& s = state();
  if (!s.UndoAvailable)
    return;
  s.Section = s.UndoSection;
  s.UndoText.clear();
  captionUndoCommand(false, UndoCaption(""));
  RecomputeAndRefresh();
}

void Mkespin::ForgetUndo()
{
  Kespin::State& s = state();
  s.UndoSection = SectionRecord{};
  s.UndoText.clear();
  captionUndoCommand(false, UndoCaption(""));
}

void Mkespin::SetModified(bool modified)
{
  state().SectionModified = modified;
  state().Changed = modified;
  updateMainCaption();
}

void Mkespin::RefreshViews()
{
  Kespin::State& s = state();
  // First, because the section view draws nothing while it is set.
  Kespin::setFilling(false);
  updateMainCaption();
  // The shared view options window and plot read the kind as the view mode.
  s.ViewMode = s.ObjectKind;
  // The screen's label sizes and colours, as read from the settings (or
  // changed by the colour dialog); without its units per metre the drawing
  // draws nothing.
  s.View.Sizes = s.Sizes;
  s.View.Colors = s.Colors;
  Mcontrols::ComposeViewOptions(s.View, s.Always, s.ObjectKind, s.GridStep);
  KespInColours::Colour(s.Section, s.View, s.ObjectKind, s.Bsd);
  if (s.EmptySection) {
    // An empty section has nothing to draw; the message about the ship
    // data is for ship data that are incomplete, not for a whole ship.
    MHyperShared::TraceMessage(FiBSD2000::IsBsdComplete(s.Bsd) ? 0 : NoExtentMessage);
    return;
  }
  if (FM_Graph* graph = windows().graph)
    KespInView::RedrawSectionView(*graph);
}

void Mkespin::RecomputeAndRefresh()
{
  Kespin::State& s = state();
  MHyperShared::TraceMessage(0);
  s.MouseMode = Kespin::MouseSelect;
  Mcontrols::DefaultPointer();
  Outils::MouseWait();
  Kespin::setFilling(true);
  MCompute::ComputeSection(s.Section, s.Bsd, MCompute::UnknownMaterials::Keep);
  CtrlPhg::RefreshObjectForm();
  Mcontrols::SyncPanelCombo();
  RefreshViews();
  Outils::MouseDefault();
  processPendingEvents();
}

void Mkespin::NewSection(const std::string& name)
{
  Kespin::State& s = state();
  ForgetUndo();
  FIke2::ClearSection(s.Section);
  s.ObjectKind = Kespin::KindPanels;
  s.Section.ReadAs = {}; // no item of the database yet
  SectionMainData& main = s.Section.Main;
  main = SectionMainData{};
  main.Name = name;
  main.ID = Outils::CutAtNull(ZqUtil32::GenerateID());
  main.UseCalcWaveMoments = SuiteTrue;
  main.UseCalcMoments = SuiteFalse;
  main.FatSwbmUseRule = 0;
  main.ToeAngle[1] = 30.0f;
  main.ToeAngle[2] = 45.0f;
  main.OptFull = 1;
  main.OptGrind = 1;
  s.ItemNumber = 0;
  s.Config.ItemNumber = 0;
  if (FM_Graph* graph = windows().graph)
    Minul::FitView(*graph, s.Bsd);
  else
    Minul::ComputeViewExtent(s.Bsd);
  RecomputeAndRefresh();
}

void Mkespin::PaintSection()
{
  FM_Graph* graph = windows().graph;
  if (graph == nullptr || graph->PIC_Section == nullptr)
    return;
  ViewOptions options;
  options.Nodes = SuiteTrue;
  options.PanelOutlines = SuiteTrue;
  options.Colors.Color.assign(28, 0);
  options.Colors.Color[0] = WinSysColors::GetSysColor(WinSysColors::ButtonShadow);
  options.Colors.Color[1] = WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  options.Colors.Color[3] = WinSysColors::rgb(128, 0, 0);
  options.Sizes = state().Sizes;
  options.Sizes.Tracing_Reduction = 45;
  options.Sizes.UnitsPerMetre = 200;
  options.Sizes.Margin = state().Sizes.Margin;

  SectionRecord copy = state().Section;
  Kespin::setFilling(true);
  std::mt19937 generator{std::random_device{}()};
  std::uniform_real_distribution<float> random(0.0f, 1.0f);
  while (Kespin::filling()) {
    for (int p = 1; p <= copy.NPanels && p < static_cast<int>(copy.Panels.size()); ++p) {
      PanelRecord& panel = copy.Panels[static_cast<std::size_t>(p)];
      for (int n = 1; n <= panel.Nnode && n < static_cast<int>(panel.Nodes.size()); ++n) {
        NodeRecord& node = panel.Nodes[static_cast<std::size_t>(n)];
        node.y += (0.5f - random(generator)) / 50.0f;
        node.z += (0.5f - random(generator)) / 50.0f;
      }
    }
    const auto channel = [&] { return static_cast<int>(std::lround(random(generator) * 255.0f)); };
    const int red = channel(), green = channel(), blue = channel();
    options.Colors.Color[6] = WinSysColors::rgb(red, green, blue);
    GrKesp::QuickCompute(copy, options);
    Draw::PictureBox& picture = graph->PIC_Section->picture();
    if (picture.surface != nullptr) {
      GrKesp::TraceSection(*picture.surface, copy, options);
      graph->PIC_Section->update();
    }
    processPendingEvents();
    // A frame rate a person can follow, without holding a processor.
    QThread::msleep(15);
  }
}
