// The run dialog's buttons: Compute (the run options read, the run checked
// and started), and the reassessment panel's OK (the as-built reference
// read and compared) and the cancel buttons.
#include "FM_Prerun.h"

#include "CManagerCorroded.h"
#include "CManagerGeneral.h"
#include "FIke2.h"
#include "KespulState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "Mkespul.h"
#include "Outils.h"
#include "OutilsForms.h"
#include "ZqInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <exception>

namespace {
const char* const PrerunNothingToRun = "The section has no panel: there is nothing to compute.";
} // namespace

// Panels are numbered from 1, so slot 0 is passed over. The loop stops at the smaller of the panel
// count and the last slot: a count of 5 with a vector of 4 examines panels 1 to 3. A section
// without panels gives false, so callers must test for that separately.
bool FM_Prerun::FindSingleNodePanels(const SectionRecord& section, std::vector<int>& panels)
{
  panels.clear();
  for (int p = 1; p <= section.NPanels && static_cast<std::size_t>(p) < section.Panels.size(); ++p)
    if (section.Panels[static_cast<std::size_t>(p)].Nnode < 2)
      panels.push_back(p);
  return !panels.empty();
}

// Only the arguments are touched, so this works without a dialog. With no compartments and flags
// 3, 4, 6 and 8 set, it clears the last three, leaves 3 alone and returns the codes 4, 6 and 8.
// The code list is emptied first, also when nothing is dropped.
bool FM_Prerun::DropNetScantlingSteps(const SectionRecord& section, KespRule::RuleRunResults& run, std::vector<int>& codes)
{
  codes.clear();
  auto& flags = run.Options.RunFlags;
  bool any = false;
  for (int k = 4; k <= 8; ++k)
    any = any || flags[static_cast<std::size_t>(k)];
  if (section.NComp != 0 || !any)
    return false;
  for (int k = 4; k <= 8; ++k) {
    if (flags[static_cast<std::size_t>(k)]) {
      flags[static_cast<std::size_t>(k)] = false;
      codes.push_back(k);
    }
  }
  return true;
}

// This is the reverse of load and must keep the same flag positions and offsets. It writes
// straight into the engine's options, so they are changed even if a later check refuses the run.
void FM_Prerun::readOptions()
{
  Kespul::State& s = Kespul::state();
  KespRule::RunOptions& options = s.Engine.Run.Options;
  options.RunFlags[1] = OP_Geopro->isChecked();
  for (std::size_t i = 0; i < 3; ++i) {
    options.RunFlags[i + 2] = OP_HGS[i]->isChecked();
    options.RunFlags[i + 5] = OP_HS[i]->isChecked();
  }
  options.RunFlags[8] = OP_Misc[0]->isChecked();
  options.RunFlags[9] = OP_Misc[1]->isChecked();
  options.LoadCaseChoice = static_cast<std::int16_t>(CB_Options[1]->currentIndex());
  // A box can be disabled while still ticked, for example after both the yielding check and the
  // local criteria were cleared, so a tick counts only while the box is enabled.
  options.UseDesignShear = OP_Options[0]->isChecked() && OP_Options[0]->isEnabled();
  options.UseDaririvResults = OP_Options[1]->isChecked();
  // The model is identified by the data attached to the list item, not by its position; 0 stands
  // for no selection.
  options.DaririvModel = static_cast<std::int16_t>(Outils::GetSelectedItemData(*CB_Options[0]).value_or(0));
  options.UserWaveMoment = OP_MVWave[1]->isChecked();
  options.FullReassessment = myCorrodedMode && OP_Reassess[0]->isChecked();
  // The run kind is 1 for a section that is not a survey, 2 for a survey and 3 for a survey with
  // the class option ticked.
  if (myCorrodedMode)
    options.RunKind = OP_Options[4]->isChecked() ? 3 : 2;
  else
    options.RunKind = 1;

  Ergon2000::TY_UltOptions& ult = s.Engine.UltOptions;
  ult.Solution = CB_Options[2]->currentIndex() + 1;
  ult.MomentOption = CB_Options[3]->currentIndex() + 1;
  ult.Ratio = static_cast<float>(FTX_Options->value());
  ult.NetScantling = OP_Options[3]->isChecked() ? SuiteFalse : SuiteTrue;
}

// Both checks run, each with its own warning; false when either failed.
bool FM_Prerun::checkOptions()
{
  Kespul::State& s = Kespul::state();
  const KespRule::RunOptions& options = s.Engine.Run.Options;
  bool ok = true;
  // The checks look at the stored options and not at the controls, so readOptions must have run
  // before.
  if (options.UseDesignShear && !options.DesignShearGiven) {
    Outils::MsgWarning("You have to enter a value of design still water shear force in the main section data");
    ok = false;
  }
  if (options.UseDaririvResults && !FIke2::HasTorResults(s.DatabasePath, options.DaririvModel)) {
    Outils::MsgWarning("The model for torsion you selected doesn't have any result saved");
    ok = false;
  }
  return ok;
}

