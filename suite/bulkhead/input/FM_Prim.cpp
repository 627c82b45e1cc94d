/*
 * Puts one member of the current bulkhead into a box and a combo and writes the user's entries
 * back. RefreshControls carries data from the record to the widgets, while SaveChanges saves an
 * undo point, has GetControls copy the widgets into the record, sorts the list and refreshes
 * everything. What ties the methods together is CurMember, a 1-based index into Members whose
 * element 0 is unused; sorting, adding and removing all have to keep it pointing at the right
 * member.
 */
#include "FM_Prim.h"

#include "BhaConstantes.h"
#include "BhaExtent.h"
#include "BhaNumberEntry.h"
#include "BhaProgram.h"
#include "BhaProgramControls.h"
#include "BusyFlagScope.h"
#include "DLL_GrKesp.h"
#include "OutilsForms.h"
#include "WinPrompts.h"
#include "ZqInput.h"
#include "ZqUtil32.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <utility>

namespace {

// The current member of the current bulkhead, or null.
PrimaryMemberRecord* primFormCurrentMember()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  // CurMember is 0 after the last member of the list is removed, so it is checked before it is
  // used as an index.
  if (!bulkhead || bulkhead->CurMember < 1 || bulkhead->CurMember > SuiteList::upperBound(bulkhead->Members))
    return nullptr;
  // The pointer leads into the vector and is lost once Members is resized, so it must be fetched
  // anew for each use.
  return &bulkhead->Members[static_cast<std::size_t>(bulkhead->CurMember)];
}
} // namespace

FM_Prim::FM_Prim(QWidget* parent) : BhaEditorForm(parent)
{
  setObjectName(QStringLiteral("FM_Prim"));
  Tag = QStringLiteral("1");
  auto* layout = new QGridLayout(this);
  int row = 0;

  layout->addWidget(MakeTitle(), row++, 0, 1, 3);

  LB_Prim = new QLabel(this);
  LB_Prim->setObjectName(QStringLiteral("LB_Prim"));
  layout->addWidget(new QLabel(QStringLiteral("Primary supporting member :"), this), row, 0, 1, 2);
  layout->addWidget(LB_Prim, row++, 2);

  auto* steps = new QHBoxLayout;
  const char* const stepCaptions[2] = {"<&<", "&>>"};
  for (int i = 0; i < 2; ++i) {
    // A reference to the array slot, so that the assignment below fills BT_Iprim itself.
    QPushButton*& button = BT_Iprim[static_cast<std::size_t>(i)];
    button = new QPushButton(QString::fromUtf8(stepCaptions[i]), this);
    button->setObjectName(QStringLiteral("BT_Iprim_%1").arg(i));
    // The index is captured by value because the loop variable is gone when the button is clicked.
    connect(button, &QPushButton::clicked, this, [this, i] { stepClicked(i); });
    steps->addWidget(button);
  }
  steps->addStretch(1);
  layout->addLayout(steps, row++, 0, 1, 3);

  FTX_m = new ZqInput(this);
  FTX_m->setObjectName(QStringLiteral("FTX_m"));
  FTX_m->setFormat("0.000");
  auto* position = new QLabel(QStringLiteral("&Position :"), this);
  position->setBuddy(FTX_m);
  layout->addWidget(position, row++, 0, 1, 3);
  LB_yz = new QLabel(QStringLiteral("&Z :"), this);
  LB_yz->setObjectName(QStringLiteral("LB_yz"));
  LB_yz->setBuddy(FTX_m);
  layout->addWidget(LB_yz, row, 0);
  layout->addWidget(FTX_m, row++, 1, 1, 2);
  // The entered number is ignored here because GetControls reads the box again, together with the
  // orientation.
  myPosition = new BhaNumberEntry(*FTX_m, *this, [this](double) { SaveChanges(); });

  CB_HorVer = new QComboBox(this);
  CB_HorVer->setObjectName(QStringLiteral("CB_HorVer"));
  // Each row number equals its orientation code, which lets GetControls store the combo's index
  // directly as HV.
  for (std::int32_t code = 0; code < 2; ++code)
    CB_HorVer->addItem(QString::fromStdString(BhaConstantes::OrientationName(code).value_or(std::string())));
  connect(CB_HorVer, qOverload<int>(&QComboBox::activated), this, [this] {
    if (!BhaProgram::busy())
      SaveChanges();
  });
  layout->addWidget(CB_HorVer, row++, 0, 1, 3);
  layout->setRowStretch(row, 1);
  resize(320, 240);
}

