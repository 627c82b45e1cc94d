// The main window's file commands: new, open, save, save as, the save-changes
// prompt, undo, quit, the drawing copied, exported and printed, the text
// catalogue listing and the about box.
#include "FM_Main.h"
#include "FM_Pref.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Preview.h"
#include "FM_About.h"
#include "FM_Panel.h"
#include "FM_SaveAs.h"
#include "FM_SelSec.h"
#include "DrawSurface.h"
#include "FiBSD2000.h"
#include "IniCommon.h"
#include "KespInState.h"
#include "KespInView.h"
#include "KespInText.h"
#include "MHyperShared.h"
#include "MHyperSharedKernel.h"
#include "Minul.h"
#include "Mkespin.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "PictureBoxControl.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "SectionWindows.h"
#include "SuiteProgram.h"
#include "Tracing.h"
#include "TypedText.h"
#include "WinPrompts.h"
#include "ZqUtil32.h"

#include <QAction>
#include <QApplication>
#include <QDir>

namespace {
void updateCaption()
{
  Tracing::UpdateMainCaption(Kespin::host(), SuiteProgram::state().Title);
}
} // namespace

bool FM_Main::EnterTyped()
{
  return TypedText::enterAll(*this);
}

bool FM_Main::Check()
{
  if (!EnterTyped())
    return true;
  Kespin::State& s = Kespin::state();
  if (!s.SectionModified)
    return false;
  const std::string text = DLL_GrKesp::FormatRes(909, {Outils::Trim(s.Section.Main.Name)});
  const WinPrompts::Answer answer = WinPrompts::message(
      {text, SuiteProgram::state().Title, WinPrompts::Buttons::YesNoCancel, WinPrompts::Icon::Question});
  if (answer == WinPrompts::Answer::Cancel)
    return true;
  if (answer == WinPrompts::Answer::No) {
    Mkespin::SetModified(false);
    return false;
  }
  // Yes: the changes are kept only if they were written; a save that
  // failed or was cancelled keeps the section open and marked.
  ME_Save_Click();
  return s.SectionModified;
}

bool FM_Main::writeSection(int item)
{
  Kespin::State& s = Kespin::state();
  try {
    const std::string written = FIke2::SaveSection(s.DatabasePath, s.Section, item, s.Config.BakFile != 0);
    if (written.empty())
      return false;
    // A read-only database may have been saved under another name: the
    // section lives there now, and prints are proposed beside it.
    s.DatabasePath = written;
    PrintUtilities::state().DatabasePath = written;
    // The item written: another program may have moved it, or appended an
    // item before a new one was.
    s.ItemNumber = static_cast<std::int16_t>(s.Section.ReadAs.Number);
    Mkespin::SetModified(false);
    updateCaption();
    return true;
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(failure.what());
  } catch (const std::exception& failure) {
    DLL_GrKesp::ShowErrorRes(failure.what());
  }
  return false;
}

void FM_Main::ME_Save_Click()
{
  if (!EnterTyped())
    return;
  Kespin::State& s = Kespin::state();
  if (Outils::Trim(s.Section.Main.Name) == DLL_GrKesp::GetResString(101)) {
    SaveAs();
    return;
  }
  // A section not in the database yet goes after its last item; the number
  // becomes the section's only once it is written there.
  writeSection(s.ItemNumber != 0 ? s.ItemNumber : FIke2::CountItems(s.DatabasePath) + 1);
}

