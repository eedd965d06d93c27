// The guide printed on a PDF's pages. Qt lays the guide out once as one column as wide as a
// page's text, unpaginated; the pages are cut from that column between its lines and between
// its table rows, never right after a heading or a table's title row, and each page paints
// its own stretch of the column. Nothing is moved after the layout, so every line is printed,
// and on one page only; a table that runs on is closed by its border at the page's foot and
// opens the next page with its title row again.
#pragma once

class QPdfWriter;
class QTextDocument;

namespace GuidePages {

// Lays the guide out for the writer's pages (2 cm inside the writer's margins), with space
// above its headings and below its tables, and prints it, its pages numbered.
void Print(QTextDocument& guide, QPdfWriter& pdf);

}  // namespace GuidePages
