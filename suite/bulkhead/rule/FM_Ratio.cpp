// The ratio window: the assessed elements and the ratio chosen, the strake
// or plate panel view, the ratios written into the fields the drawing
// colours by, the strake stepping of the detailed view and the colour scale.
#include "FM_Ratio.h"

#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BhaRecord.h"
#include "BhaResultRecord.h"
#include "GetRatio.h"
#include "MHyperShared.h"
#include "MHyperSharedForms.h"
#include "NamedControl.h"
#include "Outils.h"
#include "SeptruleState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace Septrule {

namespace {
// The scale's bounds and fill colours (red, green, blue), band 0 at the
// bottom; the last bound is the infinity sign.
constexpr std::array<const char*, 9> BandBounds{"0", "0.5", "0.8", "0.85", "0.9", "0.95", "0.975", "1", "\xE2\x88\x9E"};
// Band b fills the range between bounds b and b + 1, so there is one fill fewer than there are
// bounds: band 5 covers 0.95 to 0.975 in (128, 128, 0), and band 7 everything from 1 up. Both
// tables are indexed with the sizes of SH_Ratio and LB_Ratio, so a band added here needs those
// arrays widened too.
constexpr std::array<std::array<int, 3>, 8> BandFill{
    {{0, 0, 255}, {0, 255, 255}, {0, 178, 102}, {102, 255, 0}, {255, 255, 0}, {128, 128, 0}, {128, 0, 0}, {204, 51, 51}}};

// The lists count from 1 and leave element 0 unused, so a list of size 4 accepts 1, 2 and 3, and
// an empty one accepts nothing. The sign is tested before the cast, because a negative index
// turned into size_t would become a huge number.
template <class T> bool validIndex(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size();
}

// The unused element 0 is taken off. A vector with no element at all gives -1, which the loops
// from 1 to the count treat as no bands.
int bandCount(const BulkheadRecord& bulkhead)
{
  return static_cast<int>(bulkhead.Bands.size()) - 1;
}

// A band number out of range counts as 0 strakes, so the stepping code can probe a band without
// checking its number first.
int strakeCount(const BulkheadRecord& bulkhead, int band)
{
  return validIndex(bulkhead.Bands, band) ? static_cast<int>(bulkhead.Bands[static_cast<std::size_t>(band)].Strakes.size()) - 1 : 0;
}

// Items 1..n of a list whose element 0 is unused.
template <class T, class F> void forItems(std::vector<T>& list, F f)
{
  for (std::size_t i = 1; i < list.size(); ++i)
    f(list[i]);
}

// The stepping loops in BT_Strake_Click rely on this: they end because at least one bulkhead
// answers true, and the band search inside that bulkhead then ends as well.
bool hasStrakes(const BulkheadRecord& bulkhead)
{
  for (int g = 1; g <= bandCount(bulkhead); ++g)
    if (strakeCount(bulkhead, g) > 0)
      return true;
  return false;
}
} // namespace

// The controls must exist before Legend() reads the scale back from them. The busy flag lets
// CB_Ratio_Click fill in the button captions but return before it recomputes ratios or redraws, so
// opening the window leaves the view mode and the stored ratios as they were.
FM_Ratio::FM_Ratio(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName("FM_Ratio");
  setWindowTitle("Ratio");
  setAutoFillBackground(true); // docked over the drawing
  buildControls();
  resize(sizeHint());

  BhaProgram::setBusy(true);
  GetRatio::LoadColourLegend(BhaProgram::state().View, Legend());
  if (parent)
    MHyperShared::PositionForm(*this);
  CB_Ratio->setCurrentIndex(0);
  // Called by hand because setting the index in code does not emit the activated signal the combo
  // box is connected to.
  CB_Ratio_Click();
  BhaProgram::setBusy(false);
}

FM_Ratio::~FM_Ratio() = default;

