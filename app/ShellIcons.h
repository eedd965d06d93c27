// The pictures of the main window: one per kind of analysis (tree items, the
// Calculators toolbar and menu), and the project root.
#pragma once

#include <QIcon>

// The same icon object for every call with a kind: it is painted once.
QIcon CalcTypeIcon(int typeId);
QIcon ProjectRootIcon();
