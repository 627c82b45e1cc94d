/*
 * Serves numbered texts from a catalogue that is read at the first request and then kept, and
 * reports a fixed version.
 */
#include "BsdKesp.h"

#include "TextCatalogue.h"

namespace {
const TextCatalogue& texts()
{
  static const TextCatalogue catalogue = TextCatalogue::read(
      TextCatalogue::besideLibrary(reinterpret_cast<const void*>(&BsdKesp::BsdKesp_LoadBsdString), "bsdkesp-texts.txt"));
  return catalogue;
}
} // namespace

std::int32_t BsdKesp::BsdKesp_LoadBsdString(std::int32_t number, char16_t* buffer, std::int32_t size)
{
  return texts().load(number, buffer, size);
}

float BsdKesp::GetBsdKespVersion()
{
  return 5.0f;
}
