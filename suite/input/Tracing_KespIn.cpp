/*
 * Brings results and views up to date after an edit, and builds the caption of an object kind.
 * Outside select mode nothing is recomputed or redrawn.
 */
#include "Tracing_KespIn.h"

#include "FM_View.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Mgeneral.h"
#include "Mkespin.h"
#include "Outils.h"

void Tracing::RefreshAfterEdit()
{
  Kespin::State& state = Kespin::state();
  Outils::MouseWait();
  MHyperShared::TraceMessage(0);
  if (state.MouseMode == Kespin::MouseSelect) {
    MCompute::ComputeSection(state.Section, state.Bsd, MCompute::UnknownMaterials::Keep);
    if (FM_View* view = Kespin::windows().view)
      Mcontrols::GetViewOptions(view->OP_View, state.Always, state.ObjectKind);
    Mkespin::RefreshViews();
  }
  // Also while a pick is pending: the wait pointer must not stay.
  Outils::MouseDefault();
}

std::string Tracing::KindCaption(std::int32_t kind)
{
  // The leading null counts in the length: read as a C string, the caption would be empty.
  std::string caption(1, '\0');
  caption += Mgeneral::ObjectKindName(kind);
  return caption;
}
