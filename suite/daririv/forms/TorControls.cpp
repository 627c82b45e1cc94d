#include "TorControls.h"

#include "DaririvProgram.h"
#include "TorEdit.h"
#include "TorModelMethods.h"

namespace {
std::function<void()>& changeRecordedHook()
{
  static std::function<void()> hook;
  return hook;
}

std::function<void()>& refreshHook()
{
  static std::function<void()> hook;
  return hook;
}

std::function<Daririv::TorObjectWindow*(int)>& objectFormTable()
{
  static std::function<Daririv::TorObjectWindow*(int)> table;
  return table;
}
} // namespace

namespace Daririv::TorControls {

std::string ObjectKindName(int kind)
{
  switch (kind) {
  case KindModel: return "Daririv Model";
  case KindHold: return "Hold";
  case KindTransBeam: return "Transverse Beam";
  case KindLongBeam: return "Longitudinal Beam";
  case KindLoads: return "Loads";
  case KindResults: return "Daririv Results";
  case KindStresses: return "Stresses";
  default: return {};
  }
}

void RecordChange(const std::string& label)
{
  TorEdit::RecordChange(program(), label);
  if (changeRecordedHook())
    changeRecordedHook()();
}

void RefreshAll()
{
  if (refreshHook())
    refreshHook()();
  else
    TorMethod::ComputeSections(program());
}

void SetChangeRecordedHook(std::function<void()> hook) { changeRecordedHook() = std::move(hook); }

void SetRefreshHook(std::function<void()> hook) { refreshHook() = std::move(hook); }

TorObjectWindow* GetObjectForm(int kind) { return objectFormTable() ? objectFormTable()(kind) : nullptr; }

void SetObjectFormTable(std::function<TorObjectWindow*(int kind)> table) { objectFormTable() = std::move(table); }

} // namespace Daririv::TorControls
