/*
 * Packs program values into tagged automation variants, reads results back after checking the tag,
 * and parses class identifiers. Each scalar or string maker starts from initialised() and fills
 * the union field that belongs to the tag. Strings and arrays are allocated here and belong to the
 * variant; ArgList clears them unless release() has handed them on.
 */
#include "CppCOM_Variant.h"

#include "__mlException.h"

#include <cstdint>
#include <limits>

const char* const CppCOM::conversionFailed = "Conversion from/to Variant failed ";
const char* const CppCOM::invalidVariantType = "(invalid variant type)";

namespace {
[[noreturn]] void failConversion()
{
  throw ML::__mlException<ML::__mlError>() << CppCOM::conversionFailed << CppCOM::invalidVariantType;
}

VARIANT initialised(VARTYPE type)
{
  VARIANT value;
  VariantInit(&value);
  value.vt = type;
  return value;
}

// Builds a one-dimensional array with lower bound 0, so {5, 7} lands at indices 0 and 1. The
// variant owns the array and VariantClear frees it.
template <class T>
VARIANT arrayVariant(VARTYPE element, const std::vector<T>& values)
{
  VARIANT value = initialised(VT_ARRAY | element);
  value.parray = SafeArrayCreateVector(element, 0, static_cast<ULONG>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const LONG index = static_cast<LONG>(i);
    // SafeArrayPutElement reads an element of the array's own size. Where long has 64 bits its
    // address would not match VT_I4, so the value is narrowed first.
    if constexpr (std::is_same_v<T, long>) {
      const LONG element32 = static_cast<LONG>(values[i]);
      SafeArrayPutElement(value.parray, &index, &element32);
    } else {
      SafeArrayPutElement(value.parray, &index, &values[i]);
    }
  }
  return value;
}

// Matters where long has 64 bits: 2147483648 is refused here instead of turning negative in the
// cast to LONG.
void checkLongRange(long value)
{
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    failConversion();
}
} // namespace

