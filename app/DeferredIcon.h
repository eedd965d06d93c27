// Icons made when first drawn or measured: a window that is never shown (the
// verification and batch runs) loads and paints none of them.
#pragma once

#include <QIcon>

#include <functional>
#include <vector>

// Every copy of the icon shares the one made by `make`, which runs once. The icon is
// never null: `make` must not give a null icon.
QIcon DeferredIcon(std::function<QIcon()> make);

// An icon drawn from one picture per size in `sizes` (ascending, Normal mode, Off state),
// each made by `make(size)` when first needed: a pixmap comes from the smallest picture at
// least as large as asked, else from the largest, as Qt's icons of several pictures choose.
// Only the pictures drawn are ever read.
QIcon DeferredSizedIcon(std::vector<int> sizes, std::function<QIcon(int size)> make);