// The handlers hang on activated and clicked, which report the user's actions and not
// setCurrentIndex or setChecked. The code can therefore preset controls without setting off a
// refresh.
void FM_Ratio::buildControls()
{
  auto* layout = new QVBoxLayout(this);

  FR_Ratio = new QGroupBox("Ratio", this);
  FR_Ratio->setObjectName("FR_Ratio");
  auto* ratio = new QVBoxLayout(FR_Ratio);
  CB_Ratio = new QComboBox(FR_Ratio);
  CB_Ratio->setObjectName("CB_Ratio");
  CB_Ratio->addItem("Local strength - Strakes");
  CB_Ratio->addItem("Local strength - Stiffeners");
  ratio->addWidget(CB_Ratio);
  connect(CB_Ratio, QOverload<int>::of(&QComboBox::activated), this, [this] { CB_Ratio_Click(); });
  // The buttons are created without text; CB_Ratio_Click gives them the captions of the chosen
  // kind and hides those that have none.
  for (int i = 0; i < static_cast<int>(OP_Ratio.size()); ++i) {
    QRadioButton* button = indexed(new QRadioButton(FR_Ratio), "OP_Ratio", i);
    OP_Ratio[static_cast<std::size_t>(i)] = button;
    ratio->addWidget(button);
    connect(button, &QRadioButton::clicked, this, [this, i] { OP_Ratio_Click(i); });
  }
  layout->addWidget(FR_Ratio);

  FR_View = new QGroupBox("View", this);
  FR_View->setObjectName("FR_View");
  auto* view = new QGridLayout(FR_View);
  // Radio buttons exclude each other within one parent, so this pair in FR_View does not disturb
  // the ratio choice in FR_Ratio.
  OP_Epp[0] = indexed(new QRadioButton("Standard", FR_View), "OP_Epp", 0);
  OP_Epp[1] = indexed(new QRadioButton("Detailed", FR_View), "OP_Epp", 1);
  OP_Epp[1]->setToolTip("Elementary Plate Panel");
  OP_Epp[0]->setChecked(true);
  BT_Strake[0] = indexed(new QPushButton("<", FR_View), "BT_Strake", 0);
  BT_Strake[1] = indexed(new QPushButton(">", FR_View), "BT_Strake", 1);
  LB_Strake = new QLabel(FR_View);
  LB_Strake->setObjectName("LB_Strake");
  view->addWidget(OP_Epp[0], 0, 0, 1, 2);
  view->addWidget(OP_Epp[1], 1, 0, 1, 2);
  view->addWidget(BT_Strake[0], 2, 0);
  view->addWidget(BT_Strake[1], 2, 1);
  view->addWidget(LB_Strake, 3, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    connect(OP_Epp[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OP_Epp_Click(i); });
    connect(BT_Strake[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { BT_Strake_Click(i); });
    // Matches the "Standard" view checked above; OP_Epp_Click enables the stepping buttons when
    // the detailed view is picked.
    BT_Strake[static_cast<std::size_t>(i)]->setEnabled(false);
  }
  layout->addWidget(FR_View);

  // The scale: the highest band at the top, each box between its bounds.
  auto* scale = new QWidget(this);
  scale->setObjectName("PAN_Legend");
  auto* legend = new QGridLayout(scale);
  legend->setVerticalSpacing(0);
  const int bands = static_cast<int>(SH_Ratio.size());
  // Bounds take the even rows and boxes the odd rows between them, counted from the top. With 8
  // bands, bound 8 goes to row 0 and bound 0 to row 16, while box 7 goes to row 1 and box 0 to row
  // 15.
  for (int b = 0; b <= bands; ++b) {
    QLabel* bound = indexed(new QLabel(QString::fromUtf8(BandBounds[static_cast<std::size_t>(b)]), scale), "LB_Ratio", b);
    LB_Ratio[static_cast<std::size_t>(b)] = bound;
    legend->addWidget(bound, 2 * (bands - b), 1);
  }
  for (int b = 0; b < bands; ++b) {
    QLabel* box = indexed(new QLabel(scale), "SH_Ratio", b);
    box->setFixedSize(24, 16);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    const std::array<int, 3>& fill = BandFill[static_cast<std::size_t>(b)];
    // The palette is more than decoration: Legend() reads the band colour back from this same
    // Window role, so a fill set by another means would not reach the drawing's legend.
    palette.setColor(QPalette::Window, QColor(fill[0], fill[1], fill[2]));
    box->setPalette(palette);
    box->setFrameShape(QFrame::Box);
    SH_Ratio[static_cast<std::size_t>(b)] = box;
    legend->addWidget(box, 2 * (bands - b) - 1, 0);
  }
  // Below the bands, apart from them: the colour of a ratio the run did
  // not compute.
  legend->setRowMinimumHeight(2 * bands + 1, 8);
  SH_NotComputed = new QLabel(scale);
  SH_NotComputed->setObjectName("SH_NotComputed");
  SH_NotComputed->setFixedSize(24, 16);
  SH_NotComputed->setAutoFillBackground(true);
  QPalette neutral = SH_NotComputed->palette();
  const std::uint32_t grey = GetRatio::NotComputedColour;
  // The packed colour holds red in the lowest byte, then green, then blue, the same layout
  // Legend() produces.
  neutral.setColor(QPalette::Window, QColor(int(grey & 0xFF), int((grey >> 8) & 0xFF), int((grey >> 16) & 0xFF)));
  SH_NotComputed->setPalette(neutral);
  SH_NotComputed->setFrameShape(QFrame::Box);
  legend->addWidget(SH_NotComputed, 2 * bands + 2, 0);
  LB_NotComputed = new QLabel(QString::fromLatin1(GetRatio::NotComputedText), scale);
  LB_NotComputed->setObjectName("LB_NotComputed");
  legend->addWidget(LB_NotComputed, 2 * bands + 2, 1);
  layout->addWidget(scale);
  layout->addStretch();
}

// Captions and colours are taken from the labels themselves, so the drawing's legend matches the
// scale in the window. Colours are packed with red lowest: (0, 178, 102) becomes 0x66B200.
RatioWindow FM_Ratio::Legend() const
{
  RatioWindow window;
  for (std::size_t b = 0; b < LB_Ratio.size(); ++b)
    window.BandCaptions[b] = LB_Ratio[b]->text().toStdString();
  for (std::size_t b = 0; b < SH_Ratio.size(); ++b) {
    const QColor fill = SH_Ratio[b]->palette().color(QPalette::Window);
    window.BandColours[b] = static_cast<std::uint32_t>(fill.red()) | static_cast<std::uint32_t>(fill.green()) << 8 |
                            static_cast<std::uint32_t>(fill.blue()) << 16;
  }
  return window;
}

// The first argument is the position in CB_Ratio, the second the radio button. Any pair outside
// the two tables, including the -1 of a combo box without selection, gives an empty string, which
// CB_Ratio_Click takes as the sign to hide the button.
std::string FM_Ratio::EasyRatioString(int kind, int index)
{
  static const char* const strakes[] = {"All", "Thickness Load", "Thickness Mini"};
  static const char* const stiffeners[] = {"All", "Net modulus", "Net shear area"};
  if (index < 0 || index > 2)
    return {};
  switch (kind) {
  case 0:
    return strakes[index];
  case 1:
    return stiffeners[index];
  default:
    return {};
  }
}

void FM_Ratio::CB_Ratio_Click()
{
  const int kind = CB_Ratio->currentIndex();
  for (int i = 0; i < static_cast<int>(OP_Ratio.size()); ++i) {
    QRadioButton* button = OP_Ratio[static_cast<std::size_t>(i)];
    const QString caption = QString::fromStdString(EasyRatioString(kind, i));
    button->setText(caption);
    button->setVisible(!caption.isEmpty());
    button->setEnabled(true);
  }
  // A change of kind falls back to "All", since the same button means another ratio in the other
  // kind. It has to come before RefreshControls, because ElementRatio reads the checked button.
  OP_Ratio[0]->setChecked(true);
  if (BhaProgram::busy())
    return;
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

// The index serves only as a range check. The ratio itself is found by ElementRatio, which looks
// for the checked button.
void FM_Ratio::OP_Ratio_Click(int index)
{
  if (index < 0 || index >= static_cast<int>(OP_Ratio.size()) || BhaProgram::busy())
    return;
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Ratio::OP_Epp_Click(int index)
{
  if (BhaProgram::busy())
    return;
  for (QPushButton* button : BT_Strake)
    button->setEnabled(index == 1);
  // RefreshControls works this flag out again through AffectBools, so with the stiffener kind
  // chosen it ends up false even when "Detailed" was clicked.
  program().EppMode = index == 1;
  RefreshControls();
  RefreshLBStrake();
  BhaProgramControls::RefreshDrawing();
}

// Carries the state of the controls into the shared view mode, the current kind and EppMode. In
// the detailed view it also repairs the current bulkhead, band and strake, each level only once
// the one above it is valid.
void FM_Ratio::AffectBools()
{
  // A reference, so the assignments below change the view itself; with no entry selected in the
  // combo box the former mode stays.
  std::int32_t& kind = BhaProgram::state().View.BhaMode;
  if (CB_Ratio->currentIndex() == 0)
    kind = StrakeRatioKind;
  else if (CB_Ratio->currentIndex() == 1)
    kind = StiffenerRatioKind;
  BhaProgram::currentKind() = kind;

  bool& eppMode = program().EppMode;
  // isHidden tells whether the button itself was hidden, whereas isVisible would also be false
  // while the window is not yet on screen and would lose the detailed mode.
  eppMode = kind == StrakeRatioKind && !OP_Epp[1]->isHidden() && OP_Epp[1]->isChecked();
  if (!eppMode)
    return;
  BhaRecord& bha = BhaProgram::state().Bha;
  if (!validIndex(bha.Bulkheads, bha.CurBulkhead))
    bha.CurBulkhead = 1;
  // An arrangement without bulkheads, or a bulkhead without bands, has no
  // current strake to make valid.
  if (!validIndex(bha.Bulkheads, bha.CurBulkhead))
    return;
  BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)];
  if (!validIndex(bulkhead.Bands, bulkhead.CurBand))
    bulkhead.CurBand = 1;
  if (!validIndex(bulkhead.Bands, bulkhead.CurBand))
    return;
  StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(bulkhead.CurBand)];
  // In a band without strakes 1 is still not a valid index, which is why RefreshLBStrake checks it
  // again before using it.
  if (!validIndex(band.Strakes, band.CurStrake))
    band.CurStrake = 1;
}

