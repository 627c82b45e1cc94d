#pragma once
// Texts of the numerical libraries. A text lives in a fixed-length buffer
// padded with blanks; its significant length leaves out trailing blanks and
// NULs. Positions are 1-based, as in the listings and records these texts
// fill. Positions outside the buffer are the caller's fault: writes are kept
// inside the buffer, nothing else is checked.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>

namespace NumUtil {
using Text = std::span<char>;
using ConstText = std::span<const char>;

// The text t all blanks, then the characters of the C string s (of buffer
// length sLength) up to its first NUL, as many as both buffers hold.
void STRINGC2F(const char* s, std::size_t sLength, Text t);
// A NUL after the significant characters of t, at position 2 or later, on
// the last character when the buffer is full.
void STRINC(Text t);
// The significant length of t (0 when it holds only blanks and NULs).
int LENSTR(ConstText t);

// The library's error box: the text (cut to 150 characters) in a box
// captioned "Message" with an information icon and an OK button.
void MESSAGEWIN(std::string_view text);

// The status text: MESSAGESTATUS hands the text (cut to 150 characters, up
// to its significant end) to the program's status sink, which sets it as the
// window's text and lets the program's pending window events run.
using WindowHandle = std::intptr_t;
using StatusSink = std::function<void(WindowHandle window, const char* text)>;
// The sink in use; an empty one drops status texts.
void setStatusSink(StatusSink sink);
void MESSAGESTATUS(WindowHandle window, std::string_view text);

// The temporary folder with its closing separator and a NUL, in a text
// otherwise blank; all blanks when the folder does not fit with its NUL.
void TEMPPATH(Text t);

// target = source(i1..i2), cut or blank-padded, when i2 >= i1.
void EXTSTR(ConstText source, int i1, int i2, Text target);
// The significant characters of source over target from position on.
void ADDSTR(Text target, int position, ConstText source);
// c = significant a followed by significant b, blank-padded.
void CONCAT(ConstText a, ConstText b, Text c);
// path = folder, separator, and name "." extension cut to 12 characters.
// The separator is added to the folder argument itself when it has room.
void CONCAF(Text folder, ConstText name, ConstText extension, Text path);
// Positions i1..i2 = ch, when i1 <= i2.
void FILLCH(Text t, int i1, int i2, char ch);
// The first position from i1 to i2 that is not a blank, i2 + 1 when none.
int RECHAR(ConstText t, int i1, int i2);
// Mode 0 to the left, 1 centred, 2 to the right.
void JUSSTR(Text t, int mode);
// Shifts the characters n places right (n > 0) or -n left, blank-filling.
void SHISTR(Text t, int n);

// One value written into a line with an edit descriptor ("I5", "F10.3",
// "E12.4", "A8"): letter I the integer, A the text, any other the real. The
// field is as wide as the one or two digits after the letter.
void PRINTF(Text line, int position, std::string_view descriptor, int integer, float real, ConstText text);
// The value in its field, starting at p when p >= 1, ending at -p when
// p <= 0 (columns of numbers aligned on their last character). A descriptor
// of the wrong kind writes "?" at p.
void WRSTRI(Text line, int p, std::string_view descriptor, int value);
void WRSTRR(Text line, int p, std::string_view descriptor, float value);
void WRSTRC(Text line, int p, std::string_view descriptor, ConstText value);

// The listing the library writes its lines to; nullptr for none.
void setListing(std::ostream* listing);
// Writes the line as one record of the listing, then blanks it.
void PRLIG(Text line);
} // namespace NumUtil