VARIANT CppCOM::makeVariant(bool value)
{
  VARIANT v = initialised(VT_BOOL);
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

VARIANT CppCOM::makeVariant(int value)
{
  VARIANT v = initialised(VT_INT);
  v.intVal = value;
  return v;
}

VARIANT CppCOM::makeVariant(long value)
{
  checkLongRange(value);
  VARIANT v = initialised(VT_I4);
  v.lVal = value;
  return v;
}

// Passes an address through which the called method can write. The target must outlive the call,
// and VariantClear leaves it alone because of VT_BYREF.
VARIANT CppCOM::makeVariant(long* value)
{
  VARIANT v = initialised(VT_BYREF | VT_I4);
  v.plVal = value;
  return v;
}

VARIANT CppCOM::makeVariant(VARIANT* value)
{
  VARIANT v = initialised(VT_BYREF | VT_VARIANT);
  v.pvarVal = value;
  return v;
}

VARIANT CppCOM::makeVariant(double value)
{
  VARIANT v = initialised(VT_R8);
  v.dblVal = value;
  return v;
}

VARIANT CppCOM::makeVariant(const wchar_t* value)
{
  VARIANT v = initialised(VT_BSTR);
  v.bstrVal = SysAllocString(value != nullptr ? value : L"");
  return v;
}

VARIANT CppCOM::makeVariant(const std::wstring& value)
{
  return makeVariant(value.c_str());
}

VARIANT CppCOM::makeVariant(const std::vector<long>& values)
{
  // The values are checked before the array exists, so a refusal has nothing to free.
  for (long value : values)
    checkLongRange(value);
  return arrayVariant(VT_I4, values);
}

VARIANT CppCOM::makeVariant(const std::vector<double>& values)
{
  return arrayVariant(VT_R8, values);
}

CppCOM::ArgList::ArgList(ArgList&& other) noexcept : myValues(other.release())
{
}

CppCOM::ArgList& CppCOM::ArgList::operator=(ArgList&& other) noexcept
{
  // Without this test a self-assignment would clear the very values it is to keep.
  if (this != &other) {
    for (VARIANT& value : myValues)
      VariantClear(&value);
    myValues = other.release();
  }
  return *this;
}

CppCOM::ArgList::~ArgList()
{
  for (VARIANT& value : myValues)
    VariantClear(&value);
}

std::vector<VARIANT> CppCOM::ArgList::release()
{
  std::vector<VARIANT> values;
  // The swap leaves myValues empty, so the destructor cannot clear values that now belong to the
  // receiver.
  values.swap(myValues);
  return values;
}

LONG CppCOM::variantToLong(const VARIANT& value)
{
  if (value.vt != VT_I4)
    failConversion();
  return value.lVal;
}

double CppCOM::variantToDouble(const VARIANT& value)
{
  if (value.vt == VT_R8)
    return value.dblVal;
  if (value.vt == VT_UINT)
    return static_cast<double>(value.uintVal);
  failConversion();
}

IDispatch* CppCOM::variantToDispatch(const VARIANT& value)
{
  if (value.vt != VT_DISPATCH)
    failConversion();
  return value.pdispVal;
}

std::string CppCOM::variantToString(const VARIANT& value)
{
  if (value.vt != VT_BSTR)
    failConversion();
  return bstrToString(value.bstrVal);
}

// Encodes each code unit by its size, up to the first zero character: 0xE9 gives the two bytes C3
// A9, 0x20AC the three bytes E2 82 AC. Surrogates and codes above 0x10FFFF have no UTF-8 form, so
// each becomes a question mark.
std::string CppCOM::bstrToString(BSTR text)
{
  std::string converted;
  if (text == nullptr)
    return converted;
  converted.reserve(SysStringLen(text));
  for (const OLECHAR* c = text; *c != 0; ++c) {
    auto code = static_cast<std::uint32_t>(*c);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      code = '?';
    if (code < 0x80) {
      converted += static_cast<char>(code);
    } else if (code < 0x800) {
      converted += static_cast<char>(0xC0 | (code >> 6));
      converted += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      converted += static_cast<char>(0xE0 | (code >> 12));
      converted += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      converted += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      converted += static_cast<char>(0xF0 | (code >> 18));
      converted += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      converted += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      converted += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return converted;
}

namespace {
bool hexDigit(char c, unsigned& digit)
{
  if (c >= '0' && c <= '9')
    digit = static_cast<unsigned>(c - '0');
  else if (c >= 'a' && c <= 'f')
    digit = static_cast<unsigned>(c - 'a' + 10);
  else if (c >= 'A' && c <= 'F')
    digit = static_cast<unsigned>(c - 'A' + 10);
  else
    return false;
  return true;
}

// Reads digits from the left, so "1a" gives 1 * 16 + 10 = 26. The caller must have checked the
// length of the text, and more than 8 digits would overflow.
std::uint32_t hexField(const std::string& text, std::size_t at, std::size_t digits)
{
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    unsigned digit = 0;
    if (!hexDigit(text[i], digit))
      throw ML::__mlException<ML::__mlError>() << "Invalid class identifier " << text;
    value = value * 16 + digit;
  }
  return value;
}
} // namespace

CLSID CppCOM::guidFromString(const std::string& text)
{
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
    throw ML::__mlException<ML::__mlError>() << "Invalid class identifier " << text;
  CLSID id;
  id.Data1 = hexField(text, 0, 8);
  id.Data2 = static_cast<std::uint16_t>(hexField(text, 9, 4));
  id.Data3 = static_cast<std::uint16_t>(hexField(text, 14, 4));
  // Text positions of the last eight bytes, two digits each; the jump from 21 to 24 steps over the
  // hyphen at 23.
  const std::size_t bytes[8] = {19, 21, 24, 26, 28, 30, 32, 34};
  for (std::size_t i = 0; i < 8; ++i)
    id.Data4[i] = static_cast<std::uint8_t>(hexField(text, bytes[i], 2));
  return id;
}
