#pragma once
// The records the settings file fills: the configuration of a program, the
// sizes and colours of its drawings, the page settings of its reports and
// the switches of its view dialog. Flags are 16-bit, -1 true and 0 false;
// texts are UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ConfigSettings
{
  std::string KespPath;      // folder of the programs and data tables, ending with "/"
  std::string WorkPath;      // working folder, ending with "/"
  std::string KespDosDbPath; // folder of old fixed-record databases
  std::string CurrentDb;     // the current text database; empty when none
  std::int16_t ItemNumber = 0;
  float DefaultRadius = 0.0f;
  std::int16_t BakFile = 0; // keep a ".bak" copy when the database is rewritten
  float ClickTolerance = 0.0f;
  float ZoomFactor = 0.0f;
  std::int16_t SwitchV = 0; // started with "/V": the current database is not written back
};

struct DisplaySizes
{
  std::string FontName;
  std::int16_t Axis_FontSize = 0;
  std::int16_t Node_FontSize = 0;
  std::int16_t Panel_FontSize = 0;
  std::int16_t Stiff_FontSize = 0;
  std::int16_t Tracing_Reduction = 0;
  std::int16_t UnitsPerMetre = 0; // set by the program, not stored
  float Margin = 0.0f;
  double Strake_Ratio = 0.0;
  double CurStiff_Ratio = 0.0;
  double OtherStiff_Ratio = 0.0;
  float LabelOffset = 0.0f; // derived when read
};

struct ColorScheme
{
  std::vector<std::uint32_t> Color; // 0 to 27
  std::vector<std::uint32_t> Item;  // 0 to 15
};

struct PrintSettings
{
  float LeftMargin = 0.0f;   // cm
  float FootMargin = 0.0f;   // cm
  float BottomMargin = 0.0f; // cm
  float Reserved4 = 0.0f;    // not stored in the file
  std::string FontName;
  std::int16_t FontSize = 0; // points
  std::string SymbolFontName;
  std::int16_t StartPage = 0;
  std::vector<std::int16_t> PrintItems; // chapters chosen in the print dialog
  std::string HeaderLeft1, HeaderLeft2, HeaderLeft3;
  std::string HeaderRight1, HeaderRight2, HeaderRight3;
  std::string User;
  std::string Organisation;
  std::string LastLogin;
  std::int32_t Reserved1 = 0; // not stored in the file
  std::int32_t Reserved2 = 0;
};

// The title-block record of the print exports.
struct CartoucheRecord
{
  std::int32_t FrameOffset = 0;
  std::string CornerText;
  std::string CornerSmallText;
  std::string Title;
  std::string Subtitle;
  std::string InfoLeft1, InfoLeft2;
  std::string InfoRight1, InfoRight2;
  std::string FontName;
  std::int32_t FontHeight = 0;
  float Scale = 0.0f;
};

// The controls of the view dialog that the settings read and write: the
// check boxes of the drawing switches (0 or 1), the grid check box and the
// grid spacing box (m).
struct ViewDialogControls
{
  std::array<std::int16_t, 14> OP_View{};
  std::int16_t OP_Grid = 0;
  float FTX_Grid = 0.0f;
};
