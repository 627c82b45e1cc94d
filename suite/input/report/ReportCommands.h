#pragma once
// The main window's two ways into the input-data report: "Print Data..."
// (the print dialog, then the printer or the preview) and the view-data
// command (the chapters of the kind of object being edited, previewed).

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace ReportCommands {
// The chapter flags 0 to 12 of the view-data command for an object kind.
std::vector<std::int16_t> ViewDataFlags(std::int32_t objectKind);
void PrintData(QWidget* parent);
void ViewData(const std::string& caption, QWidget* parent);
} // namespace ReportCommands
