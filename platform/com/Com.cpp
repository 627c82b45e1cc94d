/*
 * Implements automation strings, variants, safe arrays and object creation within the process.
 * Servers put a factory into one shared map keyed by class identifier; CLSIDFromProgID searches
 * that map by name, and CoCreateInstance takes the identifier to call the factory. Strings and
 * arrays are plain heap objects, so each must go back through its matching free function, or
 * through VariantClear when a variant owns it.
 */
#include "Com.h"

#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>

const IID IID_NULL{};
const IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The caller owns the copy and frees it with SysFreeString; null gives null.
BSTR SysAllocString(const OLECHAR* text)
{
  if (text == nullptr)
    return nullptr;
  const std::size_t length = std::wcslen(text);
  auto* copy = new OLECHAR[length + 1];
  std::wmemcpy(copy, text, length + 1);
  return copy;
}

void SysFreeString(BSTR text)
{
  delete[] text;
}

// Counts up to the first null character, as no length is stored with the string.
unsigned int SysStringLen(BSTR text)
{
  return text == nullptr ? 0 : static_cast<unsigned int>(std::wcslen(text));
}

void VariantInit(VARIANT* value)
{
  value->vt = VT_EMPTY;
  value->dblVal = 0.0;
}

HRESULT VariantClear(VARIANT* value)
{
  if (value == nullptr)
    return E_INVALIDARG;
  // A by-reference variant only points at someone else's value, so nothing is freed. The array
  // flag is tested first because it is combined with an element type, which the exact comparisons
  // below would not match.
  if ((value->vt & VT_BYREF) == 0) {
    if ((value->vt & VT_ARRAY) != 0)
      SafeArrayDestroy(value->parray);
    else if (value->vt == VT_BSTR)
      SysFreeString(value->bstrVal);
    else if ((value->vt == VT_DISPATCH || value->vt == VT_UNKNOWN) && value->punkVal != nullptr)
      value->vt == VT_DISPATCH ? value->pdispVal->Release() : value->punkVal->Release();
  }
  // Emptying the variant makes a second clear harmless: VT_EMPTY matches no branch that frees.
  VariantInit(value);
  return S_OK;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count)
{
  if (lowerBound != 0 || (type != VT_I4 && type != VT_R8))
    return nullptr;
  auto* array = new SAFEARRAY;
  array->vt = type;
  // Only the vector that matches vt is filled; SafeArrayPutElement relies on vt to pick the same
  // one.
  if (type == VT_I4)
    array->longs.assign(count, 0);
  else
    array->doubles.assign(count, 0.0);
  return array;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* element)
{
  if (array == nullptr || index == nullptr || element == nullptr)
    return E_INVALIDARG;
  const auto at = static_cast<std::size_t>(*index);
  // Valid indexes run from 0 to size - 1; with three elements, 3 and -1 both give DISP_E_BADINDEX.
  if (*index < 0 || at >= (array->vt == VT_I4 ? array->longs.size() : array->doubles.size()))
    return DISP_E_BADINDEX;
  if (array->vt == VT_I4)
    std::memcpy(&array->longs[at], element, sizeof(LONG));
  else
    std::memcpy(&array->doubles[at], element, sizeof(double));
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
  delete array;
  return S_OK;
}

LCID GetSystemDefaultLCID()
{
  return 0x0409;
}

std::string systemMessageText(HRESULT code)
{
  static const std::map<HRESULT, const char*> texts = {
      {S_FALSE, "Incorrect function.\r\n"},
      {E_POINTER, "Invalid pointer\r\n"},
      {E_FAIL, "Unspecified error\r\n"},
      {DISP_E_BADINDEX, "Invalid index.\r\n"},
      {RPC_S_SERVER_UNAVAILABLE_HR, "The RPC server is unavailable.\r\n"},
  };
  const auto found = texts.find(code);
  return found == texts.end() ? std::string() : found->second;
}

namespace {
struct ComClass
{
  std::wstring progId;
  ComClasses::Factory factory;
};

// Orders identifiers by their raw bytes, which works because GUID's fields leave no padding. The
// order has no meaning beyond keying the map.
struct GuidLess
{
  bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
};

// Built at first use, so a registration made during static initialisation finds the map ready.
std::map<CLSID, ComClass, GuidLess>& classes()
{
  static std::map<CLSID, ComClass, GuidLess> registered;
  return registered;
}

// Compares without regard to case. The length test comes first so that b is not read past its end.
bool sameProgId(const std::wstring& a, const OLECHAR* b)
{
  if (a.size() != std::wcslen(b))
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i]))
      return false;
  return true;
}
} // namespace

void ComClasses::add(const std::wstring& progId, const CLSID& clsid, Factory factory)
{
  // Keyed by class identifier alone: adding the same one again replaces both name and factory.
  classes()[clsid] = ComClass{progId, std::move(factory)};
}

void ComClasses::remove(const CLSID& clsid)
{
  classes().erase(clsid);
}

HRESULT CLSIDFromProgID(const OLECHAR* progId, CLSID* clsid)
{
  if (progId == nullptr || clsid == nullptr)
    return E_INVALIDARG;
  // If two classes share a name, the one whose identifier sorts first wins. On failure clsid is
  // left unwritten.
  for (const auto& [id, entry] : classes())
    if (sameProgId(entry.progId, progId)) {
      *clsid = id;
      return S_OK;
    }
  return CO_E_CLASSSTRING;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid, void** object)
{
  if (object == nullptr)
    return E_POINTER;
  *object = nullptr;
  if (outer != nullptr)
    return hresult(0x80040110); // CLASS_E_NOAGGREGATION
  const auto found = classes().find(clsid);
  // The context is a set of flags, so 20 (local 4 plus remote 16) still passes.
  if (found == classes().end() || (context & CLSCTX_LOCAL_SERVER) == 0)
    return REGDB_E_CLASSNOTREG;
  IUnknown* created = found->second.factory();
  if (created == nullptr)
    return E_OUTOFMEMORY;
  const HRESULT result = created->QueryInterface(iid, object);
  // Drops the factory's own reference. After a successful QueryInterface the caller holds the
  // remaining one; after a failed one no reference is kept here.
  created->Release();
  return result;
}

HRESULT CoCreateInstanceEx(const CLSID&, IUnknown*, std::uint32_t context, COSERVERINFO* server, ULONG count,
                           MULTI_QI* results)
{
  if (server == nullptr || count == 0 || results == nullptr)
    return E_INVALIDARG;
  if ((context & CLSCTX_REMOTE_SERVER) == 0)
    return REGDB_E_CLASSNOTREG;
  // No computer is reached from here: every request fails as when the
  // named computer does not answer.
  for (ULONG i = 0; i < count; ++i) {
    // Each entry gets its own failure and a null interface, so a caller that checks entries singly
    // sees the same result as the return value.
    results[i].pItf = nullptr;
    results[i].hr = RPC_S_SERVER_UNAVAILABLE_HR;
  }
  return RPC_S_SERVER_UNAVAILABLE_HR;
}

HRESULT CoDisconnectObject(IUnknown* object, std::uint32_t)
{
  return object == nullptr ? E_INVALIDARG : S_OK;
}