// The flags are cleared in the engine's options while the boxes stay ticked; their captions supply
// the names in the warning.
void FM_Prerun::dropNetScantlingSteps()
{
  Kespul::State& s = Kespul::state();
  std::vector<int> codes;
  if (!DropNetScantlingSteps(s.Section, s.Engine.Run, codes))
    return;
  std::string text = "As compartments have not been defined, net thicknesses cannot be evaluated.²";
  text += " ²";
  text += "The following calculations will not be performed:²";
  for (int code : codes) {
    const QAbstractButton* box = nullptr;
    if (code == 4) {
      if (OP_Options[3]->isChecked()) {
        // On gross scantlings the ultimate strength needs no net thickness.
        s.Engine.Run.Options.RunFlags[4] = true;
        continue;
      }
      box = OP_HGS[2];
    } else if (code >= 5 && code <= 7) {
      // Codes 5 to 7 are the hull scantling boxes 0 to 2. Only codes 4 to 8 can arrive, so the
      // last branch is 8, the replacement thickness.
      box = OP_HS[static_cast<std::size_t>(code - 5)];
    } else {
      box = OP_Misc[0];
    }
    text += "²- ";
    text += Outils::CaptionToTitle(box->text().toStdString());
  }
  Outils::MsgWarning(text);
}

// Each refusal returns before the dialog is hidden, so the user can correct the input and click
// again. Steps are dropped only after the last refusal, just before the run.
void FM_Prerun::BT_Compute_Click()
{
  Kespul::State& s = Kespul::state();
  // A ratio still being typed counts; a refused one starts nothing.
  if (!ZqInput::commitAll(*this))
    return;
  readOptions();
  if (!checkOptions()) {
    activateWindow();
    return;
  }
  // This has to be tested on its own, since the search for single-node panels finds nothing in an
  // empty section.
  if (s.Section.NPanels < 1) {
    Outils::MsgWarning(PrerunNothingToRun);
    activateWindow();
    return;
  }
  std::vector<int> panels;
  if (FindSingleNodePanels(s.Section, panels)) {
    std::string text = "To launch calculation you have first to modify following data: ²";
    text += " ²";
    text += "Panel having only one node: ¤";
    Outils::Args numbers;
    // The text gets one placeholder for each panel number, so three panels give three placeholders
    // separated by commas.
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (i > 0)
        text += ", ¤";
      numbers.emplace_back(panels[i]);
    }
    Outils::MsgWarning(Outils::FormatMessage(text, numbers));
    activateWindow();
    return;
  }
  dropNetScantlingSteps();

  hide();
  // Pending events are handled here so that the dialog disappears from the screen before the run
  // occupies the thread.
  QApplication::processEvents();
  run();
  // The dialog closes as accepted even after a failed run, because run catches the exception and
  // reports it.
  unload(QDialog::Accepted);
}

void FM_Prerun::run()
{
  Kespul::State& s = Kespul::state();
  try {
    // The scope lives inside the try block, so it has ended before a failure is reported and
    // before the views are refreshed.
    Kespul::RunScope scope(s);
    if (myCorrodedMode)
      KespRule::CManagerCorroded::Run(s.Engine);
    else
      KespRule::CManagerGeneral::Run(s.Engine);
  } catch (const std::exception& failure) {
    // The run stops where it failed; what it stored so far is shown.
    Outils::MsgWarning(failure.what());
  }
  Mkespul::RefreshViews();
}

void FM_Prerun::BT_OK_Click()
{
  Kespul::State& s = Kespul::state();
  // The partial calculation needs no as-built section and goes straight to the compute panel.
  if (OP_Reassess[0]->isChecked()) {
    const std::optional<long> item = Outils::GetSelectedItemData(*CB_Reassess);
    SectionRecord reference;
    if (item) {
      bool quiet = true;
      FIke2::ReadSection(s.DatabasePath, static_cast<int>(*item), reference, true, quiet);
    }
    // The selection is tested first, because without one the record was never read.
    if (!item || reference.Main.StateType == 3) {
      Outils::MsgWarning("You must choose an as built section for full calculation");
      return;
    }
    // The geometry and compartments are computed on a local record. The engine's reference is
    // replaced only after the comparison succeeds, so a refusal leaves the earlier one in place.
    MCompute::ComputeSectionGeometry(reference);
    MCCComp::ComputeCompartments(reference, true);
    std::string differences;
    if (!FIke2::CompareSections(s.Section, reference, differences)) {
      // The full reassessment reads the reference at the survey section's
      // own indices: a reference that differs cannot serve, so the user
      // chooses another or the partial calculation.
      Outils::MsgWarning(differences);
      return;
    }
    s.Engine.Reference = std::move(reference);
  }
  ShowComputePanel(true);
}

// For a survey section this goes back to the reassessment panel, and a second cancel there leaves
// the dialog.
void FM_Prerun::BT_Cancel_Click()
{
  if (myCorrodedMode)
    ShowComputePanel(false);
  else
    unload(QDialog::Rejected);
}

void FM_Prerun::BT_CancelReassess_Click()
{
  unload(QDialog::Rejected);
}

// The compute and cancel paths close the dialog here. It goes through done and not reject, which
// is overridden to press the cancel buttons and would lead back here.
void FM_Prerun::unload(int result)
{
  done(result);
}
