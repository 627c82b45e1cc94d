/*
 * Moves the ship's basic and navigation data between the caller's BsdRecord, table 1000 and a text
 * file. A record becomes a byte image of fixed layout, and the part of it from Ident up to
 * ServiceText is copied into the library's navigation memory, whose fields are bound as the arrays
 * of two consecutive blocks. Export goes from record to image, memory, table and saved file. Both
 * imports load the table into the memory first, then fill a record or write the text. The
 * operations run inside runKespOperation and return 0 for success.
 */
#include "ZqKespShipData.h"

#include "BsdRecord.h"
#include "NumText.h"
#include "SafeFile.h"
#include "ZqKespBlockArrays.h"
#include "ZqKespMemory.h"
#include "ZqKespSections.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace ZqKesp32 {
namespace {
constexpr int navNameLength = 30;
constexpr int navMaxFrameGroups = 40; // q
// 25 frames and 30 Cg floats of two halfwords each: 25 + 60 = 85. The two arrays lie side by side,
// from offset 830 up to 1000.
constexpr int navMaxIntegers = 85;    // r: SelFrames and the Cg values as halfwords
constexpr int navMaxValues = 16;      // p: XLoc and Modu
// The copied range is bytes 8 to 1111. Version lies before it; ServiceText and the fields behind
// it lie after it.
constexpr std::size_t navFirstStored = offsetof(KespBsdImage, Ident);
constexpr std::size_t navEndStored = offsetof(KespBsdImage, ServiceText);

// Every field of the image beside the record's field it comes from.
template <class Image, class Record, class Visit> void navEachField(Image& image, Record& record, Visit visit)
{
  // One list serves both directions, and the visitor decides which side is written. A field added
  // to the image must be added here as well, or it keeps its initial value one way and never
  // reaches the record the other way. The padding arrays are not visited.
  visit(image.Version, record.Version);
  for (std::size_t i = 0; i < image.Ident.size(); ++i)
    visit(image.Ident[i], record.Ident[i + 1]);
  visit(image.SdN, record.SdN);
  visit(image.MaterialIndexes, record.MaterialIndexes);
  visit(image.Sd, record.Sd);
  visit(image.Well, record.Well);
  visit(image.MatProps, record.MatProps);
  visit(image.MatIndexes, record.MatIndexes);
  visit(image.ShipBehaviours, record.ShipBehaviours);
  visit(image.Aux1, record.Aux1);
  visit(image.Swbm, record.Swbm);
  visit(image.Vwbm, record.Vwbm);
  visit(image.NbFrameGroups, record.NbFrameGroups);
  visit(image.FirstFrame, record.FirstFrame);
  visit(image.FrameGroupLast, record.FrameGroupLast);
  visit(image.FrameX0, record.FrameX0);
  visit(image.FrameSpacing, record.FrameSpacing);
  visit(image.NbCg, record.NbCg);
  visit(image.NbSelFrames, record.NbSelFrames);
  visit(image.NbXLoc, record.NbXLoc);
  visit(image.SelFrames, record.SelFrames);
  visit(image.Cg[0], record.Cg1);
  visit(image.Cg[1], record.Cg2);
  visit(image.Cg[2], record.Cg3);
  visit(image.XLoc, record.XLoc);
  visit(image.Modu, record.Modu);
  visit(image.Aux2, record.Aux2);
  visit(image.Aux3, record.Aux3);
  visit(image.Aux4, record.Aux4);
  visit(image.Aux5, record.Aux5);
  visit(image.ServiceText, record.ServiceText);
  visit(image.SailingFactor, record.SailingFactor);
  visit(image.BowFlare, record.BowFlare);
}

// Record to image: texts cut or blank-padded, arrays from element 1 on.
struct NavToImage
{
  template <std::size_t N> void operator()(std::array<char, N>& field, const std::string& text) const
  {
    // The blanks go in first, so that a short text is padded; a text longer than the field is cut
    // to N characters.
    field.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
  }
  template <class T>
  requires std::is_arithmetic_v<T>
  void operator()(T& out, const T& in) const { out = in; }
  // Each element goes back through these operators, so a nested table skips element 0 in both
  // dimensions: Swbm[0][0] of the image comes from element [1][1] of the record.
  template <class T, std::size_t N, class U> void operator()(std::array<T, N>& out, const std::array<U, N + 1>& in) const
  {
    for (std::size_t i = 0; i < N; ++i)
      (*this)(out[i], in[i + 1]);
  }
};

// Image to record: texts at their full widths.
struct NavFromImage
{
  template <std::size_t N> void operator()(const std::array<char, N>& field, std::string& text) const { text.assign(field.data(), N); }
  template <class T>
  requires std::is_arithmetic_v<T>
  void operator()(const T& in, T& out) const { out = in; }
  template <class T, std::size_t N, class U> void operator()(const std::array<T, N>& in, std::array<U, N + 1>& out) const
  {
    for (std::size_t i = 0; i < N; ++i)
      (*this)(in[i], out[i + 1]);
  }
};

// A run of the image's bytes as one flat array.
template <class T, std::size_t N> std::array<T, N> navFlat(const KespBsdImage& image, std::size_t offset)
{
  // The bytes are copied instead of being read through one member, because a run may cross into
  // the next member, as SelFrames does into Cg and XLoc into Modu.
  std::array<T, N> values;
  std::memcpy(values.data(), kespBytesOf(image, offset), sizeof values);
  return values;
}

bool navWithin(int count, int limit)
{
  return count >= 0 && count <= limit;
}

// The limits are tested after truncation: 32767.9 becomes 32767 and passes, -32768.9 passes as
// -32768, and 32768.0 fails.
bool navTruncates(float value)
{
  const double whole = std::trunc(static_cast<double>(value));
  return whole >= -32768.0 && whole <= 32767.0; // false for a NaN
}

// Block 1: the names, main values, pairs and table, the integers.
KespBlockDescriptor navMainShape(int p, int r, int nameBytes)
{
  // By slot: V1 has 30 values, V2 has p, M1 is 5 by 2, M2 is 6 by 5, W1 has 10 halfwords, W2 has 6
  // and W3 has r. Slot 15 is the length of the packed names in bytes. V3, N1 and N2 are empty.
  return kespDescriptor({0, 30, p, 0, 5, 2, 6, 5, 10, 6, r, 0, 0, 0, 0, nameBytes});
}

// The type of the memory is a parameter so that the same bindings serve the writer, which holds it
// const, and the reader, whose fields are filled in place. The memory must outlive the arrays
// bound to it.
template <class Memory> void navBindMain(KespBlockArrays& a, Memory& m)
{
  auto& d = m.data;
  a.bind(KespV1, kespBytesOf(d.Sd), 30);
  // With p = 16 the run takes in Modu, which directly follows the 15 values of XLoc.
  a.bind(KespV2, kespBytesOf(d, offsetof(KespBsdImage, XLoc)), navMaxValues); // XLoc and Modu
  a.bind(KespM1, kespBytesOf(d.Well), 10, 5);                                 // the first well only
  a.bind(KespM2, kespBytesOf(d.MatProps), 30, 6);
  a.bind(KespW1, kespBytesOf(d.SdN), 10);
  // The material indexes are stored as the truncated halfwords, not as the floats of the image.
  a.bind(KespW2, kespBytesOf(m.converted), 6);
  a.bind(KespW3, kespBytesOf(d, offsetof(KespBsdImage, SelFrames)), navMaxIntegers);
}

// Block 2: the navigation data.
KespBlockDescriptor navRouteShape(int q)
{
  // V1 has 3 values, V2 has 2 and V3 has q; M1 is 3 by 2; W1 has 4 halfwords, W2 has 2 and W3 has
  // q. The one count q thus sizes both the spacings and the last frames.
  return kespDescriptor({0, 3, 2, q, 3, 2, 0, 0, 4, 2, q});
}

template <class Memory> void navBindRoute(KespBlockArrays& a, Memory& m)
{
  auto& d = m.data;
  // Aux1 and FrameX0 lie apart in the image, at offsets 536 and 660, so they cannot be bound as
  // one run. V1 gets storage of its own, which the writer fills before the transfer and the reader
  // unpacks after it. W1 is built for the same reason.
  a.build(KespV1, 3); // Aux1, then FrameX0
  a.bind(KespV2, kespBytesOf(d.Vwbm), 2);
  a.bind(KespV3, kespBytesOf(d.FrameSpacing), navMaxFrameGroups);
  a.bind(KespM1, kespBytesOf(d.Swbm), 6, 3);
  a.build(KespW1, 4); // MatIndexes, then FirstFrame
  a.bind(KespW2, kespBytesOf(d.ShipBehaviours), 2);
  a.bind(KespW3, kespBytesOf(d.FrameGroupLast), navMaxFrameGroups);
}

// The lines of the ship-data text file, each built in a 132-character
// buffer and written up to its last non-blank character (126 at most).
class NavLines
{
public:
  void text(std::span<const char> value)
  {
    NumUtil::WRSTRC(myLine, 1, "A" + std::to_string(value.size()), value);
    end();
  }
  // Fifteen numbers of seven columns share a line, 105 columns in all. A list of 85 takes five
  // full lines and one of ten; an empty list adds no line.
  template <class T> void integers(std::span<const T> values)
  {
    for (std::size_t i = 0; i < values.size(); ++i) {
      NumUtil::WRSTRI(myLine, -7 * static_cast<int>(i % 15 + 1), "I7", values[i]);
      if (i % 15 == 14 || i + 1 == values.size())
        end();
    }
  }
  // Ten values of twelve columns share a line, so the 30 main values make three lines.
  void reals(std::span<const float> values)
  {
    for (std::size_t i = 0; i < values.size(); ++i) {
      NumUtil::WRSTRR(myLine, -12 * static_cast<int>(i % 10 + 1), "G12.5", values[i]);
      if (i % 10 == 9 || i + 1 == values.size())
        end();
    }
  }
  const std::string& contents() const { return myText; }

private:
  void end()
  {
    const int length = std::min(NumUtil::LENSTR(myLine), 126);
    myText.append(myLine.data(), static_cast<std::size_t>(length));
    myText += "\r\n";
    // Without this a short line would carry the tail of the longer line before it.
    myLine.fill(' ');
  }

