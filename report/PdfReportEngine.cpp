#include "report/PdfReportEngine.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "core/AtomicFile.h"
#include "report/PdfPainter.h"

namespace Report {

namespace {

// Lines kept together that must break across pages still leave at least this many rows of
// a table under its heading on its first page, and this many on its last page, so that
// no short tail of a table stands alone.
constexpr int kFirstRowsKept = 2;
constexpr int kLastRowsKept = 5;

// A heading keeps at least this many lines under it on its page, and all of them when
// they are no more than kShortBlockLines.
constexpr int kLinesAfterHeading = 2;
constexpr int kShortBlockLines = 6;

// A block that breaks across pages leaves at least this many of its lines on the page it
// ends on.
constexpr int kLinesAtPageTop = 3;

// The number of entries of the pages equal to the page.
int CountOn(const std::vector<int>& pages, int page) {
  return static_cast<int>(std::count(pages.begin(), pages.end(), page));
}

// The lines that a text shows: one for each piece between line feeds that is not blank.
int TextLines(const std::string& text) {
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (text.find_first_not_of(" \t", start) < end) {
      ++lines;
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace

EPdfReportEngine::EPdfReportEngine() : m_painter(std::make_unique<PdfPainter>()) {}

EPdfReportEngine::~EPdfReportEngine() {
  if (m_painter->painter.isActive()) {
    m_painter->painter.end();
  }
}

int EPdfReportEngine::GetPageCount() const {
  return m_painter->pages;
}

void EPdfReportEngine::BeginDoc() {
  if (m_painter->painter.isActive()) {
    m_painter->painter.end();
  }
  m_painter->pages = 0;
  m_keepDepth = 0;
  m_kept.clear();
  m_gathering = false;
  m_block = Block();
  m_pending.clear();
  m_paragraphOpen = false;
  if (!StartDocument()) {
    return;
  }
  if (QGuiApplication::instance() == nullptr) {
    Fail("painting a PDF needs the application object.");
    return;
  }
  if (!m_painter->Begin(Page())) {
    Fail("the PDF document could not be started.");
  }
}

bool EPdfReportEngine::EndDoc() {
  if (m_status != EngineStatus::kStarted) {
    return false;
  }
  if (m_keepDepth > 0) {
    m_keepDepth = 1;
    EndKeepTogether();
  }
  CloseBlocks(false);
  if (!m_painter->End()) {
    Fail("the PDF document could not be finished.");
    return false;
  }
  const QByteArray& bytes = m_painter->bytes;
  std::string error;
  const bool written = AtomicFile::WriteFile(
      FileName(),
      [&bytes](std::FILE* out) {
        return std::fwrite(bytes.constData(), 1, bytes.size(), out) ==
               static_cast<std::size_t>(bytes.size());
      },
      error);
  if (!written) {
    Fail(error);
    return false;
  }
  m_status = EngineStatus::kFinished;
  return true;
}

void EPdfReportEngine::NewPage() {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  // The new page stays; a heading that would stand before it follows it.
  Steps heading = CloseBlocks(m_keepDepth == 0);
  Step([this] {
    m_painter->FinishFlow();
    m_painter->StartPage();
  });
  if (!heading.empty()) {
    m_gathering = true;
    m_block.steps = std::move(heading);
  }
}

void EPdfReportEngine::BeginPara() {
  if (m_status == EngineStatus::kStarted) {
    StartParagraph(false);
  }
}

void EPdfReportEngine::EndPara() {
  if (m_status == EngineStatus::kStarted) {
    Step([this] { m_painter->FinishParagraph(); });
    EndParagraph();
  }
}

void EPdfReportEngine::BeginTab() {
  if (m_status == EngineStatus::kStarted) {
    StartParagraph(true);
  }
}

void EPdfReportEngine::StartParagraph(bool tabLine) {
  ReleaseHeldHeadings();
  EndParagraph();
  m_paragraphIsHeading = State().formatting.heading;
  m_paragraphLines = 0;
  m_paragraphOpen = true;
  if (m_paragraphIsHeading && m_keepDepth == 0) {
    HeadingStarts();
  }
  Step([this, tabLine, state = State()] { m_painter->StartParagraph(state, tabLine); });
}

void EPdfReportEngine::EndParagraph() {
  if (m_paragraphOpen) {
    m_paragraphOpen = false;
    if (!m_paragraphIsHeading) {
      AddLines(m_paragraphLines);
    }
  }
}

void EPdfReportEngine::EndTab() {
  EndPara();
}

void EPdfReportEngine::TextOut(const std::string& text) {
  if (m_status == EngineStatus::kStarted) {
    if (!m_paragraphOpen) {
      StartParagraph(false);
    }
    m_paragraphLines += TextLines(text);
    Step([this, text, state = State()] {
      if (m_painter->inTable) {
        m_painter->FinishTable();
      }
      m_painter->AddText(text, state);
    });
  }
}

void EPdfReportEngine::BeginTable(double x, double y, int columns) {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  ReleaseHeldHeadings();
  EndParagraph();
  Step([this, x, y, columns, state = State()] { m_painter->OpenTable(x, y, columns, state); });
}

void EPdfReportEngine::SetColumnTitle(int column, const std::string& title) {
  Step([this, column, title] { m_painter->SetColumnTitle(column, title); });
}

void EPdfReportEngine::SetColumnAlignment(int column, int alignment) {
  Step([this, column, alignment] { m_painter->SetColumnAlignment(column, alignment); });
}

void EPdfReportEngine::NewRow() {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  Step([this] { m_painter->StartRow(); });
  AddLines(1);
}

void EPdfReportEngine::TextOutC(int column, const std::string& text) {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  Step([this, column, text, state = State()] { m_painter->AddCellText(column, text, state); });
}

void EPdfReportEngine::EndTable() {
  if (m_status == EngineStatus::kStarted) {
    Step([this] { m_painter->FinishTable(); });
  }
}

void EPdfReportEngine::DrawImageXY(double x, double y, const ReportImage& image) {
  if (m_status != EngineStatus::kStarted || image.width <= 0 || image.height <= 0 ||
      image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3) {
    return;
  }
  ReleaseHeldHeadings();
  FlushBlocks();
  Step([this, x, y, image, stretch = State().imageStretch] {
    m_painter->DrawImage(x, y, image, stretch);
  });
}

void EPdfReportEngine::BeginKeepTogether() {
  if (m_status != EngineStatus::kStarted) {
    return;
  }
  if (m_keepDepth == 0 && m_gathering &&
      (m_block.linesSinceHeading > kShortBlockLines || HoldsHeadings())) {
    // A long block stands apart from the lines kept together after it, and so does the block
    // before a held heading, which the kept lines take when something is written under it.
    FlushBlocks();
  }
  if (m_keepDepth == 0 && m_gathering) {
    // The heading gathered goes with the lines kept together after it.
    if (!m_pending.empty()) {
      PlaceKept(m_pending);
      m_pending.clear();
    }
    m_kept = std::move(m_block.steps);
    m_block = Block();
    m_gathering = false;
  }
  ++m_keepDepth;
}

void EPdfReportEngine::EndKeepTogether() {
  if (m_keepDepth == 0 || --m_keepDepth > 0) {
    return;
  }
  std::vector<std::function<void()>> kept;
  kept.swap(m_kept);
  PlaceKept(kept);
}

void EPdfReportEngine::Step(std::function<void()> step) {
  if (m_keepDepth > 0) {
    m_kept.push_back(std::move(step));
  } else if (m_gathering) {
    m_block.steps.push_back(std::move(step));
  } else {
    step();
  }
}

void EPdfReportEngine::HeadingStarts() {
  if (m_gathering && m_block.linesSinceHeading < kLinesAfterHeading) {
    m_block.lastHeadingAt = m_block.steps.size();
    m_block.linesSinceHeading = 0;
    return;
  }
  if (m_gathering && m_block.linesSinceHeading > kShortBlockLines) {
    FlushBlocks();
  } else if (m_gathering) {
    // A short block is held until it is known whether the next one closes the section.
    if (!m_pending.empty()) {
      PlaceKept(m_pending);
    }
    m_pending = std::move(m_block.steps);
  }
  m_block = Block();
  m_gathering = true;
}

void EPdfReportEngine::AddLines(int lines) {
  if (!m_gathering || m_keepDepth > 0) {
    return;
  }
  // A long block is gathered whole too, so that its last lines are not left alone at the
  // top of a page.
  m_block.linesSinceHeading += lines;
}

EPdfReportEngine::Steps EPdfReportEngine::CloseBlocks(bool splitTrailingHeading) {
  Steps heading;
  if (!m_gathering) {
    return heading;
  }
  if (splitTrailingHeading && m_block.linesSinceHeading == 0) {
    const auto at = m_block.steps.begin() + static_cast<std::ptrdiff_t>(m_block.lastHeadingAt);
    heading.assign(std::make_move_iterator(at), std::make_move_iterator(m_block.steps.end()));
    m_block.steps.erase(at, m_block.steps.end());
  }
  if (m_block.linesSinceHeading > kShortBlockLines) {
    FlushBlocks();
    return heading;
  }
  Steps closing = std::move(m_pending);
  closing.insert(closing.end(), std::make_move_iterator(m_block.steps.begin()),
                 std::make_move_iterator(m_block.steps.end()));
  m_pending.clear();
  m_block = Block();
  m_gathering = false;
  if (!closing.empty()) {
    PlaceKept(closing);
  }
  return heading;
}

void EPdfReportEngine::FlushBlocks() {
  if (!m_gathering) {
    return;
  }
  m_gathering = false;
  if (!m_pending.empty()) {
    PlaceKept(m_pending);
    m_pending.clear();
  }
  const Steps block = std::move(m_block.steps);
  // A long block flows on from here once its heading has its first lines.
  const bool whole = m_block.linesSinceHeading <= kShortBlockLines;
  m_block = Block();
  if (!block.empty()) {
    PlaceKept(block, whole);
  }
}

EPdfReportEngine::Measure EPdfReportEngine::MeasureKept(
    const std::vector<std::function<void()>>& kept, bool fromPageTop) {
  PdfPainter& p = *m_painter;
  const PdfPainter::Flow saved = p.flow;
  p.measuring = true;
  p.rowPages.clear();
  p.linePages.clear();
  p.keptRow = 0;
  p.keptLine = 0;
  p.linesBeforeLastHeading = 0;
  if (fromPageTop) {
    p.FinishParagraph();
    p.StartPage();
    p.table.titleDrawn = false;
  }
  const int firstPage = p.pages;
  for (const std::function<void()>& step : kept) {
    step();
  }
  p.FinishParagraph();
  Measure measure{p.pages - firstPage, firstPage, std::move(p.rowPages), std::move(p.linePages),
                  p.linesBeforeLastHeading};
  p.measuring = false;
  p.flow = saved;
  p.rowPages.clear();
  p.linePages.clear();
  return measure;
}

void EPdfReportEngine::PlaceKept(const std::vector<std::function<void()>>& kept, bool whole) {
  PdfPainter& p = *m_painter;
  p.FinishParagraph();
  Measure here = MeasureKept(kept, false);
  bool newPage = false;
  if (here.pageBreaks > 0 && !p.atPageTop) {
    const Measure alone = MeasureKept(kept, true);
    // Lines that fit a page of their own start one; longer ones start one only when this
    // page would hold too few of their rows.
    const long firstRows = std::count(here.rowPages.begin(), here.rowPages.end(), here.firstPage);
    // Nor does a heading stay behind with fewer than its first lines.
    const long firstLines =
        std::count(here.linePages.begin(), here.linePages.end(), here.firstPage);
    const long linesWanted = std::min(static_cast<long>(here.linePages.size()),
                                      long{here.linesBeforeLastHeading + kLinesAfterHeading});
    newPage = (whole && alone.pageBreaks == 0) ||
              (!here.rowPages.empty() && firstRows < kFirstRowsKept) || firstLines < linesWanted;
    if (newPage) {
      here = alone;
    }
  }
  // The last page of rows holds at least a few of them.
  std::set<int> breaks;
  const int rows = static_cast<int>(here.rowPages.size());
  if (here.rowPages.size() > 1 && here.rowPages.back() != here.rowPages.front()) {
    const int lastRows = static_cast<int>(
        std::count(here.rowPages.begin(), here.rowPages.end(), here.rowPages.back()));
    const int previousRows = static_cast<int>(
        std::count(here.rowPages.begin(), here.rowPages.end(), here.rowPages[rows - lastRows - 1]));
    // Rows move from the page before only while it keeps as many as it hands on.
    const int moved = std::min(kLastRowsKept - lastRows, (previousRows - lastRows) / 2);
    if (moved > 0) {
      breaks.insert(rows - lastRows - moved);
    }
  }
  // Nor does the last page of lines begin with fewer than a few of them.
  std::set<int> lineBreaks;
  const int lines = static_cast<int>(here.linePages.size());
  if (lines > 1 && here.linePages.back() != here.linePages.front()) {
    const int lastLines = CountOn(here.linePages, here.linePages.back());
    const int previousLines = CountOn(here.linePages, here.linePages[lines - lastLines - 1]);
    const int moved = kLinesAtPageTop - lastLines;
    if (moved > 0 && previousLines - moved >= kLinesAtPageTop) {
      lineBreaks.insert(lines - lastLines - moved);
    }
  }
  if (newPage) {
    p.StartPage();
    p.table.titleDrawn = false;
  }
  p.breakBeforeRows = breaks;
  p.breakBeforeLines = lineBreaks;
  p.keptRow = 0;
  p.keptLine = 0;
  for (const std::function<void()>& step : kept) {
    step();
  }
  p.breakBeforeRows.clear();
  p.breakBeforeLines.clear();
}

}  // namespace Report
