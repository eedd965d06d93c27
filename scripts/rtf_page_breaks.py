#!/usr/bin/env python3
"""Where a word processor broke the pages of an RTF report, read back from its layout.

    rtf_page_breaks.py REPORT.rtf LAID_OUT.pdf

REPORT.rtf is a report as the RTF engine writes it; LAID_OUT.pdf is that report laid out by
a word processor. The words of each laid-out page (pdftotext) are matched, in their order,
to the paragraphs and table rows of the RTF, so that each page break is known as the item
that ends one page and the item that begins the next. Prints one line per fault:

  heading: a heading ends a page, or a heading and its one line end a page whose next page
    begins with another heading (the break belongs before the first);
  table: a table continues on the next page without its title row, which the RTF does not
    mark as repeated (\\trhdr);
  block: a line of a block stands at the top of a page apart from the block's line before it,
    which the RTF keeps with it (\\keepn): the PDF keeps a block's lines on one page;

and one line per note ("laid out:") where the RTF marks a continued table's title row as
repeated and the word processor did not repeat it. Exits 1 when any fault is found.
"""

import re
import subprocess
import sys

# How far ahead, in words, a laid-out word is looked for in the RTF.
LOOK_AHEAD = 600


def decode(text):
    """The text of an RTF run: escapes and \\uN? units read, line breaks and tabs as spaces."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 < len(text) and text[i + 1] in "\\{}":
            out.append(text[i + 1])
            i += 2
            continue
        word = re.match(r"\\([a-z]+)(-?\d+)? ?", text[i:])
        if word is None:
            i += 1
            continue
        name, number = word.group(1), word.group(2)
        if name == "u" and number is not None:
            unit = int(number) & 0xFFFF
            out.append(chr(unit) if not 0xD800 <= unit < 0xE000 else "")
            i += word.end()
            if i < len(text) and text[i] == "?":
                i += 1
            continue
        if name in ("line", "tab"):
            out.append(" ")
        i += word.end()
    return "".join(out)


def runs(group_text):
    """The (bold, text) runs of a paragraph's or a cell's character groups."""
    found = []
    i = 0
    while True:
        start = group_text.find("{\\f", i)
        if start < 0:
            return found
        space = group_text.find(" ", start)
        formatting = group_text[start:space]
        j = space + 1
        while j < len(group_text) and group_text[j] != "}":
            j += 2 if group_text[j] == "\\" else 1
        bold = re.search(r"\\b(?![a-z0-9])", formatting) is not None
        found.append((bold, decode(group_text[space + 1 : j])))
        i = j + 1


class Item:
    """A paragraph or a table row of the RTF."""

    def __init__(self, kind, text, heading=False, keep=False, page_start=False, table=-1,
                 title=False, marked_title=False, breaks=False):
        self.kind = kind  # "paragraph" or "row"
        self.text = text
        self.breaks = breaks  # a paragraph of more than one line
        self.heading = heading
        self.keep = keep
        self.page_start = page_start
        self.table = table
        self.title = title
        self.marked_title = marked_title


def rtf_items(path):
    with open(path, encoding="latin-1") as rtf:
        body = rtf.read()
    items = []
    table = -1
    last_was_row = False
    pattern = re.compile(r"\{\\pard\\plain([^\n]*)\n(.*?)\\par\}|\\trowd([^\n]*)\n(.*?)\\row\n",
                         re.S)
    for match in pattern.finditer(body):
        if match.group(1) is not None:
            found = runs(match.group(2))
            text = " ".join(t for _, t in found).strip()
            heading = bool(text) and all(bold for bold, t in found if t.strip())
            breaks = "\\line" in match.group(2)
            items.append(Item("paragraph", text, heading, "\\keepn" in match.group(1),
                              "\\pagebb" in match.group(1), breaks=breaks))
            last_was_row = False
        else:
            if not last_was_row:
                table += 1
            cells = match.group(4)
            found = runs(cells)
            text = " ".join(t for _, t in found).strip()
            marked = "\\trhdr" in match.group(3)
            title = marked or (bool(found) and all(bold for bold, t in found if t.strip()) and
                               not any(i.table == table for i in items))
            items.append(Item("row", text, table=table, title=title, marked_title=marked,
                              page_start="\\pagebb" in cells))
            last_was_row = True
    return items


def laid_out_pages(path):
    # In the physical layout a table's row stays one line, its cells in their order.
    text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True,
                          text=True).stdout
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [page.split() for page in pages]


def heading_ends_page(items, last, following):
    """Whether the item that ends a page is a heading, or a heading's one line that a heading
    not starting a page of its own follows at once (a line that introduces what the next
    heading heads)."""
    item = items[last]
    if item.kind == "paragraph" and item.heading and item.text:
        return True
    if following != last + 1 or not items[following].heading or items[following].page_start:
        return False
    return (item.kind == "paragraph" and not item.heading and bool(item.text) and
            not item.breaks and last > 0 and
            items[last - 1].kind == "paragraph" and items[last - 1].heading)


def block_line_apart(items, last, following):
    """Whether the item that begins a page is a line that the line ending the page before it,
    a line of the same block (no heading), keeps with it."""
    ending, begins = items[last], items[following]
    return (following == last + 1 and ending.kind == "paragraph" and begins.kind == "paragraph"
            and ending.keep and not ending.heading and bool(ending.text) and bool(begins.text)
            and not begins.heading and not begins.page_start)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    items = rtf_items(sys.argv[1])
    words = []  # (word, item index)
    for index, item in enumerate(items):
        for word in item.text.split():
            words.append((word, index))
    titles = {}
    for item in items:
        if item.kind == "row" and item.title:
            titles.setdefault(item.table, []).extend(item.text.split())

    # The item of the first and the last RTF word found on each laid-out page.
    bounds = []
    position = 0
    for page in laid_out_pages(sys.argv[2]):
        first = last = None
        shown = page
        # A title row repeated at the page's top stands for no word of the RTF.
        if position > 0 and items[words[position - 1][1]].kind == "row":
            title = titles.get(items[words[position - 1][1]].table, [])
            if title and page[:len(title)] == title:
                page = page[len(title):]
        for k, word in enumerate(page):
            following = page[k + 1] if k + 1 < len(page) else None
            for j in range(position, min(position + LOOK_AHEAD, len(words))):
                # Away from where the match stands, a word counts only with the word after it.
                if words[j][0] == word and (
                        j == position or following is None or
                        (j + 1 < len(words) and words[j + 1][0] == following)):
                    position = j + 1
                    last = words[j][1]
                    if first is None:
                        first = last
                    break
        bounds.append((first, last, shown))

    faults = 0
    for number in range(len(bounds) - 1):
        _, last, _ = bounds[number]
        following, _, next_page = bounds[number + 1]
        if last is None or following is None:
            continue
        ending = items[last]
        if heading_ends_page(items, last, following):
            faults += 1
            print(f"heading: page {number + 1} ends with \"{ending.text[:80]}\", and page "
                  f"{number + 2} begins with \"{items[following].text[:80]}\"")
        if block_line_apart(items, last, following):
            faults += 1
            print(f"block: page {number + 2} begins with \"{items[following].text[:80]}\", which "
                  f"\"{ending.text[:80]}\" at the foot of page {number + 1} keeps with it")
        begins = items[following]
        if (ending.kind == "row" and begins.kind == "row" and ending.table == begins.table and
                not begins.title and titles.get(ending.table)):
            title = titles[ending.table]
            if next_page[:len(title)] == title:
                continue
            if any(i.marked_title for i in items if i.table == ending.table):
                print(f"laid out: page {number + 2} continues the table \"{' '.join(title)}\" "
                      f"without its title row, which the RTF marks as repeated")
            else:
                faults += 1
                print(f"table: page {number + 2} continues the table \"{' '.join(title)}\" "
                      f"without its title row, which the RTF does not mark as repeated")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
