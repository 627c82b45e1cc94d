#pragma once
// Reader of the COMPLINES block: how many lines describe one compartment in
// the COMPARTMENTS block that follows.

#include <cstdint>

class Filter_KE2;

class __filter_COMPLINES
{
public:
  static constexpr const char* ClassName = "__filter_COMPLINES";

  explicit __filter_COMPLINES(Filter_KE2* owner) : myOwner(owner) {}
  __filter_COMPLINES(const __filter_COMPLINES&) = delete;
  __filter_COMPLINES& operator=(const __filter_COMPLINES&) = delete;
  virtual ~__filter_COMPLINES() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseCompLines(const char* line);

  // 0 until a line is read; the last line read counts.
  std::uint32_t linesPerCompartment() const { return myLines; }

private:
  Filter_KE2* myOwner;
  std::uint32_t myLines = 0;
};