bool FM_Prim::CanRemove()
{
  const BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  return bulkhead && SuiteList::upperBound(bulkhead->Members) > 0;
}

// Besides filling the widgets, this brings CurBulkhead and CurMember back into range, so it can
// change the record even when the user has entered nothing.
void FM_Prim::RefreshControls()
{
  BhaRecord& bha = BhaProgram::state().Bha;
  // An arrangement without bulkheads has no bulkhead 1 to fall back on.
  if (bha.CurBulkhead < 1 && SuiteList::upperBound(bha.Bulkheads) > 0)
    bha.CurBulkhead = 1;
  // Held until the method returns, so that the combo handler takes none of the filling below for a
  // user's change.
  const BusyFlagScope filling;
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  const int n = bulkhead ? SuiteList::upperBound(bulkhead->Members) : 0;
  if (n < 1) {
    Outils::EnableControls(*this, false, true);
    CB_HorVer->setCurrentIndex(-1);
    LB_Prim->clear();
  } else {
    Outils::EnableControls(*this, true);
    // Turns the 0 left by RemoveItem, or an index stepped out of range, into the first member.
    if (bulkhead->CurMember < 1 || bulkhead->CurMember > n)
      bulkhead->CurMember = 1;
    const PrimaryMemberRecord& member = bulkhead->Members[static_cast<std::size_t>(bulkhead->CurMember)];
    // Must follow EnableControls, which has just enabled both buttons. stepClicked relies on these
    // limits: with 3 members, member 1 can only step forward and member 3 only back.
    BT_Iprim[0]->setEnabled(bulkhead->CurMember > 1);
    BT_Iprim[1]->setEnabled(bulkhead->CurMember < n);
    LB_Prim->setText(QString::number(bulkhead->CurMember));
    // A member lies within the bulkhead, across its own orientation.
    const BhaExtent::Range extent = BhaExtent::Of(*bulkhead, member.HV == BhaConstantes::Vertical);
    // The range depends on the member's orientation, so it is set again at each refresh, not once
    // in the constructor.
    myPosition->setBounds(extent.low, extent.high);
    FTX_m->setValue(member.Pos);
    LB_yz->setText(member.HV == BhaConstantes::Vertical ? QStringLiteral("&Y :") : QStringLiteral("&Z :"));
    Outils::SetListIndex(*CB_HorVer, member.HV);
  }
  BhaProgramControls::FocusControl(this, FTX_m);
}

// Copies the widgets into the current member and nothing more; the undo point and the sorting
// belong to SaveChanges.
void FM_Prim::GetControls()
{
  PrimaryMemberRecord* member = primFormCurrentMember();
  if (!member)
    return;
  member->Pos = static_cast<float>(FTX_m->value());
  // A list without a selection reads back as horizontal.
  member->HV = std::max(CB_HorVer->currentIndex(), 0);
}

void FM_Prim::SaveChanges()
{
  if (!primFormCurrentMember())
    return;
  // Has to come before GetControls, otherwise the undo point would already hold the new values.
  BhaProgramControls::SaveUndo("Primary supporting member data changes");
  GetControls();
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  // A new position or orientation can move the member within the list, and CurMember is passed by
  // reference to follow it. With vertical members at 2.0 and 5.0, changing the first to 7.0 makes
  // it the second and CurMember becomes 2.
  SortMembers(bulkhead->Members, bulkhead->CurMember);
  BhaProgramControls::RefreshAll();
}

void FM_Prim::stepClicked(int index)
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  // Index 0 gives -1 and index 1 gives +1. No undo point is saved, since only the choice of member
  // changes.
  bulkhead->CurMember = static_cast<std::int16_t>(bulkhead->CurMember + 2 * index - 1);
  RefreshControls();
  BhaProgramControls::RefreshDrawing();
}

