#pragma once
// Automation in place of Windows COM: the value type (VARIANT), automation
// strings (BSTR), one-dimensional safe arrays, the IUnknown and IDispatch
// interfaces and the creation of server objects by programmatic identifier
// or class identifier. The servers live in the process and register their
// classes with `ComClasses`; there is no remote activation, so a creation on
// a named computer fails as when the computer cannot be reached.
//
// Names, codes and calling conventions are those of Windows automation, so
// the code above this layer reads as automation code does everywhere.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using HRESULT = std::int32_t;
using LONG = long;
using ULONG = std::uint32_t;
using WORD = std::uint16_t;
using VARTYPE = std::uint16_t;
using DISPID = std::int32_t;
using LCID = std::uint32_t;
using VARIANT_BOOL = std::int16_t;
using OLECHAR = wchar_t;
using BSTR = OLECHAR*;

constexpr HRESULT hresult(std::uint32_t code) { return static_cast<HRESULT>(code); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hresult(0x80004001);
constexpr HRESULT E_NOINTERFACE = hresult(0x80004002);
constexpr HRESULT E_POINTER = hresult(0x80004003);
constexpr HRESULT E_FAIL = hresult(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = hresult(0x8007000E);
constexpr HRESULT E_INVALIDARG = hresult(0x80070057);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = hresult(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = hresult(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = hresult(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = hresult(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = hresult(0x80020006);
constexpr HRESULT DISP_E_NONAMEDARGS = hresult(0x80020007);
constexpr HRESULT DISP_E_BADVARTYPE = hresult(0x80020008);
constexpr HRESULT DISP_E_EXCEPTION = hresult(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = hresult(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = hresult(0x8002000B);
constexpr HRESULT DISP_E_UNKNOWNLCID = hresult(0x8002000C);
constexpr HRESULT DISP_E_BADPARAMCOUNT = hresult(0x8002000E);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = hresult(0x8002000F);
constexpr HRESULT REGDB_E_CLASSNOTREG = hresult(0x80040154);
constexpr HRESULT CO_E_CLASSSTRING = hresult(0x800401F3);
constexpr HRESULT RPC_S_SERVER_UNAVAILABLE_HR = hresult(0x800706BA);

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_I4 = 3,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_INT = 22,
  VT_UINT = 23,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;

constexpr std::uint32_t CLSCTX_LOCAL_SERVER = 4;
constexpr std::uint32_t CLSCTX_REMOTE_SERVER = 16;

struct GUID
{
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};
  friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;

extern const IID IID_NULL;
extern const IID IID_IUnknown;
extern const IID IID_IDispatch;

class IDispatch;
class IUnknown;
struct SAFEARRAY;

struct VARIANT
{
  VARTYPE vt = VT_EMPTY;
  union {
    LONG lVal;
    int intVal;
    unsigned int uintVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    BSTR bstrVal;
    IDispatch* pdispVal;
    IUnknown* punkVal;
    LONG* plVal;
    VARIANT* pvarVal;
    SAFEARRAY* parray;
  };
  VARIANT() : dblVal(0.0) {}
};
using VARIANTARG = VARIANT;

// A one-dimensional array of longs or doubles, lower bound 0.
struct SAFEARRAY
{
  VARTYPE vt = VT_EMPTY;
  std::vector<LONG> longs;
  std::vector<double> doubles;
};

struct DISPPARAMS
{
  VARIANTARG* rgvarg = nullptr; // the arguments, last first
  DISPID* rgdispidNamedArgs = nullptr;
  unsigned int cArgs = 0;
  unsigned int cNamedArgs = 0;
};

struct EXCEPINFO
{
  WORD wCode = 0;
  BSTR bstrSource = nullptr;
  BSTR bstrDescription = nullptr;
  HRESULT scode = S_OK;
};

struct COSERVERINFO
{
  const OLECHAR* pwszName = nullptr;
};

struct MULTI_QI
{
  const IID* pIID = nullptr;
  IUnknown* pItf = nullptr;
  HRESULT hr = S_OK;
};

class IUnknown
{
public:
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  virtual ~IUnknown() = default;
};

class IDispatch : public IUnknown
{
public:
  virtual HRESULT GetIDsOfNames(const IID& iid, OLECHAR** names, unsigned int count, LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, unsigned int* argumentError) = 0;
};

// ---- strings ----
BSTR SysAllocString(const OLECHAR* text);
void SysFreeString(BSTR text);
unsigned int SysStringLen(BSTR text);

// ---- values ----
void VariantInit(VARIANT* value);
// Frees what the value owns (string, array, interface reference) and empties it.
HRESULT VariantClear(VARIANT* value);

// ---- safe arrays ----
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* element);
HRESULT SafeArrayDestroy(SAFEARRAY* array);

// ---- servers ----
LCID GetSystemDefaultLCID();
HRESULT CLSIDFromProgID(const OLECHAR* progId, CLSID* clsid);
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, std::uint32_t context, const IID& iid, void** object);
HRESULT CoCreateInstanceEx(const CLSID& clsid, IUnknown* outer, std::uint32_t context, COSERVERINFO* server,
                           ULONG count, MULTI_QI* results);
HRESULT CoDisconnectObject(IUnknown* object, std::uint32_t reserved);

// The system's message text for a result code, as FormatMessage gives it
// (ending with a line break), or an empty text for a code it does not know.
std::string systemMessageText(HRESULT code);

// The classes that local servers offer. A server registers its class once;
// creation by programmatic identifier or class identifier makes a new
// object through the factory.
namespace ComClasses {
// A new object with one reference, or null when it cannot be made.
using Factory = std::function<IUnknown*()>;
// Replaces any class registered under the same identifiers.
void add(const std::wstring& progId, const CLSID& clsid, Factory factory);
void remove(const CLSID& clsid);
} // namespace ComClasses
