#pragma once
// The one wrapper of an automation object through which the exports drive
// the pre-processor and the spreadsheet program: it creates a server object
// (by programmatic identifier locally, by class identifier on a named
// computer), looks members up by name, reads and writes properties, calls
// methods and hands out the objects that properties return. Every failed
// call is thrown as the message logger's error exception with the text of
// the automation error.

#include "CppCOM_Variant.h"

#include <string>

namespace CppCOM {
class DispObject
{
public:
  DispObject() = default;
  // Takes over one reference of an interface handed out by a server.
  explicit DispObject(IDispatch* dispatch);
  // A new object of the class in a local server.
  explicit DispObject(const wchar_t* progId);
  // A new object of the class on the named computer.
  DispObject(const CLSID& clsid, const wchar_t* computer);
  DispObject(const DispObject&) = delete;
  DispObject& operator=(const DispObject&) = delete;
  // Disconnects the created object, then lets go of both interfaces.
  virtual ~DispObject();

  DISPID dispId(const std::wstring& member) const;

  // The caller owns the returned value (VariantClear).
  VARIANT getProperty(DISPID member, ArgList args = {}) const;
  VARIANT getProperty(const std::wstring& member, ArgList args = {}) const;
  // A plain property takes the value and no arguments; an indexed one the
  // index as the value and the new value as its only argument.
  void putProperty(DISPID member, const VARIANT& value, ArgList args = {}) const;
  void putProperty(const std::wstring& member, const VARIANT& value, ArgList args = {}) const;
  VARIANT callMethod(DISPID member, ArgList args = {}) const;
  VARIANT callMethod(DispCall call) const;
  // A wrapper of the object that the property returns; the caller owns it.
  DispObject* getObject(DISPID member, ArgList args = {}) const;
  DispObject* getObject(const std::wstring& member, ArgList args = {}) const;

  static void checkResult(HRESULT result, const char* file, int line);
  static void checkInvokeResult(HRESULT result, const char* file, int line, const EXCEPINFO& exception,
                                unsigned int argumentError);

  // The description of a code that checkResult reports, empty when the
  // code is not in its table.
  static std::string resultDescription(HRESULT result);

private:
  IDispatch* dispatch() const;
  VARIANT invoke(DISPID member, WORD flags, ArgList args, bool named, bool wantResult) const;

  IUnknown* myCreated = nullptr;
  IDispatch* myDispatch = nullptr;
};

// A computer name as the server creation takes it, widened byte by byte.
inline std::wstring wide(const std::string& text)
{
  return std::wstring(text.begin(), text.end());
}
} // namespace CppCOM
