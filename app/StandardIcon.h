// The style's standard pictures on the main window's menus and tool bars.
#pragma once

#include <QIcon>
#include <QStyle>

// The style's own icon, made when first drawn. Where no desktop icon theme is set, the
// style would draw it from Qt's built-in pictures after searching the fallback theme, and
// read every size of them to draw one: it is drawn from those pictures without the
// search, and of the pictures in files only the size drawn is read.
QIcon StandardIcon(QStyle::StandardPixmap picture);
