#pragma once
// Reader of a section item's VERSION block: the data version, kept and not
// compared with anything.

#include <cstdint>
#include <vector>

class Filter_KE2;

class __filter_VERSION
{
public:
  static constexpr const char* ClassName = "__filter_VERSION";
  using LineHandler = void (__filter_VERSION::*)(const char* line);

  explicit __filter_VERSION(Filter_KE2* owner);
  __filter_VERSION(const __filter_VERSION&) = delete;
  __filter_VERSION& operator=(const __filter_VERSION&) = delete;
  virtual ~__filter_VERSION() = default;

  virtual void Load();
  virtual void Save();

  void parseHeader();
  void parseBody();
  void parseVersionNumber(const char* line);

  double version() const { return myVersion; }

  std::vector<LineHandler> lineHandlers;
  std::uint32_t firstDataLine = 0;

private:
  Filter_KE2* myOwner;
  double myVersion = 0.0;
};
