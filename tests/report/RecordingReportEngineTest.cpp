/*
 * Runs the recording engine through one small document and compares its trace with an exact text
 * that has one line for each call, in call order. After EndDoc the file named by SetFileName must
 * hold the same text as Trace().
 */
#include "report/RecordingReportEngine.h"

#include <gtest/gtest.h>

#include "tests/common/TestSupport.h"

TEST(RecordingReportEngineTest, TracesEachOperationOnOneLineAndWritesTheTrace) {
  TestSupport::TempDir folder;
  Report::ERecordingReportEngine engine(Report::ReportFormat::kPdf);
  EXPECT_EQ(engine.GetFormat(), Report::ReportFormat::kPdf);
  engine.SetFileName(folder.File("trace.txt"));
  engine.BeginDoc();
  engine.SetFontSize(11.5);
  const int state = engine.SaveEngineState();
  engine.SetBold(true);
  engine.RestoreEngineState(state);
  engine.BeginPara();
  // The quote, newline, tab and backslash must come out escaped, because a raw newline would split
  // this call over two trace lines.
  engine.TextOut("Say \"hi\"\n\tC:\\x");
  engine.EndPara();
  engine.BeginTable(0, 45, 2);
  engine.SetColumnTitle(0, "Station ft");
  engine.NewRow();
  engine.TextOutC(1, "1.00");
  engine.EndTable();
  ASSERT_TRUE(engine.EndDoc());
  const std::string expected =
      "FileName\n"
      "BeginDoc\n"
      "FontSize 11.5\n"
      "SaveEngineState 1\n"
      "Bold true\n"
      "RestoreEngineState 1\n"
      "BeginPara\n"
      "TextOut \"Say \\\"hi\\\"\\n\\tC:\\\\x\"\n"
      "EndPara\n"
      "BeginTable 0 45 2\n"
      "ColumnTitle 0 \"Station ft\"\n"
      "NewRow\n"
      "TextOutC 1 \"1.00\"\n"
      "EndTable\n"
      "EndDoc\n";
  EXPECT_EQ(engine.Trace(), expected);
  EXPECT_EQ(TestSupport::ReadWholeFile(folder.File("trace.txt")), expected);
}
