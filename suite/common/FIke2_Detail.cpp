// What the files of the database module share.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "TextDbWriter.h"
#include "Vbrt.h"
#include "WinPrompts.h"
#include "Windows1252.h"
#include "ZqUtil32.h"

#include <map>
#include <sys/stat.h>

namespace
{
// Provisional copy of the catalogue texts this module uses, until the
// catalogue of the suite is merged.
const std::map<int, std::string>& catalogue()
{
  static const std::map<int, std::string> texts = {
    {103, "VANDREL HULL DB (*.ke2)|*.ke2|"},
    {125, "Unknown"},
    {286, " Old Windows text data base"},
    {308, "Print Data"},
    {309, "MS User Info"},
    {424, "User"},
    {425, "Organisation"},
    {428, "DefName"},
    {429, "DefCompany"},
    {601, "Reading Kesp DB \u00A4 \u00A4"},
    {602, "Writing Kesp DB \u00A4"},
    {603, "Removing section n\u00B0\u00A4 from \u00A4"},
    {800, "###0.000"},
    {801, "###0.0##"},
    {1011, "Section \u00A4 not found in\u00B2\u00A4"},
    {1083, "The file :\n\u00A4\nis not a KespWin database"},
    {1086, "File \u00A4 is read only !"},
    {3002, "------------------ SECTION ------------------"},
    {3003, "------------------ VERSION ------------------"},
    {3004, "------------------ MAIN ------------------"},
    {3005, "------------------ PANELS ------------------"},
    {3006, "------------------ NODES  ------------------"},
    {3007, "------------------ STRAKES  ------------------"},
    {3008, "------------------ STIFF LOC  ------------------"},
    {3009, "------------------ STIFF SCANT  ------------------"},
    {3010, "------------------ COMPARTMENTS  ------------------"},
    {3011, "------------------ COMPLINES  ------------------"},
    {3012, "------------------ TRANS STIFF  ------------------"},
    {3013, "------------------ SPECIAL SPAN  ------------------"},
    {3014, "------------------ DECK LOAD  ------------------"},
    {3015, "------------------ FATIGUE  ------------------"},
    {3016, "------------------ KESPWIN ------------------"},
    {3017, "------------------ BSD ------------------"},
    {3021, "------------------ TRANS 2000  ------------------"},
    {3101, " Name"},
    {3102, " SectX\u00A7SdX(1)\u00A7SdX(2)\u00A7SdX(3)\u00A7Mat(1)\u00A7Mat(2)\u00A7Mat(3)\u00A7Mext(1)\u00A7Mext(2)"},
    {3103, " BS(1,1)\u00A7BS(1,2)"},
    {3104, " BS(2,1)\u00A7BS(2,2)"},
    {3105, " BS(3,1)\u00A7BS(3,2)"},
    {3106, " BWav1\u00A7BWav2"},
    {3107, " Fatigue : ToeAngle(1), (2), OptFull, OptGrind"},
    {3108, " State : StateType(1-3), State Index"},
    {3109, " \u00A7Bending\u00A7SpanS\u00A7SpanL\u00A7Nnode\u00A7Nstigr\u00A7pan\u00B0\u00A7NStrake\u00A7NTrans\u00A7NSpan\u00A7NDeckL"},
    {3110, " Panel\u00B0 is the panel number for info only, number of elements also"},
    {3111, " Panel\u00A7y\u00A7z\u00A7Absn\u00B0\u00A7Inter\u00A7Ipan\u00A7Inod\u00A7Sh.Cur\u00A7Sh.yT\u00A7Sh.zT\u00A7Sh.R\u00A7PCod\u00A7Knuc\u00A7x0\u00A7h0\u00A7x1\u00A7x2\u00A7h1\u00A7Ncorr"},
    {3112, " warning : Abs n\u00B0 is given for information ; it is recomputed after reading"},
    {3113, " Panel\u00A7Wid\u00A7Th\u00A7Cot\u00A7HLoc\u00A7HBr\u00A7Material"},
    {3114, " Panel\u00A7Ipan\u00A7Inod\u00A7Nstiff\u00A7Start\u00A7Cot\u00A7Spac\u00A7Dir\u00A7Side\u00A7Flange"},
    {3115, " Ipan\u00A7Type\u00A7hweb\u00A7tweb\u00A7hflan\u00A7tflan\u00A7Mater.\u00A7Igrp\u00A7Beff\u00A7SpanR\u00A7Bracket\u00A7BrLen\u00A7BrType\u00A7hweb\u00A7tweb\u00A7hflan\u00A7tflan\u00A7TypeConn"},
    {3116, " Number of lines used for each compartment"},
    {3117, " Np().Ipan\u00A7.Inod\u00A7etc."},
    {3118, " Type\u00A7MainDest\u00A7UseCalcYZ\u00A7UseCalcRoll"},
    {3119, " VcoG(1 to 20) dimmensions"},
    {3120, " VloaT (load type)"},
    {3121, " Vload(1 to 10) load char."},
    {3122, " Ipan\u00A7Inod 1\u00A7Ipan 1\u00A7Inod 2\u00A7Ipan 2\u00A7Igrp 1\u00A7Igrp 2\u00A7Istf 1\u00A7Istf 2\u00A7Spac.\u00A7Side\u00A7Mater."},
    {3123, " Ipan\u00A7Inod 1\u00A7Ipan 1\u00A7Inod 2\u00A7Ipan 2\u00A7Igrp 1\u00A7Igrp 2\u00A7Istf 1\u00A7Istf 2\u00A7SpanS\u00A7SpanL"},
    {3124, " Ipan\u00A7Inod 1\u00A7Ipan 1\u00A7Inod 2\u00A7Ipan 2\u00A7Type\u00A7Load"},
    {3125, "Ipan\u00A7Igroup\u00A7IStiff\u00A7b\u00A7co.typ\u00A7OptFull\u00A7OptGrind\u00A7Km\u00A7DeflFL1\u00A7DeflFL2\u00A7DeflFL3\u00A7DeflFL4\u00A7DeflBa1\u00A7DeflBa2\u00A7DeflBa3\u00A7DeflBa4"},
    {3126, " Hold data : Stool vol.\u00A7Hopper breadth\u00A7Hopper heigth/BL"},
    {3127, " Sym flag : 0 total, 1 quasi, 2 not sym\u00A7UseCalcMoments\u00A7UseCalcWaveMoments\u00A7Shear Strength"},
    {3128, " Software version : "},
    {3129, " Data version : "},
    {3130, " Login : "},
    {3131, " Type\u00A7h1\u00A7e1\u00A7h2\u00A7e2\u00A7BrackLen (3 lines : stiff, Brack Start, Brack End)"},
    {3767, " Section ID"},
  };
  return texts;
}
} // namespace

