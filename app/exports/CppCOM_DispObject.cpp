/*
 * Drives an Automation server through IDispatch, with members addressed by name or id at run time.
 * The constructors obtain the interface from a local or remote server or take one over; the get,
 * put and call methods then meet in invoke, which reverses the arguments, makes the call and frees
 * them. checkResult and checkInvokeResult turn a result other than S_OK into an exception. An
 * object can hold two references, myDispatch for the calls and myCreated for the server's object,
 * and the destructor gives both back.
 */
#include "CppCOM_DispObject.h"

#include "__mlException.h"

#include <map>

namespace {
// Failures name the place in this file.
constexpr const char* thisFile = "CppCOM_DispObject.cpp";

[[noreturn]] void fail(const std::string& text)
{
  throw ML::__mlException<ML::__mlError>() << text;
}

const std::map<HRESULT, const char*>& resultTexts()
{
  static const std::map<HRESULT, const char*> texts = {
      {E_NOINTERFACE, "Either the object pointed to by ppv does not support the interface identified by riid, or the "
                      "QueryInterface operation on the class object returned E_NOINTERFACE. "},
      {E_NOTIMPL, "Method not implemented. "},
      {DISP_E_TYPEMISMATCH, "The argument could not be coerced to the specified type. "},
      {DISP_E_UNKNOWNNAME, "One or more of the names were not known. The returned array of DISPIDs contains "
                           "DISPID_UNKNOWN for each entry that corresponds to an unknown name. "},
      {DISP_E_BADVARTYPE, "The input parameter is not a valid type of variant. "},
      {DISP_E_OVERFLOW, "The data pointed to by the output parameter does not fit in the destination type. "},
      {DISP_E_UNKNOWNLCID, "The locale identifier (LCID) was not recognized. "},
      {hresult(0x80028018), "The function could not read from the file. "},
      {hresult(0x80028019), "The type library has an older format. "},
      {hresult(0x80028029), "The type library could not be opened. "},
      {hresult(0x8002802E), "The LCID could not be found in the OLE-supported DLLs. "},
      {hresult(0x80028CA2), "The function could not write to the file. "},
      {hresult(0x80029C4A), "The type library or DLL could not be loaded. "},
      {hresult(0x80040110), "This class cannot be created as part of an aggregate. "},
      {hresult(0x80040150), "Error reading the registration database. "},
      {hresult(0x80040151), "An error occurred writing the class identifier to the registry. "},
      {REGDB_E_CLASSNOTREG, "The class identifier for the ProgID cannot be found in the registry. "},
      {CO_E_CLASSSTRING, "The registered class identifier for the ProgID is invalid. "},
      {hresult(0x800401F5), "EXE not found (CLSCTX_LOCAL_SERVER only). "},
      {hresult(0x800401F8), "In-process DLL or handler DLL not found (depends on context). "},
      {hresult(0x800401F9), "EXE has error in image. "},
      {hresult(0x800401FE), "EXE was launched, but it did not register class object (may or may not have shut down). "},
      {hresult(0x80070005), "General access failure (returned from LoadLibrary or CreateProcess). "},
      {E_OUTOFMEMORY, "Out of memory. "},
      {E_INVALIDARG, "One or more of the arguments is invalid. "},
  };
  return texts;
}

struct InvokeText
{
  const char* text;
  // True when the message should also carry the argument index that Invoke reported.
  bool withArgument;
};

const std::map<HRESULT, InvokeText>& invokeTexts()
{
  static const std::map<HRESULT, InvokeText> texts = {
      {DISP_E_UNKNOWNINTERFACE, {"The interface identifier passed in riid is not IID_NULL. ", false}},
      {DISP_E_MEMBERNOTFOUND,
       {"The requested member does not exist, or the call to Invoke tried to set the value of a read-only property. ",
        false}},
      {DISP_E_PARAMNOTFOUND, {"One of the parameter DISPIDs does not correspond to a parameter on the method. ", true}},
      {DISP_E_TYPEMISMATCH, {"One or more of the arguments could not be coerced. ", true}},
      {DISP_E_NONAMEDARGS, {"This implementation of IDispatch does not support named arguments. ", true}},
      {DISP_E_BADVARTYPE, {"One of the arguments in rgvarg is not a valid variant type. ", true}},
      {DISP_E_EXCEPTION, {"An exception has been raised by Invoke: ", true}},
      {DISP_E_OVERFLOW, {"One of the arguments in rgvarg could not be coerced to the specified type. ", true}},
      {DISP_E_UNKNOWNLCID,
       {"The member being invoked interprets string arguments according to the LCID, and the LCID is not recognized. ",
        false}},
      {DISP_E_BADPARAMCOUNT,
       {"The number of elements provided to DISPPARAMS is different from the number of arguments accepted by the "
        "method or property. ",
        false}},
      {DISP_E_PARAMNOTOPTIONAL, {"A required parameter was omitted. ", false}},
  };
  return texts;
}
} // namespace

