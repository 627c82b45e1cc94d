// The shipped old database of the examples converted by the section suite's
// shell through its own conversion, opened in KVB-Rules as the shell opens
// it (the program started on the new database and its first section) and
// run with every calculation: each step is computed, or refused by a
// message that names the member and the input to mend in the engineer's
// words; and every figure of a refused step reads "not computed".
#include "FM_Inport.h"
#include "HtmlMan_Manager.h"
#include "KespShellState.h"
#include "MHyperShared.h"
#include "MKespShellDatabase.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "PageFigures.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WSP_DlgCalcOptions.h"
#include "WSP_Toolbar.h"
#include "WinProfile.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

namespace {
// The old example copied into `folder` and converted there by the shell
// started on it, as "Kesp2000 old_bulk_carrier.kes" converts it, every
// section chosen; the path of the new database. The shell is ended and its
// state emptied again.
std::string convertOldExample(const std::filesystem::path& folder)
{
  const std::filesystem::path current = std::filesystem::current_path();
  ScratchDir windows;
  WinProfile::SetWindowsDirectory(windows.path().string());
  WinProfile::WritePrivateProfileString("Config", "Work_Path", folder.string() + "/", KespShell::SettingsFile);
  SuiteProgram::state() = {};
  KespShell::state() = {};
  MHyperShared::ResetMainWindow();
  std::filesystem::current_path(folder);
  const std::filesystem::path old = folder / "old_bulk_carrier.kes";
  std::filesystem::copy_file(std::string(VH_EXAMPLES_DIR) + "/old_bulk_carrier.kes", old);
  std::string converted;
  {
    WinPrompts::ScriptedPrompts boxes;
    FM_Inport::Player user([](FM_Inport& form) {
      form.findChild<QPushButton*>("BT_Ok")->click();
      return form.result();
    });
    if (TheMain::Start("/d \"" + old.string() + "\""))
      converted = KespShell::state().Config.CurrentDb;
  }
  TheMain::End();
  MHyperShared::ResetMainWindow();
  KespShell::state() = {};
  WinProfile::SetWindowsDirectory("");
  SuiteProgram::state() = {};
  std::filesystem::current_path(current);
  return converted;
}

class ConvertedOldDatabase : public ShellTest
{
protected:
  ConvertedOldDatabase()
  {
    converted = convertOldExample(folder.path());
    autoOpen = WSP_Program::AutoOpenRequest{true, converted, 1};
  }
  void SetUp() override
  {
    WSP_DlgCalcOptions::resetRemembered();
    ShellTest::SetUp();
  }

  // Presses the run button and accepts the options dialog, every
  // calculation ticked but those `unticked` names; the messages the run
  // posted.
  std::vector<ML_Message> run(std::initializer_list<const char*> unticked)
  {
    modal.answerDialog([unticked](QDialog& dialog) {
      for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->objectName().startsWith("ckb_Calc") || box->objectName().startsWith("ckb_Gross") ||
            box->objectName().startsWith("ckb_Net") || box->objectName() == "ckb_Plating" || box->objectName() == "ckb_LongStiffeners" ||
            box->objectName() == "ckb_TransOrdStiffeners" || box->objectName() == "ckb_MinThickness" ||
            box->objectName() == "ckb_FatigueStructDetails")
          box->setChecked(std::find(unticked.begin(), unticked.end(), box->objectName()) == unticked.end());
      return static_cast<int>(QDialog::Accepted);
    });
    const std::size_t before = ML_Tracklog::GetInstance()->History().size();
    window->getToolbar()->button(WSP_ToolbarButtons::RUNCALC_BTN)->click();
    const auto& history = ML_Tracklog::GetInstance()->History();
    return std::vector<ML_Message>(history.begin() + static_cast<std::ptrdiff_t>(before), history.end());
  }

  ScratchDir folder;
  std::string converted;
};

