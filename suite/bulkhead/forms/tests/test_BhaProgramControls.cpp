// The editing cycle of the bulkhead programs: the undo point and Undo, the
// caption, the editor of each kind, the stiffener kind following the
// bulkhead's type, and the display options form.

#include "BhaChecksForm.h"
#include "BhaEditorForm.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "FM_Display.h"
#include "OffscreenApplication.h"
#include "SuiteProgram.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
class CountingEditor : public BhaEditorForm
{
public:
  using BhaEditorForm::BhaEditorForm;
  void RefreshControls() override { ++refreshes; }
  int refreshes = 0;
};

BulkheadRecord bulkhead(const std::string& name, std::int32_t type)
{
  BulkheadRecord b;
  b.Name = name;
  b.Type = type;
  return b;
}

class BhaControlsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "Bha";
    BhaProgram::resetForTest();
    client = std::make_unique<QWidget>();
    client->resize(900, 600);
    BhaProgramControls::windows().client = client.get();
    BhaProgram::window().SetCaption = [this](const std::string& text) { caption = text; };
    BhaProgram::window().RefreshUndoMenu = [this] { ++undoMenuRefreshes; };
    BhaProgram::window().RefreshMenuToolBar = [this] { ++menuRefreshes; };
  }
  void TearDown() override { BhaProgram::resetForTest(); }

  std::unique_ptr<QWidget> client;
  std::string caption;
  int undoMenuRefreshes = 0;
  int menuRefreshes = 0;
};
} // namespace

// Two changes, then Undo: only the second is reverted; the arrangement
// still differs from the saved one, so the caption keeps its mark.
TEST_F(BhaControlsTest, UndoRevertsTheLastChangeOnly)
{
  BhaProgram::State& state = BhaProgram::state();
  state.Bha.Name = "Hold 3";
  state.Bha.X = 1.0f;
  BhaProgramControls::RefreshCaption();
  EXPECT_EQ(caption, "Bha - Hold 3");

  BhaProgramControls::SaveUndo("Main data changes");
  state.Bha.X = 2.0f;
  EXPECT_FALSE(state.GeometryValid);
  EXPECT_EQ(caption, "Bha - Hold 3 *");
  BhaProgramControls::SaveUndo("Bulkhead data changes");
  state.Bha.X = 3.0f;
  EXPECT_EQ(undoMenuRefreshes, 2);

  BhaProgramControls::Undo();
  EXPECT_FLOAT_EQ(state.Bha.X, 2.0f);
  EXPECT_TRUE(state.UndoLabel.empty());
  EXPECT_EQ(caption, "Bha - Hold 3 *");

  // Nothing more to undo.
  BhaProgramControls::Undo();
  EXPECT_FLOAT_EQ(state.Bha.X, 2.0f);
}

TEST_F(BhaControlsTest, CaptionOfAnUnnamedArrangement)
{
  BhaProgramControls::RefreshCaption();
  EXPECT_EQ(caption, "Bha");
  BhaProgramControls::SaveUndo("Add Bulkhead");
  EXPECT_EQ(caption, "Bha *");
}

// The program's editors for its kinds; every other kind, and a kind the
// program has no editor of, shows the display options. Forms are kept.
TEST_F(BhaControlsTest, EditorOfEachKind)
{
  CountingEditor* bulkheads = nullptr;
  BhaProgramControls::SetEditorFactory([&](std::int32_t kind, QWidget* parent) -> BhaEditorForm* {
    if (kind != 1)
      return nullptr;
    bulkheads = new CountingEditor(parent);
    return bulkheads;
  });
  BhaEditorForm* form = BhaProgramControls::GetObjectForm(1);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, bulkheads);
  EXPECT_EQ(BhaProgramControls::GetObjectForm(1), form);
  for (const std::int32_t kind : {0, 2, 4, 9, 13})
    EXPECT_NE(dynamic_cast<FM_Display*>(BhaProgramControls::GetObjectForm(kind)), nullptr) << kind;
  // The checks on strakes and on ordinary stiffeners show the checks window.
  BhaEditorForm* checks = BhaProgramControls::GetObjectForm(10);
  EXPECT_NE(dynamic_cast<BhaChecksForm*>(checks), nullptr);
  EXPECT_EQ(BhaProgramControls::GetObjectForm(11), checks);
  EXPECT_FALSE(checks->CanAdd() || checks->CanRemove() || checks->CanInsert());
  BhaProgramControls::SetEditorFactory({});
}

// The shown form is the only one visible, titled with its kind, refreshed;
// the chooser's place is kept free above a form that asks for it.
TEST_F(BhaControlsTest, RefreshCurrentFormShowsOneFormTitled)
{
  auto* editor = new CountingEditor(client.get());
  editor->LB_Title = new QLabel(editor);
  editor->Tag = "1";
  BhaProgramControls::SetEditorFactory([&](std::int32_t kind, QWidget*) -> BhaEditorForm* { return kind == 1 ? editor : nullptr; });
  client->show();
  BhaProgram::currentKind() = 1;
  BhaProgramControls::RefreshCurrentForm(BhaProgramControls::GetObjectForm());
  EXPECT_EQ(editor->refreshes, 1);
  EXPECT_EQ(editor->LB_Title->text(), "Bulkhead");
  EXPECT_TRUE(editor->isVisible());

  BhaProgram::currentKind() = 0;
  BhaEditorForm* display = BhaProgramControls::GetObjectForm();
  BhaProgramControls::RefreshCurrentForm(display);
  EXPECT_TRUE(display->isVisible());
  EXPECT_FALSE(editor->isVisible());
  BhaProgramControls::SetEditorFactory({});
}

