/*
 * Edits the frame table by spreading its groups into one spacing per frame, changing that array
 * and folding it back into runs. CompressFrameTable does the folding and checks the limit of 40
 * groups and the presence of frame 0. The edits work on a copy and write the record last, so a
 * refusal leaves it whole. Groups count from 1: group g starts at the last frame of group g - 1,
 * and group 1 at FirstFrame.
 */
#include "Yarb_Frames.h"

#include "NearestRounding.h"
#include "PrintUtilities.h"
#include "TextException.h"

#include <QListWidget>

#include <algorithm>

namespace {
const char* const TooManyFrameGroupsText = "The frame table cannot hold more than 40 groups of frame spacing.";
const char* const NoFrameZeroText = "The frame table must contain frame 0: the first frame must be less or equal 0 and the last one 0 or more.";

// The per-frame spacings of the record, in the index range of the table.
Outils::FrameArray frameSpacings(const BsdRecord& bsd)
{
  Outils::FrameArray spacings, positions;
  Outils::ComputeFramePositions(bsd, spacings, positions);
  return spacings;
}
} // namespace

void Yarb::CompressFrameTable(BsdRecord& bsd, const Outils::FrameArray& spacings)
{
  if (!spacings.isDimensioned()) {
    bsd.FrameGroupLast.fill(0);
    bsd.FrameSpacing.fill(0.0f);
    bsd.NbFrameGroups = 0;
    return;
  }
  // Built apart first, so that a table refused leaves the record untouched.
  std::vector<std::pair<int, float>> groups;
  // A group closes at the last frame before the spacing changes: 0.8 up to frame 20 and 0.85 from
  // 21 on end a group at 20. The comparison is exact, so nearly equal spacings stay apart.
  float current = spacings(spacings.lower);
  for (int f = spacings.lower; f < spacings.upper(); ++f) {
    if (spacings(f + 1) != current) {
      groups.emplace_back(f, current);
      current = spacings(f + 1);
    }
  }
  groups.emplace_back(spacings.upper(), current);
  require(groups.size() <= static_cast<std::size_t>(MaxFrameGroups), TooManyFrameGroupsText);
  // Spacing f spans frame f - 1 to f, so an array starting at -4 means a first frame of -5.
  const int first = spacings.lower - 1;
  require(first <= 0 && groups.back().first >= 0, NoFrameZeroText);

  bsd.FirstFrame = static_cast<std::int16_t>(first);
  bsd.FrameGroupLast.fill(0);
  bsd.FrameSpacing.fill(0.0f);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    bsd.FrameGroupLast[g + 1] = static_cast<std::int16_t>(groups[g].first);
    bsd.FrameSpacing[g + 1] = groups[g].second;
  }
  bsd.NbFrameGroups = static_cast<std::int16_t>(groups.size());
}

void Yarb::RebuildFrameTable(BsdRecord& bsd)
{
  CompressFrameTable(bsd, frameSpacings(bsd));
}

void Yarb::SetFrameSpacingRange(BsdRecord& bsd, int a, int b, float s)
{
  Outils::FrameArray spacings = frameSpacings(bsd);
  const int lower = bsd.FirstFrame + 1;
  if (!spacings.isDimensioned() || b > spacings.upper()) {
    // Taking the larger count avoids a negative size when the table is empty and b lies before the
    // first frame. With frames -4 to 262 held, b = 270 asks for 275 values, and 263 to 270 start
    // at 0.
    const int oldCount = spacings.isDimensioned() ? static_cast<int>(spacings.values.size()) : 0;
    spacings.lower = lower;
    spacings.values.resize(static_cast<std::size_t>(std::max(b - lower + 1, oldCount)), 0.0f);
  }
  if (!spacings.isDimensioned()) {
    // Nothing at or after the first frame: the table would have no frame.
    require(false, NoFrameZeroText);
  }
  // Frames before the first one are not in the table.
  for (int f = std::max(a + 1, lower); f <= std::min(b, spacings.upper()); ++f)
    spacings(f) = s;
  CompressFrameTable(bsd, spacings);
}

void Yarb::DeleteFrameGroup(BsdRecord& bsd, int k)
{
  const int n = bsd.NbFrameGroups;
  if (k < 1 || k > n)
    return;
  // Removing group 2 from the lasts 20, 250, 262 leaves 20, 262, so frames 21 to 262 take the
  // third spacing. The record is replaced only once the rebuild has accepted the copy.
  BsdRecord changed = bsd;
  for (int i = k; i < n; ++i) {
    changed.FrameGroupLast[static_cast<std::size_t>(i)] = changed.FrameGroupLast[static_cast<std::size_t>(i + 1)];
    changed.FrameSpacing[static_cast<std::size_t>(i)] = changed.FrameSpacing[static_cast<std::size_t>(i + 1)];
  }
  changed.FrameGroupLast[static_cast<std::size_t>(n)] = 0;
  changed.NbFrameGroups = static_cast<std::int16_t>(n - 1);
  if (changed.NbFrameGroups > 0)
    RebuildFrameTable(changed);
  bsd = changed;
}

std::vector<std::string> Yarb::FrameListLines(const BsdRecord& bsd)
{
  const NearestRounding nearest;
  std::vector<std::string> lines;
  const int n = std::clamp<int>(bsd.NbFrameGroups, 0, MaxFrameGroups);
  for (int g = 1; g <= n; ++g) {
    const int from = g == 1 ? bsd.FirstFrame : bsd.FrameGroupLast[static_cast<std::size_t>(g - 1)];
    std::string line = "From frame n° ";
    line += std::to_string(from);
    line += " to frame n° ";
    line += std::to_string(bsd.FrameGroupLast[static_cast<std::size_t>(g)]);
    line += " spacing ";
    line += PrintUtilities::FormatNumber(bsd.FrameSpacing[static_cast<std::size_t>(g)]).toStdString();
    line += " m";
    lines.push_back(std::move(line));
  }
  return lines;
}

void Yarb::FillFrameList(QListWidget& list, const BsdRecord& bsd)
{
  list.clear();
  for (const std::string& line : FrameListLines(bsd))
    list.addItem(QString::fromStdString(line));
  // Clearing dropped the old selection with the items, so a refilled list ends on its last group.
  if (list.count() > 0 && list.selectedItems().isEmpty())
    list.setCurrentRow(list.count() - 1);
}
