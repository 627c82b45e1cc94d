#include "KE2_ImportMessage.h"

#include "KE2_ImportError.h"

#include <cstring>

namespace
{
// The importer's text without its line prefix ("' Line 57 : ").
std::string withoutLinePrefix(const std::string& text)
{
  if (text.rfind("' Line ", 0) != 0)
    return text;
  const std::size_t colon = text.find(" : ");
  return colon == std::string::npos ? text : text.substr(colon + 3);
}

// "<kind> in <reader>::<operation>[ (<detail>)]", split; false for any other
// text (a failure of the section model while the section is built).
struct ReaderFailure
{
  std::string kind, block, operation, detail;
};

bool splitReaderFailure(const std::string& text, ReaderFailure& failure)
{
  const std::size_t in = text.find(" in __filter_");
  if (text.rfind("_e_", 0) != 0 && text.rfind("_a_", 0) != 0)
    return false;
  if (in == std::string::npos)
    return false;
  failure.kind = text.substr(0, in);
  const std::size_t readerStart = in + std::strlen(" in __filter_");
  const std::size_t scope = text.find("::", readerStart);
  if (scope == std::string::npos)
    return false;
  failure.block = text.substr(readerStart, scope - readerStart);
  const std::size_t detail = text.find(" (", scope);
  failure.operation = text.substr(scope + 2, detail == std::string::npos ? std::string::npos : detail - scope - 2);
  if (detail != std::string::npos && text.back() == ')')
    failure.detail = text.substr(detail + 2, text.size() - detail - 3);
  // The block as its header line names it.
  if (failure.block == "DECK_LOADS")
    failure.block = "DECK_LOAD";
  for (char& c : failure.block)
    if (c == '_')
      c = ' ';
  return true;
}

std::string withDetail(const std::string& sentence, const std::string& detail)
{
  return detail.empty() ? sentence : sentence + " (" + detail + ")";
}

std::string whatIsWrong(const std::string& text, std::uint32_t sectionId)
{
  if (text.rfind(KE2_ImportMessage::DamagedDatabase, 0) == 0)
    return text.substr(std::strlen(KE2_ImportMessage::DamagedDatabase));
  ReaderFailure f;
  if (!splitReaderFailure(text, f)) {
    if (text.rfind("_a_noMemory", 0) == 0)
      return "there is not enough memory to read the file";
    return "the section cannot be built from the file's data: " + text;
  }
  const std::string block = "the " + f.block + " block";
  if (f.kind == "_e_itemNotFound")
    return "the file holds no section item " + std::to_string(sectionId);
  if (f.kind == "_e_undefinedMaterial")
    return f.detail; // it says what is wrong and what to do, in words
  if (f.kind == "_e_fileRead")
    return "the file ends inside " + block;
  if (f.kind == "_e_invalidLineFormat" && f.operation == "parseHeader")
    return block + " is missing here, or its header line is not as expected";
  if (f.kind == "_e_invalidLineFormat")
    return withDetail("a line of " + block + " does not hold the values it should", f.detail);
  if (f.kind == "_e_invalidField")
    return withDetail("a value of " + block + " is not valid", f.detail);
  if (f.kind == "_a_noMemory")
    return "there is not enough memory to read " + block;
  return "the file could not be read at " + block;
}
} // namespace

std::string KE2_ImportMessage::describe(const TextException& failure, const std::string& fileName, std::uint32_t sectionId)
{
  std::string message = "Cannot load section ";
  message.append(std::to_string(sectionId)).append(" of '").append(fileName).append("'");
  const auto* importError = dynamic_cast<const KE2_ImportError*>(&failure);
  if (importError == nullptr) {
    // Before the first line: the file or the call is wrong.
    if (failure.text() == "Cannot open file in Filter_KE2::Load")
      return message.append(": the file cannot be opened");
    return message.append(": ").append(failure.text());
  }
  return message.append(", line ")
      .append(std::to_string(importError->line()))
      .append(": ")
      .append(whatIsWrong(withoutLinePrefix(failure.text()), sectionId));
}