namespace FIke2::Detail
{
UserInterface& userInterface()
{
  static UserInterface ui;
  return ui;
}

std::string text(int number)
{
  const auto found = catalogue().find(number);
  return found == catalogue().end() ? "Res #" + std::to_string(number) : found->second;
}

std::string format(int number, const std::vector<std::string>& arguments)
{
  const std::string source = text(number);
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "\u00A4") == 0) {
      out += next < arguments.size() ? arguments[next] : "\u00A4";
      ++next;
      ++i;
    } else if (source.compare(i, 2, "\u00A7") == 0) {
      out += '\t';
      ++i;
    } else if (source.compare(i, 2, "\u00B2") == 0) {
      out += '\r';
      ++i;
    } else {
      out += source[i];
    }
  }
  for (; next < arguments.size(); ++next)
    out += " " + arguments[next];
  return out;
}

void status(const std::string& text)
{
  if (userInterface().status)
    userInterface().status(text);
}

void warning(const std::string& text)
{
  WinPrompts::Message box;
  box.text = text;
  box.title = "VANDREL HULL";
  box.icon = WinPrompts::Icon::Exclamation;
  WinPrompts::message(box);
}

std::string promptSaveAs(const std::string& proposedPath)
{
  WinPrompts::FilePrompt prompt;
  prompt.defaultExtension = "ke2";
  prompt.filter = FIke2::Detail::text(103);
  prompt.proposedPath = proposedPath;
  prompt.title = "Save DB as...";
  prompt.flags = -1;
  return WinPrompts::file(prompt).value_or(std::string());
}

std::string newId()
{
  return ZqUtil32::GenerateID();
}

bool isMarker(const std::string& line, Marker marker)
{
  return line == text(marker);
}

std::string trim(const std::string& text)
{
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string fileText(const std::string& line)
{
  return Windows1252::toUtf8(trim(line));
}

bool isReadOnly(const std::string& path)
{
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
}

double lineValue(const std::string& line)
{
  return Vbrt::val(line);
}

void itemHeader(TextDbWriter& out, int n, const std::string& kindWord)
{
  out.line(text(SECTION));
  out.line("*");
  out.line(TextDbNumber::print(n));
  out.line(kindWord);
}

void blockHead(TextDbWriter& out, Marker marker)
{
  out.line("*");
  out.line(text(marker));
}

void commentLine(TextDbWriter& out, int number)
{
  out.line("*" + tabbed(text(number)));
}

std::string tabbed(const std::string& text)
{
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\u00A7") == 0) {
      out += '\t';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string tabbedEach(const std::vector<std::string>& values)
{
  std::string out;
  for (const std::string& value : values)
    out += value + "\t";
  return out;
}

std::string padded(const std::string& text, std::size_t width)
{
  // Width in characters: UTF-8 continuation bytes take no place.
  std::size_t characters = 0;
  for (const char c : text)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return characters >= width ? text : text + std::string(width - characters, ' ');
}
} // namespace FIke2::Detail
