#pragma once
// The basic ship data record: main dimensions, ship type, materials, frames
// and loads of the ship, read by every suite program. Arrays written (1..n)
// are indexed from 1 (element 0 is not used); texts are UTF-8, held at their
// field width (blank-padded) when read from a file and cut to it when
// written. The record is a plain value: copying it copies every field.

#include "AsRead.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

struct BsdRecord
{
  template <class T, std::size_t N> using From1 = std::array<T, N + 1>;

  std::string Version;                     // text 8: format number of the text form read (written: always 5)
  From1<std::string, 5> Ident;             // text 30 each: ship, builder, hull number, job, section number
  From1<std::int16_t, 10> SdN{};           // coded data; SdN[9] is the number of materials
  From1<float, 6> MaterialIndexes{};       // material type code of materials 1 to 6
  From1<float, 30> Sd{};                   // main data: Sd[1] length, Sd[2] breadth, Sd[3] depth ...
  From1<From1<float, 10>, 2> Well{};       // hopper wells: well, parameter
  From1<From1<float, 5>, 6> MatProps{};    // material, property (yield, Young, butt weld ...)
  From1<std::int16_t, 3> MatIndexes{};     // material (1 to SdN[9]) of zones 1 to 3: neutral axis, deck, bottom
  From1<AsRead<std::int16_t>, 3> MatIndexesRead{};
  From1<std::int16_t, 2> ShipBehaviours{}; // behaviour code 0 to 2: navigation, dredging
  From1<float, 2> Aux1{};
  From1<From1<float, 2>, 3> Swbm{}; // kN.m: hogging, sagging, minimum hogging x condition
  From1<float, 2> Vwbm{};           // kN.m: hogging, sagging
  std::int16_t NbFrameGroups = 0;   // 0 to 40
  std::int16_t FirstFrame = 0;      // aftmost frame, 0 or negative
  From1<std::int16_t, 40> FrameGroupLast{};
  float FrameX0 = 0.0f;            // m from the aft perpendicular to frame 0
  From1<float, 40> FrameSpacing{}; // m
  std::int16_t NbCg = 0;           // rows in use of Cg1 to Cg3, 0 to 10
  std::int16_t NbSelFrames = 0;    // 0 to 25
  std::int16_t NbXLoc = 0;         // 0 to 15
  From1<std::int16_t, 25> SelFrames{};
  From1<float, 10> Cg1{}, Cg2{}, Cg3{}; // m: XG, YG, ZG of the centres of gravity
  From1<float, 15> XLoc{};
  float Modu = 0.0f; // m3: section modulus proposed by the user
  From1<From1<float, 2>, 2> Aux2{};
  From1<float, 2> Aux3{};
  From1<From1<float, 2>, 2> Aux4{};
  From1<float, 2> Aux5{};
  std::string ServiceText;    // text 50
  float SailingFactor = 0.0f; // read as 0.85 when within 0.001 of 0
  AsRead<float> SailingFactorRead;
  From1<float, 4> BowFlare{}; // m: b, a0, a1, a2
};

// Where a longitudinal location (a calculation point, a centre of gravity, a
// bulkhead) may be typed: from the aft perpendicular to the scantling length
// `Sd[1]`, or anywhere ahead of the aft perpendicular while the ship data give
// no length. Widened to a location already `held`, which a box shows
// unchanged. The one rule of every program that bounds such a location.
struct AlongTheShipRange
{
  double low;
  double high;
};
inline AlongTheShipRange AlongTheShip(const BsdRecord& bsd, std::optional<double> held = std::nullopt)
{
  const double length = bsd.Sd[1] > 0.0f ? double(bsd.Sd[1]) : double(std::numeric_limits<float>::max());
  AlongTheShipRange range{0.0, length};
  if (held) {
    range.low = std::min(range.low, *held);
    range.high = std::max(range.high, *held);
  }
  return range;
}
