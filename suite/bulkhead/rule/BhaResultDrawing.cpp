#include "BhaResultDrawing.h"

#include "BhaMethod.h"
#include "BhaProgram.h"
#include "FM_BhaGraph.h"
#include "GrKespDraw.h"
#include "MHyperShared.h"
#include "PictureBox.h"
#include "SeptruleState.h"

#include <exception>
#include <string>
#include <vector>

// The click's own names, apart from those of the other files of the
// library (its files are compiled together).
namespace BhaResultDrawingClick {
// Object kinds the click sets, and the two ratio views.
constexpr std::int32_t KindNone = 0, KindBulkhead = 1, KindNode = 2, KindMember = 3, KindStiffener = 4, KindStrake = 6, KindStrakeRatio = 8,
                       KindStiffenerRatio = 9;

// What a click may move, kept so that a failing click can put it back.
struct Navigation
{
  std::int16_t curBulkhead = 0;
  std::int32_t kind = 0;
  int bulkhead = 0; // the bulkhead whose own fields are kept, 0 none
  std::int16_t curNode = 0, curMember = 0;
  std::int32_t curBand = 0, curLevel = 0;
  std::vector<std::int16_t> curStrakes;     // by band
  std::vector<std::int16_t> resultSwitches; // by ordinary stiffener
  std::vector<std::int16_t> curEpps;        // by strake result

  void keep(const BhaRecord& bha, const BhaResults& results, int b)
  {
    curBulkhead = bha.CurBulkhead;
    kind = BhaProgram::currentKind();
    if (b < 1 || b >= static_cast<int>(bha.Bulkheads.size()))
      return;
    bulkhead = b;
    const BulkheadRecord& bh = bha.Bulkheads[static_cast<std::size_t>(b)];
    curNode = bh.CurNode;
    curMember = bh.CurMember;
    curBand = bh.CurBand;
    curLevel = bh.CurLevel;
    for (const StrakeBandRecord& band : bh.Bands)
      curStrakes.push_back(band.CurStrake);
    for (const SecondaryStiffRecord& stiffener : bh.Stiffeners)
      resultSwitches.push_back(stiffener.ResultSwitch);
    if (b < static_cast<int>(results.Bulkheads.size()))
      for (const BhaStrakeResult& strake : results.Bulkheads[static_cast<std::size_t>(b)].Strakes)
        curEpps.push_back(strake.CurEpp);
  }

  void restore(BhaRecord& bha, BhaResults& results) const
  {
    bha.CurBulkhead = curBulkhead;
    BhaProgram::currentKind() = kind;
    if (bulkhead < 1 || bulkhead >= static_cast<int>(bha.Bulkheads.size()))
      return;
    BulkheadRecord& bh = bha.Bulkheads[static_cast<std::size_t>(bulkhead)];
    bh.CurNode = curNode;
    bh.CurMember = curMember;
    bh.CurBand = curBand;
    bh.CurLevel = curLevel;
    for (std::size_t k = 0; k < bh.Bands.size() && k < curStrakes.size(); ++k)
      bh.Bands[k].CurStrake = curStrakes[k];
    for (std::size_t k = 0; k < bh.Stiffeners.size() && k < resultSwitches.size(); ++k)
      bh.Stiffeners[k].ResultSwitch = resultSwitches[k];
    if (bulkhead < static_cast<int>(results.Bulkheads.size())) {
      std::vector<BhaStrakeResult>& strakes = results.Bulkheads[static_cast<std::size_t>(bulkhead)].Strakes;
      for (std::size_t k = 0; k < strakes.size() && k < curEpps.size(); ++k)
        strakes[k].CurEpp = curEpps[k];
    }
  }
};

// The selection the hit makes; false when it selects nothing. Indices the
// arrangement or the results do not hold throw (std::out_of_range).
bool applyClick(BhaRecord& bha, BhaResults& results, std::int32_t hit, int b, int i1, int i2, float x, float y)
{
  std::int32_t& kind = BhaProgram::currentKind();
  switch (hit) {
  case BhaMethod::HitOutlineSegment:
  case BhaMethod::HitNode: {
    BulkheadRecord& bulkhead = bha.Bulkheads.at(static_cast<std::size_t>(b));
    bha.CurBulkhead = static_cast<std::int16_t>(b);
    if (kind == KindNone)
      kind = KindBulkhead;
    // With the nodes shown a click on the outline makes its segment's node current.
    if (kind == KindNode)
      bulkhead.CurNode = static_cast<std::int16_t>(i1);
    return true;
  }
  case BhaMethod::HitMemberKind: {
    BulkheadRecord& bulkhead = bha.Bulkheads.at(static_cast<std::size_t>(b));
    bha.CurBulkhead = static_cast<std::int16_t>(b);
    kind = KindMember;
    bulkhead.CurMember = static_cast<std::int16_t>(i1);
    return true;
  }
  case BhaMethod::HitStrakeKind: {
    BulkheadRecord& bulkhead = bha.Bulkheads.at(static_cast<std::size_t>(b));
    bha.CurBulkhead = static_cast<std::int16_t>(b);
    if (kind != KindStrakeRatio)
      kind = KindStrake;
    bulkhead.CurBand = i1;
    StrakeBandRecord& band = bulkhead.Bands.at(static_cast<std::size_t>(i1));
    band.CurStrake = static_cast<std::int16_t>(i2);
    const int n = band.Strakes.at(static_cast<std::size_t>(i2)).Number;
    if (Septrule::program().EppMode) {
      BhaStrakeResult& strake = results.Bulkheads.at(static_cast<std::size_t>(b)).Strakes.at(static_cast<std::size_t>(n));
      strake.CurEpp = BhaMethod::EppAtPoint(results.Cells.at(static_cast<std::size_t>(b)), x, y, strake);
    }
    return true;
  }
  case BhaMethod::HitStiffenerKind: {
    BulkheadRecord& bulkhead = bha.Bulkheads.at(static_cast<std::size_t>(b));
    bha.CurBulkhead = static_cast<std::int16_t>(b);
    kind = KindStiffener;
    const std::int32_t check = BhaProgram::currentDetail();
    if (check == 3 || check == 4 || check == 7)
      bulkhead.CurLevel = i2;
    (void)bulkhead.Stiffeners.at(static_cast<std::size_t>(i1));
    // The stiffener clicked becomes the only one selected.
    BhaMethod::ToggleSelection(bulkhead.Stiffeners, i1, true, false);
    return true;
  }
  default:
    return false;
  }
}
} // namespace BhaResultDrawingClick

