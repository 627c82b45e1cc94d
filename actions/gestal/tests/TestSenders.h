#pragma once
// Stand-ins for the windows that send actions: their class names are the
// authorities of the actions they start.

#include <QObject>

class WSP_MainWindow : public QObject
{
public:
  using QObject::QObject;
};

class WSP_Toolbar : public QObject
{
public:
  using QObject::QObject;
};
