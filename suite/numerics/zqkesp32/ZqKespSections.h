#pragma once
// The section directory of the old section database and the numbering of
// its tables: table 1000 holds the ship's navigation data, table 1001 the
// directory (names and values of up to 20 sections), and each section's
// nine parts have tables of their own.

#include "ZqKespFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ZqKesp32
{
constexpr int KespNavigationTable = 1000;
constexpr int KespSectionDirectoryTable = 1001;
constexpr int KespSectionParts = 9;
constexpr int KespPanelNameLength = 25;

// Table of part `part` (1 to 9) of section `section` (1 to 20).
constexpr int kespPartTable(int section, int part) { return 1000 + 10 * section + part; }

// Names as stored: each without trailing blanks, followed by one byte 255.
std::string packKespNames(const std::vector<std::string>& names);
// The first `count` names of packed bytes, each in a blank-padded field of
// `length` characters. A name missing its closing 255 runs to the end of the
// bytes; missing names are blank.
std::vector<std::string> unpackKespNames(const std::string& bytes, int count, int length);

// Writes the working directory as table 1001, replacing the stored one,
// without saving.
std::int16_t writeKespSectionDirectory(KespDatabase& db);
// Reads table 1001 into the working directory. An absent table leaves the
// directory as it was; a failed read too.
std::int16_t readKespSectionDirectory(KespDatabase& db);

// Loads the database at `path` for an operation: working memory cleared,
// header, directory and chain loaded, then the section directory when the
// database has one (otherwise no sections). On failure the working memory
// holds no sections.
std::int16_t openKespDatabase(KespDatabase& db, const std::string& path);

// Appends a section (name and value) to the directory of the database at
// `path` and saves; writes no part. With 20 sections already present it
// shows "Too many sections", returns 1 and changes nothing.
std::int16_t addKespSection(KespDatabase& db, const std::string& path, const std::string& name, float value);

// Entries stored for one list of a section: the sum of the panels' entry
// counts over panels 1 to panelCount. The stored entries are entries 1 to
// this total, whatever the first-entry indexes say.
int totalKespListEntries(std::span<const std::int16_t> panelCounts, int panelCount);
// Stiffeners of a section: over every panel, the stiffener counts of the
// panel's stiffener groups (GroupNStiff of groups PanelFirstGroup to
// PanelFirstGroup + PanelGroupCount - 1). Groups outside the list count 0.
int totalKespStiffeners(int panelCount, std::span<const std::int16_t> PanelFirstGroup,
                        std::span<const std::int16_t> PanelGroupCount, std::span<const std::int16_t> GroupNStiff);
// Count of a small table that is not stored: its identifiers above 0.
int countKespIdentifiers(std::span<const std::int16_t> identifiers);
} // namespace ZqKesp32