// Works in three passes whose order matters: the elements of the view are reset to not computed,
// those the run covered receive their ratio, and only then are brackets and legend derived from
// the outcome. The mode must be settled by AffectBools before it is read below.
void FM_Ratio::RefreshControls()
{
  AffectBools();
  ViewOptions& view = BhaProgram::state().View;
  if (view.Legend.empty())
    GetRatio::LoadColourLegend(view, Legend());
  MHyperShared::SetStatusText("Affecting ratio colors");
  Outils::MouseWait();

  const std::int32_t kind = view.BhaMode;
  const bool eppMode = program().EppMode;
  BhaResults& results = program().Results;
  BhaRecord& bha = BhaProgram::state().Bha;
  const BhaRunOptions& run = results.Run;
  // Every element the view colours starts as not computed: a bulkhead the
  // run did not choose, a step it did not make, a strake it left unchecked
  // and a stiffener it could not calculate keep that, never a ratio of an
  // earlier run or view. A strake of the detailed view has no ratio of its
  // own (its plate panels are coloured).
  const bool strakesShown = kind == StrakeRatioKind && !eppMode;
  const bool eppsShown = kind == StrakeRatioKind && eppMode;
  const bool stiffenersShown = kind == StiffenerRatioKind;
  // A computed ratio of 0.87 is stored as it is with the flag cleared; an element without one gets
  // -1, and the flag only if the view colours it. The reset passes therefore call it with computed
  // false.
  const auto mark = [](float& result, bool& notComputed, float ratio, bool computed, bool shown) {
    result = computed ? ratio : -1.0f;
    notComputed = shown && !computed;
  };
  forItems(bha.Bulkheads, [&](BulkheadRecord& bulkhead) {
    // Strakes are reset in both strake views: in the detailed one strakesShown is false, so their
    // ratio becomes -1 and a flag left by the standard view is cleared.
    if (kind == StrakeRatioKind)
      forItems(bulkhead.Bands, [&](StrakeBandRecord& band) {
        forItems(band.Strakes, [&](BhaStrakeRecord& strake) { mark(strake.Result, strake.RatioNotComputed, 0.0f, false, strakesShown); });
      });
    if (stiffenersShown)
      forItems(bulkhead.Stiffeners, [&](SecondaryStiffRecord& stiffener) {
        forItems(stiffener.Spans, [&](BhaSpanRecord& span) { mark(span.Result, span.RatioNotComputed, 0.0f, false, true); });
      });
  });
  // Plate panels exist in the results and not in the arrangement, so their ratio and flag are kept
  // there.
  if (eppsShown)
    forItems(results.Bulkheads, [&](BhaBulkheadResult& r) {
      forItems(r.Strakes, [&](BhaStrakeResult& strake) {
        forItems(strake.Epp, [&](BhaEppResult& epp) { mark(epp.Ratio, epp.RatioNotComputed, 0.0f, false, true); });
      });
    });

  // Results and arrangement share the bulkhead number, so b indexes both lists.
  for (int b = 1; b < static_cast<int>(results.Bulkheads.size()); ++b) {
    // Results of a bulkhead the arrangement no longer has are not written.
    if (!run.chosen(b) || !validIndex(bha.Bulkheads, b))
      continue;
    BhaBulkheadResult& r = results.Bulkheads[static_cast<std::size_t>(b)];
    BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
    if (run.Compute[1] && kind == StrakeRatioKind) {
      for (int n = 1; n < static_cast<int>(r.Strakes.size()); ++n) {
        BhaStrakeResult& strake = r.Strakes[static_cast<std::size_t>(n)];
        // The results list a bulkhead's strakes in one run across its bands. Band and StrakeNo
        // lead back to the record to be coloured, and both are checked because the arrangement may
        // have changed since the run.
        if (strakesShown && validIndex(bulkhead.Bands, strake.Band)) {
          StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(strake.Band)];
          if (validIndex(band.Strakes, strake.StrakeNo)) {
            BhaStrakeRecord& record = band.Strakes[static_cast<std::size_t>(strake.StrakeNo)];
            mark(record.Result, record.RatioNotComputed, ElementRatio(results, GetRatio::Strake, eppMode, b, n, 0), strake.Done, true);
          }
        }
        if (eppsShown)
          for (int e = 1; e <= strake.NbEpp && validIndex(strake.Epp, e); ++e) {
            BhaEppResult& epp = strake.Epp[static_cast<std::size_t>(e)];
            mark(epp.Ratio, epp.RatioNotComputed, ElementRatio(results, GetRatio::Epp, eppMode, b, n, e), strake.Done, true);
          }
      }
    }
    if (run.Compute[2] && stiffenersShown) {
      for (int j = 1; j < static_cast<int>(r.Stiffeners.size()); ++j) {
        // Stiffener numbers match between results and arrangement, so once one is missing the
        // following ones are missing too.
        if (!validIndex(bulkhead.Stiffeners, j))
          break;
        SecondaryStiffRecord& stiffener = bulkhead.Stiffeners[static_cast<std::size_t>(j)];
        const bool calculated = r.Stiffeners[static_cast<std::size_t>(j)].NotCalc == 0;
        for (int s = 1; s <= r.Stiffeners[static_cast<std::size_t>(j)].NbSpan && validIndex(stiffener.Spans, s); ++s) {
          BhaSpanRecord& span = stiffener.Spans[static_cast<std::size_t>(s)];
          mark(span.Result, span.RatioNotComputed, ElementRatio(results, GetRatio::Stiffener, eppMode, b, j, s), calculated, true);
        }
      }
    }
  }

  // The end brackets show the ratio of the span they close; the legend
  // says "not computed" while an element shows it.
  bool anyNotComputed = false;
  forItems(bha.Bulkheads, [&](BulkheadRecord& bulkhead) {
    if (strakesShown)
      forItems(bulkhead.Bands, [&](StrakeBandRecord& band) {
        forItems(band.Strakes, [&](BhaStrakeRecord& strake) { anyNotComputed = anyNotComputed || strake.RatioNotComputed; });
      });
    if (!stiffenersShown)
      return;
    forItems(bulkhead.Stiffeners, [&](SecondaryStiffRecord& stiffener) {
      forItems(stiffener.Spans, [&](BhaSpanRecord& span) { anyNotComputed = anyNotComputed || span.RatioNotComputed; });
      // The size includes the unused element 0, so less than 2 means no span and nothing to hand
      // to the brackets.
      const std::size_t spans = stiffener.Spans.size();
      if (spans < 2)
        return;
      // Pairs of bracket and span: bracket 1 takes the first span, bracket 2 the last. With three
      // spans the size is 4 and the last is 3; with a single span both brackets take span 1.
      const std::pair<std::size_t, std::size_t> ends[] = {{1, 1}, {2, spans - 1}};
      for (const auto& [bracket, span] : ends) {
        stiffener.Brackets[bracket].Result = stiffener.Spans[span].Result;
        stiffener.Brackets[bracket].RatioNotComputed = stiffener.Spans[span].RatioNotComputed;
      }
    });
  });
  if (eppsShown)
    forItems(results.Bulkheads, [&](BhaBulkheadResult& r) {
      forItems(r.Strakes, [&](BhaStrakeResult& strake) {
        // Stops at NbEpp, although the reset above marked the whole list: entries past that count
        // stay flagged and would otherwise bring up the legend entry for panels that do not count.
        for (int e = 1; e <= strake.NbEpp && validIndex(strake.Epp, e); ++e)
          anyNotComputed = anyNotComputed || strake.Epp[static_cast<std::size_t>(e)].RatioNotComputed;
      });
    });
  // Taken out first and put back only if needed, so the entry follows the present view and
  // repeated refreshes do not pile it up.
  GetRatio::RemoveNotComputedLegend(view);
  if (anyNotComputed)
    GetRatio::AddNotComputedLegend(view);

  MHyperShared::SetStatusText("");
  Outils::MouseDefault();
  // A strake picked on the drawing refreshes the window too: the label
  // names the strake now current.
  RefreshLBStrake();
}

