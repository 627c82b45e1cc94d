#pragma once
// Message objects of one severity each. A thrower builds one with <<, throws
// it by value and the catcher reads its text or posts it with log():
//   throw ML::__mlException<ML::__mlError>() << "Invalid fragment";
//   (ML::__mlException<ML::__mlInfo>() << "Calculation done in " << s << " seconds.").log();

#include <string>

#include "ML_Tracklog.h"
#include "StdStringBuffer.h"

namespace ML
{
// Severity tags: each names the logger operation that posts its messages.
struct __mlHint
{
  static constexpr int (ML_Tracklog::*append)(const char*, bool) = &ML_Tracklog::AppendHint;
};
struct __mlInfo
{
  static constexpr int (ML_Tracklog::*append)(const char*, bool) = &ML_Tracklog::AppendInfo;
};
struct __mlWarning
{
  static constexpr int (ML_Tracklog::*append)(const char*, bool) = &ML_Tracklog::AppendWarning;
};
struct __mlError
{
  static constexpr int (ML_Tracklog::*append)(const char*, bool) = &ML_Tracklog::AppendError;
};
struct __mlFatal
{
  static constexpr int (ML_Tracklog::*append)(const char*, bool) = &ML_Tracklog::AppendFatal;
};

template <class Tag>
class __mlException
{
public:
  __mlException() = default;
  explicit __mlException(const StdStringBuffer& buffer) : myBuffer(buffer) {}
  virtual ~__mlException() = default;

  // Posts the carried text to the logger with the severity of the tag.
  virtual void log() const { (ML_Tracklog::GetInstance()->*Tag::append)(myBuffer.text.c_str(), false); }
  // The same operation under the name the report and viewer code uses.
  void report() const { log(); }

  __mlException& operator<<(const char* piece) { return append(piece); }
  __mlException& operator<<(const std::string& piece) { return append(piece); }
  __mlException& operator<<(int value) { return append(value); }
  __mlException& operator<<(unsigned long value) { return append(value); }
  __mlException& operator<<(double value) { return append(value); }

  const std::string& text() const { return myBuffer.text; }

private:
  template <class T>
  __mlException& append(const T& piece)
  {
    myBuffer << piece;
    return *this;
  }

  StdStringBuffer myBuffer;
};
} // namespace ML