// Gives an empty text for a code the table lacks; checkResult takes that as the sign to use the
// system's message.
std::string CppCOM::DispObject::resultDescription(HRESULT result)
{
  const auto found = resultTexts().find(result);
  return found == resultTexts().end() ? std::string() : std::string(found->second);
}

void CppCOM::DispObject::checkResult(HRESULT result, const char* file, int line)
{
  // Success codes other than S_OK, such as S_FALSE, count as failures too.
  if (result == S_OK)
    return;
  std::string text = std::string("An error has been detected in ") + file + " #" + std::to_string(line) + "<P>";
  const std::string description = resultDescription(result);
  text += description.empty() ? systemMessageText(result) : description;
  fail(text);
}

// Looks in the Invoke table first, because a code such as DISP_E_TYPEMISMATCH has a text of its
// own there; codes not listed fall back to checkResult. DISP_E_PARAMNOTFOUND with index 1 gives
// its text followed by (argErr=1). The index counts in the reversed array that invoke passes, so 0
// means the last argument of the list. The place of the failure appears only in the fallback text.
void CppCOM::DispObject::checkInvokeResult(HRESULT result, const char* file, int line, const EXCEPINFO& exception,
                                           unsigned int argumentError)
{
  if (result == S_OK)
    return;
  const auto found = invokeTexts().find(result);
  if (found == invokeTexts().end()) {
    checkResult(result, file, line);
    return;
  }
  std::string text = found->second.text;
  if (result == DISP_E_EXCEPTION)
    text += bstrToString(exception.bstrDescription);
  if (found->second.withArgument)
    text += "(argErr=" + std::to_string(argumentError) + ")";
  fail(text);
}

// Takes over the caller's reference: nothing is added here, yet the destructor releases it. A null
// pointer is accepted and fails only at the first use, in dispatch().
CppCOM::DispObject::DispObject(IDispatch* dispatch) : myDispatch(dispatch)
{
}

CppCOM::DispObject::DispObject(const wchar_t* progId)
{
  CLSID clsid;
  checkResult(CLSIDFromProgID(progId, &clsid), thisFile, __LINE__);
  void* created = nullptr;
  checkResult(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &created), thisFile, __LINE__);
  myCreated = static_cast<IUnknown*>(created);
  void* dispatch = nullptr;
  const HRESULT asked = myCreated->QueryInterface(IID_IDispatch, &dispatch);
  // A constructor that throws gets no destructor call, so the reference just created is released
  // by hand before checkResult throws.
  if (asked != S_OK) {
    myCreated->Release();
    myCreated = nullptr;
  }
  checkResult(asked, thisFile, __LINE__);
  myDispatch = static_cast<IDispatch*>(dispatch);
}

CppCOM::DispObject::DispObject(const CLSID& clsid, const wchar_t* computer)
{
  if (computer == nullptr)
    fail("Invalid Server name specified");
  COSERVERINFO server;
  server.pwszName = computer;
  MULTI_QI request;
  request.pIID = &IID_IUnknown;
  // Two results need a check: one for the call as a whole, one for the single interface asked for.
  checkResult(CoCreateInstanceEx(clsid, nullptr, CLSCTX_REMOTE_SERVER, &server, 1, &request), thisFile, __LINE__);
  checkResult(request.hr, thisFile, __LINE__);
  myCreated = request.pItf;
  void* dispatch = nullptr;
  const HRESULT asked = myCreated->QueryInterface(IID_IDispatch, &dispatch);
  if (asked != S_OK) {
    myCreated->Release();
    myCreated = nullptr;
  }
  checkResult(asked, thisFile, __LINE__);
  myDispatch = static_cast<IDispatch*>(dispatch);
}

CppCOM::DispObject::~DispObject()
{
  if (myCreated != nullptr) {
    // Needs the object alive, so it comes before the Release.
    CoDisconnectObject(myCreated, 0);
    myCreated->Release();
  }
  if (myDispatch != nullptr)
    myDispatch->Release();
}

IDispatch* CppCOM::DispObject::dispatch() const
{
  if (myDispatch == nullptr)
    fail("Invalid IDispatch");
  return myDispatch;
}

