/*
 * Reads the text catalogue once, on the first request, into a function-local static, and answers
 * later requests from that same copy.
 */
#include "GrKesp.h"
#include "TextCatalogue.h"

namespace {
const TextCatalogue& catalogue()
{
  static const TextCatalogue texts = TextCatalogue::read(
      TextCatalogue::besideLibrary(reinterpret_cast<const void*>(&GrKesp::ZqGrKes32_LoadKespinString), "text-catalogue.txt"));
  return texts;
}
} // namespace

std::int32_t GrKesp::ZqGrKes32_LoadKespinString(std::int32_t number, char16_t* buffer, std::int32_t capacity)
{
  return catalogue().load(number, buffer, capacity);
}