// The choice is condensed into a code: 100 times the kind, plus the checked button, plus 1000 for
// plate panels. Stiffeners with "Net shear area" give 102 and so ARatio; the detailed view with
// "Thickness Mini" gives 1002. A code that does not fit the element kind, an index out of range or
// an element not calculated gives -1.
float FM_Ratio::ElementRatio(const BhaResults& results, int elementKind, bool byEpp, int bulkhead, int element, int subElement) const
{
  float ratio = -1.0f;
  int code = 100 * CB_Ratio->currentIndex();
  // A combo box without selection has index -1, which makes the code -100.
  if (code < 0)
    return ratio;
  for (int i = 0; i < static_cast<int>(OP_Ratio.size()); ++i)
    if (OP_Ratio[static_cast<std::size_t>(i)]->isChecked()) {
      code += i;
      break;
    }
  if (byEpp)
    code += 1000;
  if (!validIndex(results.Bulkheads, bulkhead))
    return ratio;
  const BhaBulkheadResult& r = results.Bulkheads[static_cast<std::size_t>(bulkhead)];

  switch (elementKind) {
  case GetRatio::Strake:
    if (validIndex(r.Strakes, element) && r.Strakes[static_cast<std::size_t>(element)].Done) {
      const BhaStrakeResult& strake = r.Strakes[static_cast<std::size_t>(element)];
      // "All" shows the greater of the two ratios, the one that governs; the plate panels and
      // stiffener spans below follow the same rule.
      if (code == 0)
        ratio = std::max(strake.TLoadRatio, strake.TMiniRatio);
      else if (code == 1)
        ratio = strake.TLoadRatio;
      else if (code == 2)
        ratio = strake.TMiniRatio;
    }
    break;
  case GetRatio::Epp:
    // Done is kept per strake, so the panels of a strake left undone have no ratio either.
    if (validIndex(r.Strakes, element) && r.Strakes[static_cast<std::size_t>(element)].Done &&
        validIndex(r.Strakes[static_cast<std::size_t>(element)].Epp, subElement)) {
      const BhaEppResult& epp = r.Strakes[static_cast<std::size_t>(element)].Epp[static_cast<std::size_t>(subElement)];
      if (code == 1000)
        ratio = std::max(epp.TLoadRatio, epp.TMiniRatio);
      else if (code == 1001)
        ratio = epp.TLoadRatio;
      else if (code == 1002)
        ratio = epp.TMiniRatio;
    }
    break;
  case GetRatio::Stiffener:
    if (subElement != 0 && validIndex(r.Stiffeners, element) && r.Stiffeners[static_cast<std::size_t>(element)].NotCalc == 0 &&
        validIndex(r.Stiffeners[static_cast<std::size_t>(element)].Spans, subElement)) {
      const BhaSpanResult& span = r.Stiffeners[static_cast<std::size_t>(element)].Spans[static_cast<std::size_t>(subElement)];
      if (code == 100)
        ratio = std::max(span.WRatio, span.ARatio);
      else if (code == 101)
        ratio = span.WRatio;
      else if (code == 102)
        ratio = span.ARatio;
    }
    break;
  default:
    break;
  }
  return ratio;
}

