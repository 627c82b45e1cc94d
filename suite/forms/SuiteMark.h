#pragma once
// The suite's mark, a hull section in a ring, drawn at the size asked: the
// picture of the about form and the splash form's icon when the program has
// none of its own.

#include <QPixmap>

QPixmap SuiteMark(int size);