  std::array<char, 132> myLine = [] {
    std::array<char, 132> line;
    line.fill(' ');
    return line;
  }();
  std::string myText;
};
} // namespace

KespBsdImage kespBsdImage(const BsdRecord& record)
{
  KespBsdImage image;
  navEachField(image, record, NavToImage{});
  return image;
}

void kespBsdRecord(const KespBsdImage& image, BsdRecord& record)
{
  navEachField(image, record, NavFromImage{});
}

bool kespNavigationFits(const KespBsdImage& image)
{
  return navWithin(image.NbFrameGroups, navMaxFrameGroups) && navWithin(image.NbSelFrames, navMaxIntegers) &&
         navWithin(image.NbXLoc, navMaxValues) && std::all_of(image.MaterialIndexes.begin(), image.MaterialIndexes.end(), navTruncates);
}

bool storeKespNavigation(KespNavigationMemory& memory, const KespBsdImage& image)
{
  // Tested before the first copy, which is what leaves the memory unchanged on a refusal.
  if (!kespNavigationFits(image))
    return false;
  std::memcpy(kespBytesOf(memory.data, navFirstStored), kespBytesOf(image, navFirstStored), navEndStored - navFirstStored);
  // 2.9 gives 2 and -2.9 gives -2. The cast is well defined because the test above has bounded
  // each truncated value to the range of a halfword.
  for (std::size_t i = 0; i < memory.converted.size(); ++i)
    memory.converted[i] = static_cast<std::int16_t>(std::trunc(image.MaterialIndexes[i]));
  return true;
}

