/*
 * Answers late-bound automation calls for a derived class that supplies a list of member names and
 * a function carrying out a member by index. GetIDsOfNames turns a name into its place in that
 * list plus one, and Invoke takes the one off again, so the list must keep its order between the
 * two. Invoke wraps the raw parameters in a Call, from which the member reads its arguments and
 * through which it sets its result. A member fails by throwing Fault, which Invoke turns into a
 * result code.
 */
#include "DispServer.h"

#include <cmath>
#include <cwctype>
#include <limits>

// Keeps pointers into the caller's argument array rather than copies, so a Call must not outlive
// the DISPPARAMS it was built from.
DispServer::Call::Call(WORD flags, const DISPPARAMS& params, VARIANT* result) : myFlags(flags), myResult(result)
{
  unsigned int positional = params.cArgs;
  unsigned int first = 0;
  // A property write carries its new value in slot 0 under the name DISPID_PROPERTYPUT; it is set
  // apart here so that count() and expect() see only the index arguments.
  if ((flags & DISPATCH_PROPERTYPUT) != 0 && params.cNamedArgs == 1 && params.rgdispidNamedArgs != nullptr &&
      params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT && params.cArgs > 0) {
    myNewValue = &params.rgvarg[0];
    first = 1;
  }
  // Walks the array backwards to restore parameter order: with three arguments and no new value it
  // takes slots 2, 1, 0; with a new value it stops at slot 1.
  for (unsigned int i = positional; i > first; --i)
    myArgs.push_back(&params.rgvarg[i - 1]);
  if (myResult != nullptr)
    VariantInit(myResult);
}

unsigned int DispServer::Call::invokeIndex(std::size_t index) const
{
  // With three plain arguments, index 0 gives 3 - 1 - 0 = 2. The new value of a property write
  // occupies slot 0, which moves the others up by one.
  const unsigned int fromLast = static_cast<unsigned int>(myArgs.size() - 1 - index);
  return myNewValue != nullptr ? fromLast + 1 : fromLast;
}

void DispServer::Call::expect(std::size_t count) const
{
  if (myArgs.size() != count)
    throw Fault{DISP_E_BADPARAMCOUNT, L"", 0};
}

namespace {
const VARIANT& dereferenced(const VARIANT& value)
{
  // Follows one level of reference only. A null reference comes back as it is, and its type then
  // matches none that the readers accept.
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal != nullptr)
    return *value.pvarVal;
  return value;
}
} // namespace

double DispServer::Call::asDouble(std::size_t index) const
{
  const VARIANT& value = dereferenced(arg(index));
  switch (value.vt) {
  case VT_R8:
    return value.dblVal;
  case VT_I4:
    return static_cast<double>(value.lVal);
  case VT_INT:
    return value.intVal;
  case VT_UINT:
    return value.uintVal;
  case VT_BOOL:
    // Automation's True is -1, so a Boolean read as a number keeps that value.
    return value.boolVal != 0 ? -1.0 : 0.0;
  case VT_BYREF | VT_I4:
    return value.plVal != nullptr ? static_cast<double>(*value.plVal) : 0.0;
  default:
    throw Fault{DISP_E_TYPEMISMATCH, L"", invokeIndex(index)};
  }
}

long DispServer::Call::asLong(std::size_t index) const
{
  const double value = asDouble(index);
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too and never reaches lround.
  if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
    throw Fault{DISP_E_OVERFLOW, L"", invokeIndex(index)};
  return std::lround(value);
}

bool DispServer::Call::asBool(std::size_t index) const
{
  return asDouble(index) != 0.0;
}

std::wstring DispServer::Call::asString(std::size_t index) const
{
  const VARIANT& value = dereferenced(arg(index));
  if (value.vt != VT_BSTR)
    throw Fault{DISP_E_TYPEMISMATCH, L"", invokeIndex(index)};
  // A null BSTR stands for an empty string in automation, so it is no error.
  return value.bstrVal != nullptr ? std::wstring(value.bstrVal) : std::wstring();
}

std::vector<LONG> DispServer::Call::asLongArray(std::size_t index) const
{
  const VARIANT& value = dereferenced(arg(index));
  if (value.vt != (VT_ARRAY | VT_I4) || value.parray == nullptr)
    throw Fault{DISP_E_TYPEMISMATCH, L"", invokeIndex(index)};
  return value.parray->longs;
}

std::vector<double> DispServer::Call::asDoubleArray(std::size_t index) const
{
  const VARIANT& value = dereferenced(arg(index));
  if (value.vt != (VT_ARRAY | VT_R8) || value.parray == nullptr)
    throw Fault{DISP_E_TYPEMISMATCH, L"", invokeIndex(index)};
  return value.parray->doubles;
}