void FM_Main::SaveAs()
{
  if (!EnterTyped())
    return;
  Kespin::State& s = Kespin::state();
  // Only a section can be replaced by the section: a bulkhead arrangement
  // or a torsion model is no place for it.
  FM_SaveAs dialog(s.DatabasePath, this, ItemSection);
  const std::string name = Outils::Trim(s.Section.Main.Name);
  dialog.ProposeName(name == DLL_GrKesp::GetResString(101) ? name : DLL_GrKesp::FormatRes(243, {name}));
  Kespin::showModal(dialog);
  if (dialog.tag() == QStringLiteral("Cancel"))
    return;
  int item = 0;
  const ItemReadAs keptReadAs = s.Section.ReadAs;
  if (dialog.choice() == FM_SaveAs::ReplaceItem) {
    const std::optional<long> chosen = dialog.chosenItem();
    if (!chosen)
      return;
    item = static_cast<int>(*chosen);
  } else {
    const std::string typed = dialog.newName();
    if (typed.empty())
      return;
    item = FIke2::CountItems(s.DatabasePath) + 1;
    const SectionMainData kept = s.Section.Main;
    s.Section.Main.Name = typed;
    s.Section.Main.ID = ZqUtil32::GenerateID();
    s.Section.ReadAs = {}; // a new item
    if (!writeSection(item)) {
      s.Section.Main = kept;
      s.Section.ReadAs = keptReadAs;
    }
    return;
  }
  // The item chosen, as it stands now: the save replaces that one.
  try {
    s.Section.ReadAs = FIke2::ReadItemAs(s.DatabasePath, item);
  } catch (const DatabaseError& failure) {
    DLL_GrKesp::ShowErrorRes(failure.what());
    return;
  }
  const std::string keptId = s.Section.Main.ID;
  s.Section.Main.ID = ZqUtil32::GenerateID();
  if (!writeSection(item)) {
    s.Section.Main.ID = keptId;
    s.Section.ReadAs = keptReadAs;
  }
}

void FM_Main::sectionReplaced()
{
  Kespin::State& s = Kespin::state();
  // Nothing of the section before may be undone into the one now shown.
  Mkespin::ForgetUndo();
  s.Section.Tolerance = (s.Section.DrawHeight + s.Section.DrawWidth) / 10000.0f + 0.001f;
}

void FM_Main::NewSection()
{
  if (Check())
    return;
  Kespin::State& s = Kespin::state();
  Outils::MouseWait();
  if (Kespin::windows().panel)
    CtrlPhg::ShowObjectForm(Kespin::KindPanels, true);
  if (s.ObjectKind != Kespin::KindPanels)
    CtrlPhg::ShowObjectForm(s.ObjectKind, false);
  s.ObjectKind = Kespin::KindPanels;
  s.ViewMode = s.ObjectKind;
  Mkespin::NewSection(DLL_GrKesp::GetResString(101));
  s.ItemNumber = 0;
  Mkespin::SetModified(false);
  sectionReplaced();
  updateCaption();
  RefreshCommands();
  QApplication::processEvents();
  Outils::MouseDefault();
}

void FM_Main::OpenSection()
{
  if (Check())
    return;
  Kespin::State& s = Kespin::state();
  const std::optional<int> chosen = KespInView::ChooseSection(this);
  if (!chosen)
    return;
  QApplication::processEvents();
  const int item = *chosen;
  try {
    bool quiet = false;
    SectionRecord read;
    if (FIke2::ReadSection(s.DatabasePath, item, read, true, quiet) == 0.0f && FIke2::CountItems(s.DatabasePath) < item)
      return;
    if (s.HostedMode)
      Minul::ReadShipState(s.DatabasePath, read.Main);
    s.Section = std::move(read);
  } catch (const DatabaseError& failure) {
    // The section shown stays as it was.
    DLL_GrKesp::ShowErrorRes(failure.what());
    return;
  }
  s.ItemNumber = static_cast<std::int16_t>(item);
  if (FM_Graph* graph = Kespin::windows().graph) {
    Minul::InitSectionView(*graph);
    FIke2::ScalePictureToRecord(graph->PIC_Section->picture(), s.Section, s.View);
    Minul::SetScrollRanges(*graph);
  }
  sectionReplaced();
  Mkespin::SetModified(false);
  Mkespin::RecomputeAndRefresh();
  updateCaption();
  RefreshCommands();
}

