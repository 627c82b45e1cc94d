#include "SM_Tech_DeckLoad.h"

SM_Tech_DeckLoad::SM_Tech_DeckLoad(double s1, double s2, SM_Tech::deckLoadType_e type, double load)
    : myStart(s1), myEnd(s2), myLoadType(type), myCargoLoad(load)
{
}

SM_Tech_DeckLoad SM_Tech_DeckLoad::mirrorByY(double) const { return *this; }
