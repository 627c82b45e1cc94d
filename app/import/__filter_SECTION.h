#pragma once
// Reader that finds the wanted item of the database: the first item whose
// number is the requested section id and whose kind is a section. Its item
// number becomes the id of the imported section.

#include <cstdint>
#include <string>
#include <vector>

class Filter_KE2;

class __filter_SECTION
{
public:
  static constexpr const char* ClassName = "__filter_SECTION";
  using LineHandler = void (__filter_SECTION::*)(const char* line);

  explicit __filter_SECTION(Filter_KE2* owner);
  __filter_SECTION(const __filter_SECTION&) = delete;
  __filter_SECTION& operator=(const __filter_SECTION&) = delete;
  virtual ~__filter_SECTION() = default;

  virtual void Load(std::uint32_t sectionId);
  virtual void Save();

  // Passes over lines up to the first item header.
  void parseHeader();
  // The item search.
  void parseBody(std::uint32_t sectionId);
  // One item's number and kind lines.
  void parseBody();
  void parseSectionNumber(const char* line);
  void parseSectionType(const char* line);

  std::uint32_t itemNumber() const { return myItemNumber; }
  // The kind word the kind line names, as the suite writes it.
  const std::string& itemKind() const { return myItemKind; }

  std::vector<LineHandler> lineHandlers;
  std::uint32_t firstDataLine = 0;

private:
  Filter_KE2* myOwner;
  std::uint32_t myItemNumber = 0;
  std::string myItemKind;
};
