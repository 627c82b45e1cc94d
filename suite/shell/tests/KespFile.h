#pragma once
// An old database written through its library: basic ship data and
// sections from hand-filled records.

#include "BsdRecord.h"
#include "KespRecords.h"
#include "ZqKespExports.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Ship data whose texts are OEM bytes, as the old database holds them, and
// complete enough for a preview.
inline BsdRecord oldShipData(const std::string& shipName = "NAVIRE \x82"
                                                           "COLE",
                             const std::string& sectionText = "SECT 12/A")
{
  BsdRecord bsd;
  bsd.Version = "5";
  bsd.Ident[1] = shipName;
  bsd.Ident[5] = sectionText;
  bsd.SdN[1] = 1;
  bsd.SdN[9] = 1;
  bsd.Sd[1] = 150.0f;
  bsd.Sd[2] = 20.0f;
  bsd.Sd[3] = bsd.Sd[4] = bsd.Sd[5] = 5.0f;
  bsd.Sd[9] = 0.8f;
  return bsd;
}

// Writes the database; with no ship data it holds none.
inline void writeKes(const std::string& path, const std::vector<KespRecords>& sections, const BsdRecord* bsd)
{
  ZqKesp32::KespLibrary library;
  ASSERT_EQ(ZqKesp32::createkespdb(library, path), 0);
  if (bsd) {
    ASSERT_EQ(ZqKesp32::exportkespbsd(library, path, *bsd), 0);
  }
  std::int16_t s = 0;
  for (const KespRecords& r : sections) {
    ++s;
    ASSERT_EQ(ZqKesp32::extendkespdb(library, path), 0);
    ASSERT_EQ(ZqKesp32::exportkespmainsec(library, path, s, r.main), 0);
    ASSERT_EQ(ZqKesp32::exportsectiongeometry(library, path, s, r.geometry), 0);
    ASSERT_EQ(ZqKesp32::exportkespcompload(library, path, s, r.compartmentCount, r.compartments), 0);
    ASSERT_EQ(ZqKesp32::addsectkespdb(library, path, r.main.Name, r.main.SectX), 0);
  }
}