void FM_Prim::SwapMembers(PrimaryMemberRecord& a, PrimaryMemberRecord& b)
{
  std::swap(a, b);
}

// Two exchange passes: the first groups by orientation, the second orders by position and swaps
// only within a group, so the grouping survives. Take vertical 4, horizontal 3, vertical 1 with
// current 1: the first pass swaps places 2 and 3, the second swaps 1 and 2, giving vertical 1,
// vertical 4, horizontal 3 and current 2.
void FM_Prim::SortMembers(std::vector<PrimaryMemberRecord>& members, std::int16_t& current)
{
  const int n = SuiteList::upperBound(members);
  // The current member is followed through the swaps by its index.
  int marked = current >= 1 && current <= n ? current : 0;
  auto swap = [&](int i, int j) {
    SwapMembers(members[static_cast<std::size_t>(i)], members[static_cast<std::size_t>(j)]);
    if (marked == i)
      marked = j;
    else if (marked == j)
      marked = i;
  };
  // The vertical code is the larger one, so descending HV puts vertical members first.
  for (int i = 1; i < n; ++i)
    for (int j = n; j > i; --j)
      if (members[static_cast<std::size_t>(j)].HV > members[static_cast<std::size_t>(i)].HV)
        swap(i, j);
  for (int i = 1; i < n; ++i)
    for (int j = n; j > i; --j) {
      // Both references name places in the list, not members, so they are taken again after each
      // possible swap.
      const PrimaryMemberRecord& a = members[static_cast<std::size_t>(i)];
      const PrimaryMemberRecord& b = members[static_cast<std::size_t>(j)];
      if (b.HV == a.HV && b.Pos < a.Pos)
        swap(i, j);
    }
  // An index that was out of range on entry is left exactly as it was.
  if (marked != 0)
    current = static_cast<std::int16_t>(marked);
}

void FM_Prim::AddItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  std::vector<PrimaryMemberRecord>& members = bulkhead->Members;
  // The index of the new last member. As element 0 is unused, the vector needs n + 1 elements: a
  // third member makes it 4 long.
  const int n = SuiteList::upperBound(members) + 1;
  members.resize(static_cast<std::size_t>(n) + 1);
  // Kept because CurMember is about to name the new member, while the old one still supplies its
  // orientation and position.
  const int old = bulkhead->CurMember;
  bulkhead->CurMember = static_cast<std::int16_t>(n);
  // Taken after the resize, which may move the whole vector.
  PrimaryMemberRecord& added = members[static_cast<std::size_t>(n)];
  added = PrimaryMemberRecord{};
  if (old < 1 || old >= n) {
    // No member to follow: a horizontal one at the bottom of the plating.
    added.HV = BhaConstantes::Horizontal;
    added.Pos = bulkhead->Box[3];
  } else {
    const PrimaryMemberRecord& previous = members[static_cast<std::size_t>(old)];
    added.HV = previous.HV;
    added.Pos = previous.Pos + 1.0f;
  }
  // CurMember goes in as n and comes out as the sorted place. With vertical members at 2.0 and 5.0
  // and the first current, the new one at 3.0 ends up second.
  SortMembers(members, bulkhead->CurMember);
}

void FM_Prim::RemoveItem()
{
  BulkheadRecord* bulkhead = BhaProgram::currentBulkhead();
  if (!bulkhead)
    return;
  const int index = bulkhead->CurMember;
  if (index < 1 || index > SuiteList::upperBound(bulkhead->Members))
    return;
  const WinPrompts::Answer answer = WinPrompts::message({"Are you sure to erase Primary supporting member " + std::to_string(index) + " ?",
                                                         BhaProgram::title(), WinPrompts::Buttons::YesNo, WinPrompts::Icon::Question});
  if (answer != WinPrompts::Answer::Yes)
    return;
  if (!ZqUtil32::RemoveElement(bulkhead->Members, index))
    DLL_GrKesp::ShowErrorRes("RemoveElement failed for prim ¤", {index});
  // Removal keeps the order, so the same index now names the following member. If the last one was
  // removed there is none, and 0 lets RefreshControls choose member 1.
  if (bulkhead->CurMember > SuiteList::upperBound(bulkhead->Members))
    bulkhead->CurMember = 0;
}
