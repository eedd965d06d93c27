// The guide laid out on the pages of the device it is printed on, with what would break
// badly moved to the next page: a table's title row that its first row would leave alone
// at a page's foot, a table row that would break across pages, a heading that would end a
// page. Tables stand apart from the text after them.
#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace GuidePages {

// Lays the guide out for the device's pages (2 cm margins inside its own) and moves breaks
// as above; the guide then prints page for page as laid out.
void LayOut(QTextDocument& guide, QPagedPaintDevice& device);

}  // namespace GuidePages