// A message in the engineer's words names no variable or routine of the
// program: no name joined by underscores ("myt_web_A_Net", "p_CS"), and no
// "found ==" or "found <=" of a check, but where it names the force it
// warns of.
bool inEngineersWords(const std::string& text)
{
  static const QRegularExpression internal("\\b[A-Za-z]+_[A-Za-z_0-9]+\\b|\\bmy[A-Z]\\w*");
  const QString message = QString::fromStdString(text);
  if (internal.match(message).hasMatch())
    return false;
  return !message.contains(QRegularExpression("found [=<>]")) || message.contains("Still Water Shear Force found == 0.");
}

// A refusal names the member to mend, as the pages name it.
bool namesAMember(const std::string& text)
{
  static const QRegularExpression member("^(Strake|Longitudinal Stiffener|Transverse Stiffener|Plate Panel|Span|Panel|Hold|Compartment) ");
  return member.match(QString::fromStdString(text)).hasMatch();
}

// Checks the messages of a run: every warning and refusal in the engineer's
// words, every refusal naming the member; true when the run was refused.
bool refusedInTheEngineersWords(const std::vector<ML_Message>& messages)
{
  bool refused = false;
  for (const ML_Message& message : messages) {
    if (message.type == ML_MSG_WARNING || message.type == ML_MSG_ERROR || message.type == ML_MSG_FATAL) {
      EXPECT_TRUE(inEngineersWords(message.text)) << message.text;
    }
    // The notice that the run stopped follows the refusal, whose cause it
    // does not repeat.
    if ((message.type == ML_MSG_ERROR || message.type == ML_MSG_FATAL) && message.text != "--- Calculation aborted") {
      refused = true;
      EXPECT_TRUE(namesAMember(message.text)) << message.text;
    }
  }
  return refused;
}

bool anyMissing(const SM_Tech_RunSteps& steps, std::initializer_list<SM_Tech_RunSteps::Step> notAsked)
{
  for (int step = 0; step < SM_Tech_RunSteps::Count; ++step) {
    const auto s = SM_Tech_RunSteps::Step(step);
    if (!steps.computed(s) && std::find(notAsked.begin(), notAsked.end(), s) == notAsked.end())
      return true;
  }
  return false;
}
} // namespace

TEST_F(ConvertedOldDatabase, EveryStepIsComputedOrRefusedNamingTheMemberToMend)
{
  ASSERT_FALSE(converted.empty());
  ASSERT_EQ(SM::SectionSet().size(), 1u) << converted;
  using S = SM_Tech_RunSteps;

  // The run an engineer makes once told that the frames of the old
  // database have no web: everything but the transverse stiffeners. Its
  // hull-girder steps, minimum thicknesses and accelerations are computed;
  // what is refused is named with the input to mend.
  const bool refusedWithout = refusedInTheEngineersWords(run({"ckb_TransOrdStiffeners"}));
  const S without = section().results()->myRunSteps;
  EXPECT_EQ(refusedWithout, anyMissing(without, {S::LocalYieldingTransverse, S::MinThicknessTransverse}));
  for (S::Step step : {S::GeomPropGross, S::HullGirderLoads, S::GeomCheckNet, S::YieldCheckNet, S::ShearCheckNet, S::SigmaLocal,
                       S::MinThickness, S::Accelerations})
    EXPECT_TRUE(without.computed(step)) << "step " << step;
  const std::vector<std::string> pages = PageFigures::addresses(2);
  const std::map<std::string, PageFigures::Figures> reference = PageFigures::figures(pages);

  // Every calculation: the frames refuse the run at the minimum
  // thicknesses, naming the frame and the input to mend. Every figure the
  // run before computed is this run's, or reads "not computed" where the
  // refusal left it undone.
  EXPECT_TRUE(refusedInTheEngineersWords(run({})));
  const S all = section().results()->myRunSteps;
  EXPECT_FALSE(all.computed(S::MinThickness));
  EXPECT_FALSE(all.computed(S::Accelerations));
  const std::vector<std::string> differing = PageFigures::unmarkedDifferences(reference, PageFigures::figures(pages));
  for (std::size_t k = 0; k < differing.size() && k < 12; ++k)
    ADD_FAILURE() << differing[k];
  EXPECT_EQ(differing.size(), 0u);
}
