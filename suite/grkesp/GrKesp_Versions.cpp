/*
 * Reports fixed version numbers and recognises comment text by its leading asterisk.
 */
#include "GrKesp.h"

float GrKesp::GetGrKespDataVersion()
{
  return 2.002f;
}

float GrKesp::GetGrKespBhaVersion()
{
  return 0.443f;
}

float GrKesp::GetGrKespResultVersion()
{
  return 0.159f;
}

float GrKesp::GetGrKespBhaResultVersion()
{
  return 0.006f;
}

bool GrKesp::IsComment(const char* text)
{
  // Null and empty text give false.
  return text && text[0] == '*';
}