using namespace BhaResultDrawingClick;

namespace Septrule {

void PIC_Section_Paint(Draw::PictureBox& picture)
{
  if (!picture.surface)
    return;
  BhaProgram::State& state = BhaProgram::state();
  // The plate panels are drawn when the results are shown per panel.
  state.View.ShowStrakeResults = program().EppMode ? SuiteTrue : SuiteFalse;
  GrKesp::TraceBhaResults(*picture.surface, state.Bha, state.View, program().Results);
}

void PIC_Section_MouseDown(BhaForms::FM_Graph& graph, Qt::MouseButton button, bool /*shift*/, float x, float y)
{
  const std::int32_t kind = BhaProgram::currentKind();
  // The stiffener ratios have nothing to pick; the strake ratios only
  // their panels, in the panel view.
  if (kind == KindStiffenerRatio || (kind == KindStrakeRatio && !program().EppMode))
    return;
  if (BhaProgram::mouseMode() == BhaProgram::MouseZoom) {
    graph.Zoom(button, x, y);
    return;
  }
  BhaRecord& bha = BhaProgram::state().Bha;
  BhaResults& results = program().Results;
  const ViewOptions& view = BhaProgram::state().View;
  std::int16_t b = 0, i1 = 0, i2 = 0;
  Navigation kept;
  try {
    const std::int32_t hit = BhaMethod::HitTest(bha, x, y, b, i1, i2, graph.PickTolerance, view.BhaFlags, view.BhaMode);
    if (kind == KindStrakeRatio && hit != BhaMethod::HitStrakeKind)
      return;
    kept.keep(bha, results, b);
    if (!applyClick(bha, results, hit, b, i1, i2, x, y))
      return;
  } catch (const std::exception& error) {
    // Half a selection would show the results of one object under the name
    // of another: the click is dropped whole.
    kept.restore(bha, results);
    MHyperShared::AddMessageLine("Error : " + std::string(error.what()) + " in MouseDown");
    return;
  }
  if (BhaProgram::host().controls.RefreshAll)
    BhaProgram::host().controls.RefreshAll();
}

void WireResultDrawing(BhaForms::FM_Graph& graph)
{
  graph.PaintHook = PIC_Section_Paint;
  graph.MouseDownHook = [&graph](Qt::MouseButton button, bool shift, float x, float y) {
    PIC_Section_MouseDown(graph, button, shift, x, y);
  };
}

} // namespace Septrule