// Index 1 steps forward, the other button back, through strakes, then bands, then bulkheads,
// wrapping round at both ends. The new position is worked out in b, g and k and written only at
// the end.
void FM_Ratio::BT_Strake_Click(int index)
{
  BhaRecord& bha = BhaProgram::state().Bha;
  const int bulkheads = static_cast<int>(bha.Bulkheads.size()) - 1;
  // Bulkheads without strakes are passed over: there is nothing to stand on.
  bool any = false;
  for (int i = 1; i <= bulkheads; ++i)
    any = any || hasStrakes(bha.Bulkheads[static_cast<std::size_t>(i)]);
  // Also protects the loops below, which search for a bulkhead with strakes and would run forever
  // if there were none.
  if (!any)
    return;

  int b = validIndex(bha.Bulkheads, bha.CurBulkhead) ? bha.CurBulkhead : 1;
  const BulkheadRecord& current = bha.Bulkheads[static_cast<std::size_t>(b)];
  int g = current.CurBand;
  // An invalid current band gives strake 0, and both directions then go on to look for another
  // band.
  int k = validIndex(current.Bands, g) ? current.Bands[static_cast<std::size_t>(g)].CurStrake : 0;
  if (index == 1) {
    // In a band of 3 strakes, strake 2 moves on to 3, while strake 3 has no successor and leads to
    // the next band.
    if (validIndex(current.Bands, g) && k < strakeCount(current, g)) {
      ++k;
    } else {
      // The next band with strakes, else the first of a following bulkhead.
      int next = g + 1;
      while (next <= bandCount(current) && strakeCount(current, next) == 0)
        ++next;
      if (next >= 1 && next <= bandCount(current)) {
        g = next;
        k = 1;
      } else {
        // Moves at least once before testing. If only one bulkhead has strakes, the search comes
        // back to it and stepping resumes at its first strake.
        do
          b = b < bulkheads ? b + 1 : 1;
        while (!hasStrakes(bha.Bulkheads[static_cast<std::size_t>(b)]));
        const BulkheadRecord& target = bha.Bulkheads[static_cast<std::size_t>(b)];
        g = 1;
        while (strakeCount(target, g) == 0)
          ++g;
        k = 1;
      }
    }
  } else {
    // Strake 1 leaves the band. A current strake one past the end still steps onto the last one:
    // with 3 strakes, 4 becomes 3, while 5 goes to an earlier band.
    if (validIndex(current.Bands, g) && k >= 2 && k - 1 <= strakeCount(current, g)) {
      --k;
    } else {
      // Brings a band number beyond the end back into range: with 4 bands and g = 9, min(9, 5) - 1
      // gives band 4, the last.
      int previous = std::min(g, bandCount(current) + 1) - 1;
      while (previous >= 1 && strakeCount(current, previous) == 0)
        --previous;
      if (previous >= 1) {
        g = previous;
        k = strakeCount(current, g);
      } else {
        do
          b = b > 1 ? b - 1 : bulkheads;
        while (!hasStrakes(bha.Bulkheads[static_cast<std::size_t>(b)]));
        const BulkheadRecord& target = bha.Bulkheads[static_cast<std::size_t>(b)];
        // Going back enters a bulkhead from its end: the last band with strakes, and below it that
        // band's last strake.
        g = bandCount(target);
        while (strakeCount(target, g) == 0)
          --g;
        k = strakeCount(target, g);
      }
    }
  }
  // The target's own current band and strake are overwritten, while the bulkhead left behind keeps
  // its position. Stepping changes no ratio, so the label and the drawing are refreshed without
  // RefreshControls.
  bha.CurBulkhead = static_cast<std::int16_t>(b);
  BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(b)];
  bulkhead.CurBand = g;
  bulkhead.Bands[static_cast<std::size_t>(g)].CurStrake = static_cast<std::int16_t>(k);

  RefreshLBStrake();
  BhaProgramControls::RefreshDrawing();
}

// The label shows the strake's Number, not its index in the band. It is blanked outside the
// detailed view and whenever the current bulkhead, band or strake is not valid, so an old caption
// does not linger.
void FM_Ratio::RefreshLBStrake()
{
  QString caption;
  const BhaRecord& bha = BhaProgram::state().Bha;
  if (program().EppMode && validIndex(bha.Bulkheads, bha.CurBulkhead)) {
    const BulkheadRecord& bulkhead = bha.Bulkheads[static_cast<std::size_t>(bha.CurBulkhead)];
    if (validIndex(bulkhead.Bands, bulkhead.CurBand)) {
      const StrakeBandRecord& band = bulkhead.Bands[static_cast<std::size_t>(bulkhead.CurBand)];
      if (validIndex(band.Strakes, band.CurStrake))
        caption = QStringLiteral("Strake %1").arg(band.Strakes[static_cast<std::size_t>(band.CurStrake)].Number);
    }
  }
  LB_Strake->setText(caption);
}

} // namespace Septrule
