// Placeholder until the window is written.
#include "FM_TScant.h"

FM_TScant::FM_TScant(QWidget* parent) : QWidget(parent) {}
FM_TScant::~FM_TScant() = default;
void FM_TScant::RefreshTrans() {}

#include "FM_Geo.h"

FM_Geo::FM_Geo(QWidget* parent) : QWidget(parent) {}
FM_Geo::~FM_Geo() = default;
void FM_Geo::RefreshGeo() {}