void FM_Main::Undo()
{
  // A name being typed is one edit: entered, it is what Undo takes back.
  if (!EnterTyped())
    return;
  Kespin::State& s = Kespin::state();
  if (!s.UndoAvailable && !ME_EditUndo->isEnabled())
    return;
  Mkespin::Undo();
  RefreshCommands();
}

void FM_Main::Quit()
{
  if (Check())
    return;
  // Nothing is left to ask: the close does not prompt again.
  close();
}

void FM_Main::CopyDrawing()
{
  if (!EnterTyped())
    return;
  Minul::CopySectionDrawing();
}

void FM_Main::ExportDrawing()
{
  if (!EnterTyped())
    return;
  const FM_Graph* graph = Kespin::windows().graph;
  const QSize size = graph ? graph->PIC_Section->size() : QSize(800, 600);
  MHyperShared::ExportBitmap(Kespin::host(), size.width(), size.height());
}

void FM_Main::PrintDrawing()
{
  if (!EnterTyped())
    return;
  KespInView::PlotSection(Outils::CaptionToTitle(ME_Plot->text().toStdString()));
}

void FM_Main::PrintResStrings()
{
  if (!Kespin::state().DebugMode)
    return;
  Outils::MouseWait();
  DLL_GrKesp::ShowStatusRes(614);
  const std::string folder = Outils::GetTempDir();
  struct Catalogue
  {
    std::string file, firstLine, title, missing;
    std::function<std::string(int)> text;
  };
  const Catalogue catalogues[] = {
      {"kespres.txt", "Vandrel Hull Input Strings", "RES strings", "Res #", &DLL_GrKesp::GetResString},
      {"bsdres.txt", "BSD Strings", "BSD RES strings", "Bsd #", &FiBSD2000::GetBsdText},
  };
  for (const Catalogue& catalogue : catalogues) {
    try {
      PrintSettings settings;
      IniCommon::ReadPrintData(Kespin::state().SettingsFile, settings);
      if (const std::unique_ptr<Draw::DrawSurface> printer = PrintUtilities::OpenPrinter()) {
        PrintTarget target(*printer, catalogue.title);
        if (target.documentStarted()) {
          KespInText::PrintCatalogueListing(target, settings, catalogue.title, catalogue.text, catalogue.missing);
          target.EndDoc();
        }
      }
      if (!KespInText::WriteCatalogueListing(folder + catalogue.file, catalogue.firstLine, catalogue.text, catalogue.missing))
        DLL_GrKesp::ShowErrorRes(folder + catalogue.file);
    } catch (const std::exception& failure) {
      DLL_GrKesp::ShowErrorRes(failure.what());
    }
  }
  Outils::MouseDefault();
  MHyperShared::SetStatusText("");
}

void FM_Main::About()
{
  FM_About about(this);
  std::string title = SuiteProgram::state().Title;
  title += DLL_GrKesp::GetResString(114);
  title += Outils::FormatVersion();
  about.setTitle(QString::fromStdString(title));
  about.setIcon(windowIcon().pixmap(32, 32));
  Kespin::showModal(about);
}

void FM_Main::Preferences()
{
  Kespin::State& s = Kespin::state();
  PreferencesHost host;
  host.config = &s.Config;
  host.screenView = &s.View;
  host.settingsFile = s.SettingsFile;
  host.rescaleSectionPicture = [] {
    if (FM_Graph* graph = Kespin::windows().graph)
      Minul::FitView(*graph, Kespin::state().Bsd);
  };
  host.refreshViews = [] { Mkespin::RefreshViews(); };
  FM_Pref dialog(host, this);
  Kespin::showModal(dialog);
  if (dialog.result() != QDialog::Accepted)
    return;
  // The screen's sizes as the dialog left them, for every later redraw.
  s.Sizes = s.View.Sizes;
  Mkespin::RefreshViews();
}
