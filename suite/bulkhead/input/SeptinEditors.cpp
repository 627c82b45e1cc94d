/*
 * Registers one factory that builds a new form of the requested kind under the given parent; kind
 * 4, like every number not listed, gives null instead of a form.
 */
#include "SeptinEditors.h"

#include "BhaProgramControls.h"
#include "FM_Band.h"
#include "FM_Bh.h"
#include "FM_Corr.h"
#include "FM_Node.h"
#include "FM_Prim.h"

void SeptinEditors::Install()
{
  BhaProgramControls::SetEditorFactory([](std::int32_t kind, QWidget* parent) -> BhaEditorForm* {
    switch (kind) {
    case 1:
      return new FM_Bh(parent);
    case 2:
      return new FM_Node(parent);
    case 3:
      return new FM_Prim(parent);
    case 5:
      return new FM_Corr(parent);
    case 6:
      return new FM_Band(parent);
    default:
      return nullptr;
    }
  });
}