// Asks the server for the id on each call; a caller that uses a member often can keep the id and
// use the overloads that take one.
DISPID CppCOM::DispObject::dispId(const std::wstring& member) const
{
  IDispatch* target = dispatch();
  // GetIDsOfNames takes the names through a non-const pointer, hence the copy.
  std::wstring name = member;
  OLECHAR* names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  checkResult(target->GetIDsOfNames(IID_NULL, names, 1, GetSystemDefaultLCID(), &id), thisFile, __LINE__);
  return id;
}

VARIANT CppCOM::DispObject::invoke(DISPID member, WORD flags, ArgList args, bool named, bool wantResult) const
{
  IDispatch* target = dispatch();
  // Automation takes the arguments last first.
  std::vector<VARIANT> values = args.release();
  // The arguments 1, 2, 3 go out as 3, 2, 1. The copied variants share their strings and objects
  // with the first vector, so only this one is cleared later; clearing both would free them twice.
  std::vector<VARIANT> reversed(values.rbegin(), values.rend());
  DISPPARAMS params;
  DISPID putId = DISPID_PROPERTYPUT;
  if (!reversed.empty()) {
    params.rgvarg = reversed.data();
    params.cArgs = static_cast<unsigned int>(reversed.size());
  }
  if (named) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception;
  unsigned int argumentError = 0;
  const HRESULT code = target->Invoke(member, IID_NULL, GetSystemDefaultLCID(), flags, &params,
                                      wantResult ? &result : nullptr, &exception, &argumentError);
  // Freed before the result is checked, since that check may throw.
  for (VARIANT& value : reversed)
    VariantClear(&value);
  // The error text is built from exception.bstrDescription, so the strings are freed only after
  // the check, on the failing path as on the good one. SysFreeString ignores null.
  try {
    checkInvokeResult(code, thisFile, __LINE__, exception, argumentError);
  } catch (...) {
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    throw;
  }
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  // The caller owns the result and has to clear it; it stays empty when none was wanted.
  return result;
}

VARIANT CppCOM::DispObject::getProperty(DISPID member, ArgList args) const
{
  return invoke(member, DISPATCH_PROPERTYGET, std::move(args), false, true);
}

VARIANT CppCOM::DispObject::getProperty(const std::wstring& member, ArgList args) const
{
  return getProperty(dispId(member), std::move(args));
}

void CppCOM::DispObject::putProperty(DISPID member, const VARIANT& value, ArgList args) const
{
  args.pushFront(value);
  invoke(member, DISPATCH_PROPERTYPUT, std::move(args), true, false);
}

void CppCOM::DispObject::putProperty(const std::wstring& member, const VARIANT& value, ArgList args) const
{
  // If the name lookup fails, no argument list has taken the value yet, so it is cleared here. The
  // caller must not clear it again after such a failure.
  VARIANT owned = value;
  DISPID id;
  try {
    id = dispId(member);
  } catch (...) {
    VariantClear(&owned);
    throw;
  }
  putProperty(id, owned, std::move(args));
}

VARIANT CppCOM::DispObject::callMethod(DISPID member, ArgList args) const
{
  return invoke(member, DISPATCH_METHOD, std::move(args), false, true);
}

VARIANT CppCOM::DispObject::callMethod(DispCall call) const
{
  return callMethod(dispId(call.name), std::move(call.args));
}

// Wraps an object-valued property in a new DispObject that the caller must delete.
CppCOM::DispObject* CppCOM::DispObject::getObject(DISPID member, ArgList args) const
{
  VARIANT value = getProperty(member, std::move(args));
  IDispatch* object = nullptr;
  // A value that holds no object makes the conversion throw; what it does hold is freed first.
  try {
    object = variantToDispatch(value);
  } catch (...) {
    VariantClear(&value);
    throw;
  }
  auto* wrapper = new DispObject(object); // takes the value's reference
  void* unknown = nullptr;
  // The wrapper also gets an IUnknown reference, so that its destructor treats the object like one
  // it created itself. If that fails, deleting the wrapper releases the dispatch reference, and
  // checkResult throws.
  const HRESULT asked = object->QueryInterface(IID_IUnknown, &unknown);
  if (asked != S_OK) {
    delete wrapper;
    checkResult(asked, thisFile, __LINE__);
  }
  wrapper->myCreated = static_cast<IUnknown*>(unknown);
  return wrapper;
}

CppCOM::DispObject* CppCOM::DispObject::getObject(const std::wstring& member, ArgList args) const
{
  return getObject(dispId(member), std::move(args));
}