void fillKespNavigation(const KespNavigationMemory& memory, KespBsdImage& image)
{
  const std::string version = "New     ";
  std::copy_n(version.begin(), image.Version.size(), image.Version.begin());
  // Modu is jumped over by the two copies, so the image keeps the Modu it came with.
  const std::size_t modu = offsetof(KespBsdImage, Modu);
  const std::size_t afterModu = modu + sizeof(float);
  std::memcpy(kespBytesOf(image, navFirstStored), kespBytesOf(memory.data, navFirstStored), modu - navFirstStored);
  std::memcpy(kespBytesOf(image, afterModu), kespBytesOf(memory.data, afterModu), navEndStored - afterModu);
  // Must follow the copies, which also bring the memory's floats for these six fields: the
  // converted values are the ones that have to stay.
  for (std::size_t i = 0; i < memory.converted.size(); ++i)
    image.MaterialIndexes[i] = memory.converted[i];
}

std::int16_t writeKespNavigation(KespDatabase& db, const KespNavigationMemory& memory)
{
  const KespBsdImage& d = memory.data;
  // The counts become list lengths in the descriptors, so they are tested here too, whatever
  // filled the memory. A refusal sets the error without adding a message.
  if (!navWithin(d.NbFrameGroups, navMaxFrameGroups) || !navWithin(d.NbSelFrames, navMaxIntegers) || !navWithin(d.NbXLoc, navMaxValues)) {
    db.error = 1;
    return db.error;
  }
  KespBlockArrays a, b;
  navBindMain(a, memory);
  std::vector<std::string> names;
  for (const auto& name : d.Ident)
    names.push_back(kespFieldText(name.data(), name.size()));
  // Five names of up to 30 characters, each with its closing byte, take at most 155 bytes.
  a.characters = packKespNames(names);
  a.descriptor = navMainShape(d.NbXLoc, d.NbSelFrames, static_cast<int>(a.characters.size()));

  navBindRoute(b, memory);
  // The order of the elements in the two built arrays must match the order in which
  // readKespNavigation takes them out.
  b.words(KespV1) = {std::bit_cast<std::uint32_t>(d.Aux1[0]), std::bit_cast<std::uint32_t>(d.Aux1[1]),
                     std::bit_cast<std::uint32_t>(d.FrameX0)};
  b.halfwords(KespW1) = {d.MatIndexes[0], d.MatIndexes[1], d.MatIndexes[2], d.FirstFrame};
  b.descriptor = navRouteShape(d.NbFrameGroups);

  int position = 0;
  // The first block replaces the stored table and leaves the new one open. The position carries
  // over to the second block, which continues the same table and closes it.
  if (writeKespArrays(db, KespNavigationTable, KespTableMode::WriteMore, KespTableOperation::NewTable, position, a) != 0)
    return db.error;
  return writeKespArrays(db, KespNavigationTable, KespTableMode::WriteLast, KespTableOperation::Continue, position, b);
}

