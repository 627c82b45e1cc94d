#pragma once
// Table 1000 of the old database: the ship's basic data and navigation
// data. The caller's BsdRecord travels through its single-byte-character
// form, KespBsdImage: its fields in their declared order, texts one byte per
// character at their field widths, numbers as 16-bit integers and 4-byte
// reals, each aligned on its own size. The table's blocks are cut from that
// image at fixed byte offsets.

#include "ZqKespFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct BsdRecord;

namespace ZqKesp32 {
struct KespBsdImage
{
  std::array<char, 8> Version{};
  std::array<std::array<char, 30>, 5> Ident{};
  std::array<std::int16_t, 10> SdN{};
  std::array<std::uint8_t, 2> Padding1{};
  std::array<float, 6> MaterialIndexes{}; // the six converted values
  std::array<float, 30> Sd{};             // the main values
  std::array<std::array<float, 10>, 2> Well{};
  std::array<std::array<float, 5>, 6> MatProps{};
  std::array<std::int16_t, 3> MatIndexes{};
  std::array<std::int16_t, 2> ShipBehaviours{};
  std::array<std::uint8_t, 2> Padding2{};
  std::array<float, 2> Aux1{};
  std::array<std::array<float, 2>, 3> Swbm{};
  std::array<float, 2> Vwbm{};
  std::int16_t NbFrameGroups = 0; // q
  std::int16_t FirstFrame = 0;
  std::array<std::int16_t, 40> FrameGroupLast{};
  float FrameX0 = 0.0f;
  std::array<float, 40> FrameSpacing{};
  std::int16_t NbCg = 0;
  std::int16_t NbSelFrames = 0; // r
  std::int16_t NbXLoc = 0;      // p
  std::array<std::int16_t, 25> SelFrames{};
  std::array<std::array<float, 10>, 3> Cg{}; // Cg1, Cg2, Cg3
  std::array<float, 15> XLoc{};
  float Modu = 0.0f;
  std::array<std::array<float, 2>, 2> Aux2{};
  std::array<float, 2> Aux3{};
  std::array<std::array<float, 2>, 2> Aux4{};
  std::array<float, 2> Aux5{};
  std::array<char, 50> ServiceText{};
  std::array<std::uint8_t, 2> Padding3{};
  float SailingFactor = 0.0f;
  std::array<float, 4> BowFlare{};
};
static_assert(sizeof(KespBsdImage) == 1184);
static_assert(offsetof(KespBsdImage, SdN) == 158 && offsetof(KespBsdImage, MaterialIndexes) == 180 && offsetof(KespBsdImage, Sd) == 204 &&
              offsetof(KespBsdImage, Well) == 324 && offsetof(KespBsdImage, MatProps) == 404 && offsetof(KespBsdImage, MatIndexes) == 524 &&
              offsetof(KespBsdImage, ShipBehaviours) == 530 && offsetof(KespBsdImage, Aux1) == 536 && offsetof(KespBsdImage, Swbm) == 544 &&
              offsetof(KespBsdImage, Vwbm) == 568 && offsetof(KespBsdImage, NbFrameGroups) == 576 &&
              offsetof(KespBsdImage, FirstFrame) == 578 && offsetof(KespBsdImage, FrameGroupLast) == 580 &&
              offsetof(KespBsdImage, FrameX0) == 660 && offsetof(KespBsdImage, FrameSpacing) == 664 &&
              offsetof(KespBsdImage, NbCg) == 824 && offsetof(KespBsdImage, NbSelFrames) == 826 && offsetof(KespBsdImage, NbXLoc) == 828 &&
              offsetof(KespBsdImage, SelFrames) == 830 && offsetof(KespBsdImage, XLoc) == 1000 && offsetof(KespBsdImage, Modu) == 1060 &&
              offsetof(KespBsdImage, Aux2) == 1064 && offsetof(KespBsdImage, ServiceText) == 1112);

// The image of a record (texts cut or blank-padded to their widths,
// padding zero) and back: every field of the image into the record, texts
// at their full widths; elements 0 of the record's arrays are not touched.
KespBsdImage kespBsdImage(const BsdRecord& record);
void kespBsdRecord(const KespBsdImage& image, BsdRecord& record);

// The library's table 1000 data: bytes 8 to 1111 of the image as last
// written or read, and the six converted values as halfwords.
struct KespNavigationMemory
{
  KespBsdImage data;
  std::array<std::int16_t, 6> converted{};
};

// Counts of the table's lists that fit their arrays: q up to 40, r up to
// 85 halfwords, p up to 16 values; and six converted values that truncate
// to halfwords.
bool kespNavigationFits(const KespBsdImage& image);
// The record's stored fields into the memory (the image's bytes 8 to 1111
// and the converted values truncated toward zero). False, memory
// unchanged, when the image does not fit.
bool storeKespNavigation(KespNavigationMemory& memory, const KespBsdImage& image);
// The memory into a record image: "New" and five blanks, bytes 8 to 1059
// and 1064 to 1111, the converted values as reals.
void fillKespNavigation(const KespNavigationMemory& memory, KespBsdImage& image);

// Writes table 1000 from the memory, without saving.
std::int16_t writeKespNavigation(KespDatabase& db, const KespNavigationMemory& memory);
// Reads table 1000 into the memory; the table must exist. A failed read
// may leave part of the memory changed: callers read into a copy.
std::int16_t readKespNavigation(KespDatabase& db, KespNavigationMemory& memory);

// The ship-data text file of the memory: "New", the five names, then the
// integers and values one group per line, lines ended by CR LF.
std::string kespShipDataText(const KespNavigationMemory& memory);
} // namespace ZqKesp32
