// Numeric control ids on widgets, for the few places that find a control by its id
// (the Help button 9, a numeric field's partner, dialogs that move controls by id).
#pragma once

class QWidget;

// Gives the widget an id; ids are unique among a parent's children by convention.
void SetControlId(QWidget* widget, int id);
// The widget's id; 0 when it has none.
int GetControlId(const QWidget* widget);
// The first descendant of the parent with that id; null when there is none (or no parent).
QWidget* FindControl(const QWidget* parent, int id);