std::int16_t readKespNavigation(KespDatabase& db, KespNavigationMemory& memory)
{
  KespBsdImage& d = memory.data;
  KespBlockArrays a, b;
  navBindMain(a, memory);
  navBindRoute(b, memory);
  // The expected shape repeats the stored p, r and name length and has fixed numbers in the other
  // slots, so a block of another layout differs from it. The flag covers the three slots that
  // vary.
  const auto main = [](const KespBlockDescriptor& s) {
    const bool fit = navWithin(s[2], navMaxValues) && navWithin(s[10], navMaxIntegers) && s[15] >= 0;
    return KespExpectedShape{fit, navMainShape(s[2], s[10], s[15])};
  };
  const auto route = [](const KespBlockDescriptor& s) {
    return KespExpectedShape{navWithin(s[3], navMaxFrameGroups), navRouteShape(s[3])};
  };
  int position = 0;
  // The blocks have to be read in the order they were written, since the second is found from
  // where the first left the position.
  if (takeKespArrays(db, KespNavigationTable, KespTableOperation::NewTable, position, a, main) != 0 ||
      takeKespArrays(db, KespNavigationTable, KespTableOperation::Continue, position, b, route) != 0)
    return db.error;
  const auto names = unpackKespNames(a.characters.substr(0, static_cast<std::size_t>(a.descriptor[15])), 5, navNameLength);
  for (std::size_t i = 0; i < d.Ident.size(); ++i)
    std::copy_n(names[i].begin(), navNameLength, d.Ident[i].begin());
  // The bound arrays were filled in place by the read; the two built ones are unpacked by hand.
  const auto& values = b.words(KespV1);
  d.Aux1 = {std::bit_cast<float>(values[0]), std::bit_cast<float>(values[1])};
  d.FrameX0 = std::bit_cast<float>(values[2]);
  const auto& integers = b.halfwords(KespW1);
  std::copy_n(integers.begin(), 3, d.MatIndexes.begin());
  d.FirstFrame = integers[3];
  // The counts are not stored as values: they come back from the list lengths in the descriptors.
  // NbCg is in neither block and keeps what the memory held.
  d.NbXLoc = a.descriptor[2];
  d.NbSelFrames = a.descriptor[10];
  d.NbFrameGroups = b.descriptor[3];
  return 0;
}

std::string kespShipDataText(const KespNavigationMemory& memory)
{
  const KespBsdImage& d = memory.data;
  NavLines lines;
  const std::string version = "New     ";
  lines.text(version);
  for (const auto& name : d.Ident)
    lines.text(name);
  // Nothing labels the numbers in the file, so the order of these calls is its format.
  lines.integers<std::int16_t>(d.SdN);
  lines.integers<std::int16_t>(memory.converted);
  lines.reals(d.Sd);
  lines.reals(d.Well[0]);
  lines.reals(navFlat<float, 30>(d, offsetof(KespBsdImage, MatProps)));
  const std::array<std::int16_t, 4> integersA = {d.MatIndexes[0], d.MatIndexes[1], d.MatIndexes[2], d.FirstFrame};
  lines.integers<std::int16_t>(integersA);
  lines.integers<std::int16_t>(d.ShipBehaviours);
  const std::array<float, 3> valuesA = {d.Aux1[0], d.Aux1[1], d.FrameX0};
  lines.reals(valuesA);
  lines.reals(navFlat<float, 6>(d, offsetof(KespBsdImage, Swbm)));
  lines.reals(d.Vwbm);
  // Each list after its count.
  const std::array<std::int16_t, 1> q = {d.NbFrameGroups};
  lines.integers<std::int16_t>(q);
  // A count of 0 is written on its own line and no list line follows. The counts must be within
  // their arrays and not negative, because they are cast to span lengths here without a test.
  lines.integers<std::int16_t>(std::span<const std::int16_t>(d.FrameGroupLast.data(), static_cast<std::size_t>(q[0])));
  lines.reals(std::span<const float>(d.FrameSpacing.data(), static_cast<std::size_t>(q[0])));
  const std::array<std::int16_t, 1> r = {d.NbSelFrames};
  lines.integers<std::int16_t>(r);
  // With r above 25 the list runs on into Cg, whose floats then appear as pairs of integers, one
  // for each half.
  const auto integers = navFlat<std::int16_t, navMaxIntegers>(d, offsetof(KespBsdImage, SelFrames));
  lines.integers<std::int16_t>(std::span<const std::int16_t>(integers.data(), static_cast<std::size_t>(r[0])));
  const std::array<std::int16_t, 1> p = {d.NbXLoc};
  lines.integers<std::int16_t>(p);
  const auto values = navFlat<float, navMaxValues>(d, offsetof(KespBsdImage, XLoc));
  lines.reals(std::span<const float>(values.data(), static_cast<std::size_t>(p[0])));
  return lines.contents();
}

