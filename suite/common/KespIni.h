#pragma once
// KespIni: the configuration, drawing sizes, colours and drawing switches of
// the settings file VandrelHull.ini (sections "Config", "Screen Sizes",
// "Printer Sizes", the three colour sections and "Display Always"). Nothing
// is cached: every read goes to the file; each write procedure puts its
// keys in the file together, the file replaced once.
// Section and key names are catalogue texts, fetched by number each time.

#include "SettingsRecords.h"

#include <cstdint>
#include <string>

namespace KespIni {
void ReadKespIniConfig(const std::string& file, ConfigSettings& config);
void WriteConfig(const std::string& file, const ConfigSettings& config);
// The keys of WriteConfig whose values differ between the two records, and
// only those (with the login name when any is written): a program that
// holds its settings for a long run writes back what it changed, not over
// what another program changed meanwhile. Nothing is written when nothing
// changed.
void WriteConfigChanges(const std::string& file, const ConfigSettings& read, const ConfigSettings& config);
void ReadSizes(const std::string& file, const std::string& section, DisplaySizes& sizes);
void WriteSizes(const std::string& file, const std::string& section, const DisplaySizes& sizes);
// One colour section into the scheme. An absent Color key takes its entry
// of the default table, an absent Item key its entry of DefaultItemColor.
// Unless keepSystemColours, every system colour, read or default, is
// resolved (ResolveSystemColor), so that no system-colour code reaches a
// drawing; the colour dialog keeps them to show and write them back.
void ReadColors(const std::string& file, const std::string& section, ColorScheme& scheme, bool keepSystemColours);
void WriteColors(const std::string& file, const std::string& section, const ColorScheme& scheme);
// The colour of a text such as "&hFF0000", "FF" or "&h8000000F" (a system
// colour, resolved unless kept). A text that is no hexadecimal number gives
// 0; `valid`, when given, tells whether it was one.
std::uint32_t ParseColor(const std::string& text, bool keepSystemColours, bool* valid = nullptr);
std::uint32_t DefaultColorTable(std::int16_t index);
// The colour an Item entry takes when its key is absent: the classes of a
// check are coloured by consecutive entries, so neighbouring entries differ
// clearly in hue and in lightness, and none is white (the page's colour).
std::uint32_t DefaultItemColor(std::int16_t index);
// A system colour (top bit set) as the drawings paint it: the current
// colour of that system index, with no component above 192, so that a line
// in the button-face colour stays visible on the white picture and page
// (a face fill is then light grey). Any other colour comes back unchanged.
std::uint32_t ResolveSystemColor(std::uint32_t colour);
// The drawing switches and the grid of "Display Always" into the view
// dialog's controls and the program's grid spacing; the busy flag is set
// meanwhile.
void ReadViewOptions(const std::string& file, ViewDialogControls& dialog, std::int16_t& busy);
void WriteViewOptions(const std::string& file, const ViewDialogControls& dialog);
// The title-block font fields from "Print Data".
void ReadPrintSettings(const std::string& file, CartoucheRecord& cartouche);
} // namespace KespIni
