// Sets the Desktop Reference Guide, written in Markdown, as the PDF that Help opens, its
// tables of input ranges made from the range tables the program uses:
//   reference_guide_tool GUIDE.md OUTPUT.pdf   (run on the offscreen platform)
#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <string>

#include "app/guide/GuidePages.h"
#include "app/guide/GuideRanges.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GUIDE.md OUTPUT.pdf\n", argv[0]);
    return 2;
  }
  QGuiApplication application(argc, argv);
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "The guide %s could not be read.\n", argv[1]);
    return 1;
  }
  std::string problem;
  const std::string markdown = GuideRanges::FillGuide(source.readAll().toStdString(), problem);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  QTextDocument guide;
  guide.setMarkdown(QString::fromStdString(markdown));
  if (guide.isEmpty()) {
    std::fprintf(stderr, "The guide %s holds no text.\n", argv[1]);
    return 1;
  }
  const QString output = QString::fromLocal8Bit(argv[2]);
  {
    QPdfWriter pdf(output);
    pdf.setTitle(QStringLiteral("Korvane Desktop Reference Guide"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                  QMarginsF(18.0, 18.0, 18.0, 18.0), QPageLayout::Millimeter));
    GuidePages::Print(guide, pdf);
  }
  QFile written(output);
  if (!written.open(QIODevice::ReadOnly) || !written.read(5).startsWith("%PDF-")) {
    std::fprintf(stderr, "The PDF %s could not be written.\n", argv[2]);
    return 1;
  }
  return 0;
}
