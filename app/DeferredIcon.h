// Icons made when first drawn or measured: a window that is never shown (the
// verification and batch runs) loads and paints none of them.
#pragma once

#include <QIcon>

#include <functional>

// Every copy of the icon shares the one made by `make`, which runs once. The icon is
// never null: `make` must not give a null icon.
QIcon DeferredIcon(std::function<QIcon()> make);
