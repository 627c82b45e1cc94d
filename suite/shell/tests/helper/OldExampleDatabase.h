#pragma once
// The old fixed-record database of the examples (examples/old_bulk_carrier.kes),
// written through the old-database library: the example ship's basic data
// and two simplified half midship sections of it, of the kind an engineer
// brings from the old programs. `WriteOldExample` writes the file; a test
// writes it again and compares, so that the shipped file stays the one
// this code makes.

#include "BsdRecord.h"
#include "KespRecords.h"
#include "ZqKespExports.h"

#include <string>
#include <vector>

namespace OldExample {

// The basic ship data of the example's ship, "Vandrel Trader", as the old
// database holds them (texts in the OEM code page: plain ASCII here).
inline BsdRecord ShipData()
{
  BsdRecord bsd;
  bsd.Version = "5";
  bsd.Ident[1] = "VANDREL TRADER";
  bsd.Ident[2] = "VANDREL SHIPYARD";
  bsd.Ident[3] = "VH-074";
  bsd.Ident[4] = "PANAMAX BULK CARRIER";
  bsd.Ident[5] = "FR. 129";
  const std::int16_t codes[10] = {7, 1, 0, 0, 1, 20, 4, 1, 3, 0};
  for (int i = 0; i < 10; ++i)
    bsd.SdN[std::size_t(i + 1)] = codes[i];
  for (int m = 1; m <= 3; ++m)
    bsd.MaterialIndexes[std::size_t(m)] = 1.0f;
  // Length, breadth, the three depths, draughts, block coefficient, speed,
  // GM and roll radii of the conditions, the hold region.
  const float main[20] = {217.0f, 32.26f, 20.0f,   20.0f,    20.0f, 14.2f,    7.2f, 0.0f, 0.86f, 14.5f,
                          2.5f,   11.291f, 8.5f,   14.517f, 7.0f,  13.5492f, 9.6f, 0.0f, 28.0f, 200.0f};
  for (int i = 0; i < 20; ++i)
    bsd.Sd[std::size_t(i + 1)] = main[i];
  bsd.Sd[24] = 206000.0f;
  const float yields[3] = {315.0f, 355.0f, 235.0f}; // AH32, AH36, mild steel
  for (int m = 1; m <= 3; ++m) {
    bsd.MatProps[std::size_t(m)][1] = yields[m - 1];
    bsd.MatProps[std::size_t(m)][2] = 206000.0f;
  }
  bsd.MatIndexes = {0, 1, 2, 1};
  bsd.Swbm[1][1] = 1350000.0f; // hogging
  bsd.Swbm[2][1] = 1180000.0f; // sagging
  bsd.Vwbm = {0.0f, 2480000.0f, 2600000.0f};
  // Frames: 0.70 m aft of frame 0 and forward of frame 237, 0.84 m
  // between; frame 0 0.28 m aft of the aft perpendicular.
  bsd.NbFrameGroups = 3;
  bsd.FirstFrame = -8;
  bsd.FrameGroupLast[1] = 0;
  bsd.FrameGroupLast[2] = 237;
  bsd.FrameGroupLast[3] = 265;
  bsd.FrameX0 = -0.28f;
  bsd.FrameSpacing[1] = 0.7f;
  bsd.FrameSpacing[2] = 0.84f;
  bsd.FrameSpacing[3] = 0.7f;
  return bsd;
}

// A simplified starboard half of the ship's midship section at abscissa x:
// double bottom with its centre girder, a chine instead of the bilge arc,
// hopper, single side with transverse frames, upper deck and hatch coaming.
//
//              7 (7.73, 21.6)
//   coaming    |
//              6 ------------- 5 (16.13, 20)   upper deck
//                              |
//                              |  side shell
//                              |
//                 hopper       4 (16.13, 7.3)
//      8 -------------- 9 ----/|
//      |  inner bottom (11, 1.8)
//      |                       3 (16.13, 2)
//      1 --------------- 2 ---/      bottom and chine
//   (0, 0)          (14.13, 0)
inline KespRecords MidshipSection(const std::string& name, float x, float bottomThickness)
{
  KespRecords r;
  r.name(name);
  r.main.SectX = x;
  r.main.SdX = {20.0f, 20.0f, 32.26f};
  r.main.Mat = {1, 2, 1};
  r.main.Mext = {6.0f, 6.0f};
  r.main.BS = {1350000.0f, 1180000.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  r.main.BWav = {2480000.0f, 2600000.0f};

  r.point(1, 1, 0.0f, 0.0f);
  r.point(2, 1, 14.13f, 0.0f);
  r.point(3, 1, 16.13f, 2.0f);
  r.point(4, 2, 16.13f, 7.3f);
  r.point(5, 1, 16.13f, 20.0f);
  r.point(6, 1, 7.73f, 20.0f);
  r.point(7, 1, 7.73f, 21.6f);
  r.point(8, 1, 0.0f, 1.8f);
  r.point(9, 1, 11.0f, 1.8f);
  // Each node entry carries the position code of the plating that ends at
  // it (the first entry of a panel that of the plating after it), as the
  // old programs kept them: 2 bottom, 3 bilge, 4 side shell, 6 upper
  // strength deck, 10 inner bottom, 11 double bottom girder, 12 inner side
  // (the hopper), 22 miscellaneous (the coaming). Without them the rules
  // give the plating and the longitudinals no local criteria.
  r.panel(1, {{1, 0, 0, 2}, {2, 0, 0, 2}, {3, 0, 0, 3}}, "BOTTOM");
  r.panel(2, {{3, 0, 0, 4}, {4, 2, 0, 4}, {5, 0, 0, 4}}, "SIDE SHELL");
  r.panel(3, {{5, 0, 0, 6}, {6, 0, 0, 6}}, "UPPER DECK");
  r.panel(4, {{6, 0, 0, 22}, {7, 0, 0, 22}}, "HATCH COAMING");
  r.panel(5, {{8, 0, 0, 10}, {9, 0, 0, 10}}, "INNER BOTTOM");
  r.panel(6, {{9, 0, 0, 12}, {4, 0, 0, 12}}, "HOPPER");
  r.panel(7, {{1, 0, 0, 11}, {8, 0, 0, 11}}, "CENTRE GIRDER");
  for (int p = 0; p < 7; ++p) {
    r.geometry.PanelBending[p] = 100.0f;
    r.geometry.PanelSpanS[p] = 2.52f;
    r.geometry.PanelSpanL[p] = 2.52f;
  }

  // Strakes along each panel, widths in m, thicknesses in mm.
  r.strake(1, 1.8f, 18.0f, 0);               // keel plate
  r.strake(1, 12.33f, bottomThickness, 0);   // bottom
  r.strake(1, 2.828f, 17.0f, 0);             // chine
  r.strake(2, 5.3f, 16.5f, 0);
  r.strake(2, 8.7f, 16.0f, 0);
  r.strake(2, 4.0f, 23.0f, 0);               // sheer strake
  r.strake(3, 8.4f, 22.0f, 0);
  r.strake(4, 1.6f, 20.0f, 0);
  r.strake(5, 11.0f, 18.0f, 0);
  r.strake(6, 7.521f, 15.5f, 0);
  r.strake(7, 1.8f, 15.0f, 0);
  // Strakes numbered across the section: the sheer strake, deck and
  // coaming are AH36 (material 2), the rest the default AH32.
  r.strakeMaterial(2, 6, 6, 2);
  r.strakeMaterial(3, 7, 7, 2);
  r.strakeMaterial(4, 8, 8, 2);

  // Longitudinals at 0.84 m from the start of their panel; profile codes
  // 1 flat bar, 2 angle, 3 bulb, 4 T bar.
  r.group(1, {1, 16, 0, 0, 0, 0, 0.84f, 0.84f});
  r.scantling(1, 1, 16, 4, 350.0f, 12.0f, 100.0f, 17.0f);
  r.group(3, {5, 9, 0, 0, 0, 0, 0.84f, 0.84f});
  r.scantling(3, 1, 9, 2, 300.0f, 13.0f, 90.0f, 17.0f);
  r.stiffenerMaterial(3, 1, 9, 2);
  r.group(4, {6, 1, 0, 0, 0, 0, 1.0f, 1.0f});
  r.scantling(4, 1, 1, 1, 200.0f, 15.0f);
  r.group(5, {8, 12, 0, 0, 0, 0, 0.84f, 0.84f});
  r.scantling(5, 1, 12, 3, 250.0f, 12.0f);
  r.group(6, {9, 8, 0, 0, 0, 0, 0.84f, 0.84f});
  r.scantling(6, 1, 8, 3, 250.0f, 12.0f);
  // The side's transverse frames, every frame, with their brackets.
  r.transverse(2, 3, 0, 5, 0, 1, 0.84f, 0.9f, 0.75f);

  // The cargo hold (dry, dry bulk) and the double-bottom and hopper tank
  // (ballast), by their points round them.
  r.compartment(1, {8, 9, 4, 5, 6, 7}, 3, 4);
  r.compartment(2, {1, 2, 3, 4, 9, 8}, 1, 1);
  return r;
}

// Writes the database: its ship data, then its sections in the shell's
// order. Empty on success, else what failed.
inline std::string Write(const std::string& path)
{
  ZqKesp32::KespLibrary library;
  library.holdMessages();
  const auto failed = [&library](const std::string& step) {
    std::string text = step + " failed";
    for (const std::string& message : library.takeMessages())
      text += "\n" + message;
    return text;
  };
  if (ZqKesp32::createkespdb(library, path) != 0)
    return failed("createkespdb");
  if (ZqKesp32::exportkespbsd(library, path, ShipData()) != 0)
    return failed("exportkespbsd");
  const std::vector<KespRecords> sections = {MidshipSection("MIDSHIP FR. 129, HOLD NO.5", 108.5f, 16.5f),
                                             MidshipSection("FR. 100, HOLD NO.4", 83.72f, 16.0f)};
  std::int16_t s = 0;
  for (const KespRecords& r : sections) {
    ++s;
    if (ZqKesp32::extendkespdb(library, path) != 0)
      return failed("extendkespdb");
    if (ZqKesp32::exportkespmainsec(library, path, s, r.main) != 0 || ZqKesp32::exportsectiongeometry(library, path, s, r.geometry) != 0 ||
        ZqKesp32::exportkespcompload(library, path, s, r.compartmentCount, r.compartments) != 0 ||
        ZqKesp32::addsectkespdb(library, path, r.main.Name, r.main.SectX) != 0)
      return failed("section " + std::to_string(s));
  }
  return {};
}

} // namespace OldExample
