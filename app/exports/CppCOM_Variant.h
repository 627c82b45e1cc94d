#pragma once
// Automation values made from the program's values and read back, the
// argument lists of automation calls and class identifiers from their text.
// Every failure is the message logger's error exception.

#include "Com.h"

#include <string>
#include <vector>

namespace CppCOM {
// The text of a failed conversion of an automation value.
extern const char* const conversionFailed; // "Conversion from/to Variant failed "
extern const char* const invalidVariantType; // "(invalid variant type)"

VARIANT makeVariant(bool value);
VARIANT makeVariant(int value);
VARIANT makeVariant(long value); // VT_I4; fails beyond 32 bits
VARIANT makeVariant(long* value);
VARIANT makeVariant(VARIANT* value);
VARIANT makeVariant(double value);
VARIANT makeVariant(const wchar_t* value);
VARIANT makeVariant(const std::wstring& value);
VARIANT makeVariant(const std::vector<long>& values);
VARIANT makeVariant(const std::vector<double>& values);

// The arguments of one call, first parameter first. The list owns its
// values (strings, arrays) until a call consumes it; a list is moved into
// the call that passes it, so it cannot be passed twice.
class ArgList
{
public:
  ArgList() = default;
  ArgList(ArgList&& other) noexcept;
  ArgList& operator=(ArgList&& other) noexcept;
  ArgList(const ArgList&) = delete;
  ArgList& operator=(const ArgList&) = delete;
  ~ArgList();

  template <class T>
  ArgList& add(const T& value) &
  {
    push(makeVariant(value));
    return *this;
  }
  template <class T>
  ArgList&& add(const T& value) &&
  {
    push(makeVariant(value));
    return std::move(*this);
  }
  ArgList& add(const wchar_t* value) &
  {
    push(makeVariant(value));
    return *this;
  }
  ArgList&& add(const wchar_t* value) &&
  {
    push(makeVariant(value));
    return std::move(*this);
  }

  void push(const VARIANT& value) { myValues.push_back(value); }
  void pushFront(const VARIANT& value) { myValues.insert(myValues.begin(), value); }
  bool empty() const { return myValues.empty(); }
  std::size_t size() const { return myValues.size(); }
  const VARIANT& operator[](std::size_t index) const { return myValues[index]; }
  // Hands the values over; the list is empty afterwards.
  std::vector<VARIANT> release();

private:
  std::vector<VARIANT> myValues;
};

template <class T>
ArgList& appendArg(ArgList& list, const T& value)
{
  return list.add(value);
}

// A member name and its arguments, named and filled in one expression.
struct DispCall
{
  explicit DispCall(std::wstring member) : name(std::move(member)) {}
  template <class T>
  DispCall& appendArg(const T& value) &
  {
    args.add(value);
    return *this;
  }
  template <class T>
  DispCall&& appendArg(const T& value) &&
  {
    args.add(value);
    return std::move(*this);
  }
  std::wstring name;
  ArgList args;
};

LONG variantToLong(const VARIANT& value);
// Accepts VT_R8 and VT_UINT.
double variantToDouble(const VARIANT& value);
// The interface itself; the reference stays with the value.
IDispatch* variantToDispatch(const VARIANT& value);
std::string variantToString(const VARIANT& value);
// The text of the string in the program's code page (UTF-8); a null string
// gives an empty text.
std::string bstrToString(BSTR text);

// A class identifier written as 36 characters without braces.
CLSID guidFromString(const std::string& text);
} // namespace CppCOM
