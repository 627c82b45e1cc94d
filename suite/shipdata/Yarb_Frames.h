#pragma once
// The frame-spacing table of the basic ship data as the frame tab edits it:
// runs of frames given a spacing, groups deleted, neighbouring groups of the
// same spacing merged, and the list of the groups. The table holds at most
// 40 groups and must contain frame 0; an edit that would break either rule
// is refused with a TextException and leaves the record as it was.

#include "BsdRecord.h"
#include "Outils.h"

#include <string>
#include <vector>

class QListWidget;

namespace Yarb {

constexpr int MaxFrameGroups = 40;

// Rewrites the record's groups from per-frame spacings (frame f's spacing is
// the distance from frame f - 1 to f): one group per run of equal spacings.
// An array that is not dimensioned empties the table.
void CompressFrameTable(BsdRecord& bsd, const Outils::FrameArray& spacings);
// Merges neighbouring groups of equal spacing.
void RebuildFrameTable(BsdRecord& bsd);
// Gives frames a + 1 to b the spacing s; frames added beyond the old last
// frame and not in the range get spacing 0.
void SetFrameSpacingRange(BsdRecord& bsd, int a, int b, float s);
// Removes group k (1-based): its frames go to the following group; the last
// group removed shortens the table.
void DeleteFrameGroup(BsdRecord& bsd, int k);
// "From frame n° 20 to frame n° 40 spacing 0.750 m", one line a group.
std::vector<std::string> FrameListLines(const BsdRecord& bsd);
// Fills the list with those lines and selects the last one when nothing is
// selected.
void FillFrameList(QListWidget& list, const BsdRecord& bsd);

} // namespace Yarb