// Kinds 4 and 5 follow the current bulkhead's type; without a current
// bulkhead, or for another kind, nothing changes.
TEST_F(BhaControlsTest, StiffenerKindFollowsTheBulkheadType)
{
  BhaRecord& bha = BhaProgram::state().Bha;
  bha.Bulkheads = {BulkheadRecord{}, bulkhead("A", Corrugated), bulkhead("B", SingleSkin)};
  struct Case
  {
    std::int16_t current;
    std::int32_t kind, expected;
    bool changed;
  };
  for (const Case c :
       {Case{1, 4, 5, true}, Case{1, 5, 5, false}, Case{2, 5, 4, true}, Case{2, 4, 4, false}, Case{0, 4, 4, false}, Case{1, 3, 3, false}}) {
    bha.CurBulkhead = c.current;
    BhaProgram::currentKind() = c.kind;
    EXPECT_EQ(BhaProgramControls::SyncStiffenerKind(), c.changed) << c.current << " " << c.kind;
    EXPECT_EQ(BhaProgram::currentKind(), c.expected);
  }
}

// A program's form table answers for every kind in place of the editors
// and the checks window, and keeps the stiffener kind as it is; forgetting
// the forms drops it.
TEST_F(BhaControlsTest, AFormTableTakesThePlaceOfTheEditors)
{
  auto* results = new CountingEditor(client.get());
  std::vector<std::int32_t> asked;
  BhaProgramControls::SetFormTable([&](std::int32_t kind) -> BhaEditorForm* {
    asked.push_back(kind);
    return kind == 4 ? results : BhaProgramControls::DisplayForm();
  });
  EXPECT_EQ(BhaProgramControls::GetObjectForm(4), results);
  EXPECT_NE(dynamic_cast<FM_Display*>(BhaProgramControls::GetObjectForm(10)), nullptr) << "the table's answer, not the checks";
  EXPECT_EQ(asked, (std::vector<std::int32_t>{4, 10}));

  BhaRecord& bha = BhaProgram::state().Bha;
  bha.Bulkheads = {BulkheadRecord{}, bulkhead("A", Corrugated)};
  bha.CurBulkhead = 1;
  BhaProgram::currentKind() = 4;
  EXPECT_FALSE(BhaProgramControls::SyncStiffenerKind());
  BhaProgramControls::RefreshAll();
  EXPECT_EQ(BhaProgram::currentKind(), 4);
  EXPECT_EQ(results->refreshes, 1);

  BhaProgramControls::ForgetForms();
  EXPECT_NE(dynamic_cast<BhaChecksForm*>(BhaProgramControls::GetObjectForm(10)), nullptr);
  EXPECT_TRUE(BhaProgramControls::SyncStiffenerKind()) << "Septin's behaviour back";
  EXPECT_EQ(BhaProgram::currentKind(), 5);
}

// RefreshAll computes the geometry, tells the menus, copies the kind into
// the view options the drawing reads.
TEST_F(BhaControlsTest, RefreshAllComputesAndRefreshes)
{
  BhaProgram::State& state = BhaProgram::state();
  BulkheadRecord b = bulkhead("Square", SingleSkin);
  b.Outline.resize(1);
  for (const auto& [y, z] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}}) {
    NodeRecord n;
    n.y = y;
    n.z = z;
    n.Shape.Cur = 1;
    b.Outline.push_back(n);
  }
  state.Bha.Bulkheads = {BulkheadRecord{}, b};
  BhaProgram::currentKind() = 2;
  BhaProgramControls::RefreshAll();
  EXPECT_TRUE(state.GeometryValid);
  EXPECT_EQ(state.Bha.CurBulkhead, 1);
  EXPECT_EQ(state.View.BhaMode, 2);
  EXPECT_EQ(menuRefreshes, 1);
  EXPECT_FALSE(BhaProgram::busy());
}

// Each box sets or clears its own bit, and shows the mask.
TEST_F(BhaControlsTest, DisplayOptionsBoxesFollowTheMask)
{
  BhaProgram::State& state = BhaProgram::state();
  state.View.BhaExtraFlags = 33;
  auto* form = dynamic_cast<FM_Display*>(BhaProgramControls::DisplayForm());
  ASSERT_NE(form, nullptr);
  form->RefreshControls();
  EXPECT_TRUE(form->OP_View[0]->isChecked());
  EXPECT_TRUE(form->OP_View[1]->isChecked());
  EXPECT_FALSE(form->OP_View[2]->isChecked());
  form->OP_View[1]->click();
  EXPECT_EQ(state.View.BhaExtraFlags, 32);
  form->OP_View[1]->click();
  EXPECT_EQ(state.View.BhaExtraFlags, 33);
  form->OP_View[7]->click();
  EXPECT_EQ(state.View.BhaExtraFlags, 33 | 256);
  EXPECT_FALSE(form->CanAdd());
  EXPECT_FALSE(form->CanRemove());
  EXPECT_FALSE(form->CanInsert());
}
