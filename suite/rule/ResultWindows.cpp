// One registration per view kind. A window serving several kinds is made
// once and handed out for each of them.
#include "ResultWindows.h"

#include "FM_Geo.h"
#include "FM_Renewal.h"
#include "FM_Shear.h"
#include "FM_Stiff.h"
#include "FM_Strake.h"
#include "FM_TScant.h"
#include "KespulState.h"
#include "Mkespul.h"

#include <QPointer>

namespace {
template <class W> W& shown(QWidget& window)
{
  return static_cast<W&>(window);
}

// The one strake window of kinds 18 and 21, the one renewal window of
// kinds 32 to 34.
template <class W> QWidget* sharedWindow()
{
  static QPointer<W> window;
  if (window.isNull())
    window = new W(Mkespul::ResultWindowParent());
  return window.data();
}

template <class W> QWidget* newWindow()
{
  return new W(Mkespul::ResultWindowParent());
}
} // namespace

void Kespul::RegisterResultWindows()
{
  using Mkespul::RegisterResultForm;
  using Mkespul::ResultForm;
  RegisterResultForm(KindGeometry, ResultForm{newWindow<FM_Geo>, [](QWidget& w, std::int32_t) { shown<FM_Geo>(w).RefreshGeo(); }, false});
  RegisterResultForm(KindStrakes,
                     ResultForm{sharedWindow<FM_Strake>, [](QWidget& w, std::int32_t) { shown<FM_Strake>(w).RefreshStrake(); }, true});
  // The buckling view shows the strake window as it stands.
  RegisterResultForm(KindBuckling, ResultForm{sharedWindow<FM_Strake>, {}, true});
  RegisterResultForm(KindStiffeners,
                     ResultForm{newWindow<FM_Stiff>, [](QWidget& w, std::int32_t) { shown<FM_Stiff>(w).RefreshStiff(); }, true});
  RegisterResultForm(KindTransverse,
                     ResultForm{newWindow<FM_TScant>, [](QWidget& w, std::int32_t) { shown<FM_TScant>(w).RefreshTrans(); }, true});
  RegisterResultForm(KindStresses,
                     ResultForm{newWindow<FM_Shear>, [](QWidget& w, std::int32_t) { shown<FM_Shear>(w).RefreshControls(); }, true});
  for (const std::int32_t kind : {KindRenewalStrakes, KindRenewalStiffeners, KindRenewalTransverse})
    RegisterResultForm(kind, ResultForm{sharedWindow<FM_Renewal>,
                                        [](QWidget& w, std::int32_t k) { shown<FM_Renewal>(w).RefreshForm(k); }, true});
}

void Kespul::UnregisterResultWindows()
{
  for (const std::int32_t kind : {KindGeometry, KindStrakes, KindBuckling, KindStiffeners, KindTransverse, KindStresses,
                                  KindRenewalStrakes, KindRenewalStiffeners, KindRenewalTransverse})
    Mkespul::RegisterResultForm(kind, {});
}