// The database must exist already: its table 1000 is replaced and no new file is started. Saving
// is the last step, so a failure before it leaves the file as it was.
std::int16_t exportkespbsd(KespLibrary& library, const std::string& path, const BsdRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (!kespFileExists(path) || openKespDatabase(db, path) != 0)
      return 1;
    if (!storeKespNavigation(memory.navigation, kespBsdImage(record)))
      return 1;
    if (writeKespNavigation(db, memory.navigation) != 0 || saveKespDatabase(db) != 0)
      return 1;
    return 0;
  });
}

namespace {
// The checks and the read that importkespnavi and importkespbsd share: 1
// when the database is missing or unreadable, 2 without table 1000.
std::int16_t navLoad(KespDatabase& db, KespLibrary::Memory& memory, const std::string& path)
{
  if (!kespFileExists(path) || openKespDatabase(db, path) != 0)
    return 1;
  // Asked before reading, because transferKespTable does not report an absent table as an error.
  if (selectKespTable(db, KespNavigationTable) == 0)
    return 2;
  return readKespNavigation(db, memory.navigation) == 0 ? 0 : 1;
}
} // namespace

std::int16_t importkespnavi(KespLibrary& library, const std::string& path, BsdRecord& record)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (const std::int16_t status = navLoad(db, memory, path); status != 0)
      return status;
    // Starting from the caller's record lets the fields that the memory does not supply, such as
    // Modu and SailingFactor, come back with their own values.
    KespBsdImage image = kespBsdImage(record);
    fillKespNavigation(memory.navigation, image);
    // The service text lies beyond the bytes the table fills: it stays as
    // the caller holds it, not padded to its field.
    const std::string serviceText = record.ServiceText;
    kespBsdRecord(image, record);
    record.ServiceText = serviceText;
    return 0;
  });
}

std::int16_t importkespbsd(KespLibrary& library, const std::string& path, const std::string& outputFolder)
{
  return runKespOperation(library, [&](KespDatabase& db, KespLibrary::Memory& memory) -> std::int16_t {
    if (const std::int16_t status = navLoad(db, memory, path); status != 0)
      return status;
    // The folder is used whole or not at all: a folder cut to its field
    // would name another one.
    std::array<char, 128> folder;
    // An embedded null is refused along with a text over 128 characters, since the text is passed
    // on as a null-terminated string and would end early there.
    if (outputFolder.size() > folder.size() || outputFolder.find('\0') != std::string::npos)
      return 4;
    NumUtil::STRINGC2F(outputFolder.c_str(), outputFolder.size() + 1, folder);
    std::array<char, 150> file;
    const std::string name = "VODU", extension = "BSD";
    NumUtil::CONCAF(folder, name, extension, file);
    // After CONCAF a folder that is not blank has to end in a separator. One that fills its 128
    // characters without a separator is turned away here.
    const int folderLength = NumUtil::LENSTR(folder);
    if (folderLength > 0 && folder[folderLength - 1] != '/' && folder[folderLength - 1] != '\\')
      return 4; // no room left for the separator
    const std::string target(file.data(), static_cast<std::size_t>(NumUtil::LENSTR(file)));
    // The text is built in full before the replacement starts.
    if (!SafeFile::replaceContents(target, kespShipDataText(memory.navigation)))
      return 4;
    return 0;
  });
}
} // namespace ZqKesp32
