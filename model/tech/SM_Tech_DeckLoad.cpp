#include "SM_Tech_DeckLoad.h"

SM_Tech_DeckLoad::SM_Tech_DeckLoad(double s1, double s2, SM_Tech::deckLoadType_e type, double load)
    : myStart(s1), myEnd(s2), myLoadType(type), myCargoLoad(load)
{
}

SM_Tech_DeckLoad::SM_Tech_DeckLoad(const SM_Tech_DeckLoad& other)
    : SM_Tech_Object(other), myStart(other.myStart), myEnd(other.myEnd), myLoadType(other.myLoadType), myCargoLoad(other.myCargoLoad)
{
}

SM_Tech_DeckLoad& SM_Tech_DeckLoad::operator=(const SM_Tech_DeckLoad& other)
{
  if (this != &other) {
    SM_Tech_Object::operator=(other);
    myStart = other.myStart;
    myEnd = other.myEnd;
    myLoadType = other.myLoadType;
    myCargoLoad = other.myCargoLoad;
  }
  return *this;
}

SM_Tech_DeckLoad SM_Tech_DeckLoad::mirrorByY(double) const { return *this; }