const VARIANT& DispServer::Call::newValue() const
{
  if (myNewValue == nullptr)
    throw Fault{DISP_E_PARAMNOTOPTIONAL, L"", 0};
  return dereferenced(*myNewValue);
}

void DispServer::Call::returnLong(LONG value)
{
  if (myResult == nullptr)
    return;
  myResult->vt = VT_I4;
  myResult->lVal = value;
}

void DispServer::Call::returnDouble(double value)
{
  if (myResult == nullptr)
    return;
  myResult->vt = VT_R8;
  myResult->dblVal = value;
}

void DispServer::Call::returnString(const std::wstring& value)
{
  if (myResult == nullptr)
    return;
  myResult->vt = VT_BSTR;
  myResult->bstrVal = SysAllocString(value.c_str());
}

void DispServer::Call::returnObject(IDispatch* object)
{
  if (myResult == nullptr) {
    // The caller wants no result, so nobody else would take over the reference handed in; it has
    // to be released here or the object would leak.
    object->Release();
    return;
  }
  myResult->vt = VT_DISPATCH;
  myResult->pdispVal = object;
}

void DispServer::Call::returnEmpty()
{
  if (myResult != nullptr)
    VariantInit(myResult);
}

void DispServer::raise(const std::wstring& description)
{
  throw Fault{DISP_E_EXCEPTION, description, 0};
}

HRESULT DispServer::QueryInterface(const IID& iid, void** object)
{
  if (object == nullptr)
    return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG DispServer::AddRef()
{
  return ++myReferences;
}

ULONG DispServer::Release()
{
  // The count is kept in a local because myReferences is gone once the object has deleted itself.
  const ULONG left = --myReferences;
  if (left == 0)
    delete this;
  return left;
}

namespace {
bool sameName(const std::wstring& a, const OLECHAR* b)
{
  std::size_t i = 0;
  // The test for the terminator comes first, so a shorter `b` is never read past its end; the last
  // line refuses a `b` that merely begins with `a`.
  for (; i < a.size(); ++i)
    if (b[i] == 0 || std::towlower(a[i]) != std::towlower(b[i]))
      return false;
  return b[i] == 0;
}
} // namespace

HRESULT DispServer::GetIDsOfNames(const IID& iid, OLECHAR** names, unsigned int count, LCID, DISPID* ids)
{
  if (!(iid == IID_NULL))
    return DISP_E_UNKNOWNINTERFACE;
  if (names == nullptr || ids == nullptr)
    return E_POINTER;
  HRESULT result = S_OK;
  const std::vector<std::wstring>& members = memberNames();
  for (unsigned int n = 0; n < count; ++n) {
    // Each name gets an answer even after one has failed, so the caller can tell which are
    // unknown. If two members share a name, the later one wins, as the search does not stop at a
    // match.
    ids[n] = DISPID_UNKNOWN;
    for (std::size_t m = 0; m < members.size(); ++m)
      if (names[n] != nullptr && sameName(members[m], names[n]))
        ids[n] = static_cast<DISPID>(m + 1);
    if (ids[n] == DISPID_UNKNOWN)
      result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

HRESULT DispServer::Invoke(DISPID member, const IID& iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, unsigned int* argumentError)
{
  if (!(iid == IID_NULL))
    return DISP_E_UNKNOWNINTERFACE;
  if (params == nullptr)
    return E_POINTER;
  // Checked before the subtraction below; DISPID_UNKNOWN (-1) and DISPID_VALUE (0) are both turned
  // away here.
  if (member < 1 || static_cast<std::size_t>(member) > memberNames().size())
    return DISP_E_MEMBERNOTFOUND;
  if (params->cNamedArgs > 0 && (flags & DISPATCH_PROPERTYPUT) == 0)
    return DISP_E_NONAMEDARGS;
  AddRef(); // the object outlives its own call even when the call lets it go
  HRESULT code = S_OK;
  try {
    Call call(flags, *params, result);
    this->call(static_cast<std::size_t>(member - 1), call);
  } catch (const Fault& fault) {
    code = fault.code;
    if (argumentError != nullptr)
      *argumentError = fault.argumentError;
    // The other codes speak for themselves and leave the exception record untouched.
    if (code == DISP_E_EXCEPTION && exception != nullptr) {
      exception->scode = code;
      exception->bstrDescription = SysAllocString(fault.description.c_str());
    }
    // Drops what the member may have returned before it failed, so that no string or object is
    // left in the result of a failed call.
    if (result != nullptr)
      VariantClear(result);
  }
  // This may delete the object, so nothing after it may use a member; `code` is a local.
  Release();
  return code;
}
