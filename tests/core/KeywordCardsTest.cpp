/*
 * Checks how keyword cards are written and read back: the column layout of the writers, the
 * cutting of bytes into lines and of a line into keyword and value, and quoted values that run
 * over several lines. Small helpers put bytes into a scratch file and run the readers or writers
 * over it, and tables of cases compare the exact text. The readers share the position in the file,
 * so a card's value has to be read before the next line is asked for; the quoted cases therefore
 * also check which lines are left.
 */
#include "core/KeywordCards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/TestSupport.h"

using KeywordCards::Card;
using TestSupport::ScratchFile;

namespace {

// Every line the reader gives for the bytes, up to the end of the file.
std::vector<std::string> ReadAllLines(const std::string& bytes) {
  ScratchFile file(bytes);
  std::vector<std::string> lines;
  std::string line;
  // The loop ends on the reader's false, not on an empty line: "\n\nA\n" has to give two empty
  // lines and then "A", while a file without bytes gives an empty list.
  while (KeywordCards::ReadCardLine(line, file.get())) {
    lines.push_back(line);
  }
  return lines;
}

// Reads the first card of the bytes and its quoted value (further lines as needed);
// returns the value and leaves what follows in `rest`.
std::string ReadQuotedCard(const std::string& bytes, std::vector<std::string>* rest = nullptr) {
  ScratchFile file(bytes);
  Card card;
  // An EXPECT and not an ASSERT, since a fatal GoogleTest assertion returns without a value and
  // cannot stand in a function that returns a string.
  EXPECT_TRUE(KeywordCards::ReadCard(file.get(), card));
  const std::string value = KeywordCards::ReadQuotedValue(card.value, file.get());
  // ReadQuotedValue works on the card's own text: it returns the value and also leaves it in
  // card.value, in place of the raw text with its quotes. Callers may use either, so both have to
  // agree.
  EXPECT_EQ(value, card.value);
  if (rest != nullptr) {
    std::string line;
    // Goes on from where the quoted value stopped. A value that took one line too many or too few
    // shows here as a missing or an extra line, even when its own text is right.
    while (KeywordCards::ReadCardLine(line, file.get())) {
      rest->push_back(line);
    }
  }
  return value;
}

}  // namespace

namespace {

// The writer is a plain function pointer, so the lambda of a case can capture nothing and holds
// its keyword and value itself.
struct WriterCase {
  const char* name;
  std::string (*write)();
  const char* expected;
};

}  // namespace

// Runs one writer on an empty scratch file and returns what the file then holds, line end
// included. The writer's own result is checked here too, so a card that is written correctly but
// reported as failed does not pass.
template <typename Write>
std::string Written(Write write) {
  ScratchFile file;
  EXPECT_TRUE(write(file.get()));
  return file.Contents();
}

class CardWriterTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(CardWriterTest, WritesTheCardAsTheFileFormatHasIt) {
  EXPECT_EQ(GetParam().write(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardWriterTest,
    ::testing::Values(WriterCase{"RealPadsKeywordToTwenty",
                                 [] {
                                   // The keyword is padded to twenty characters and one blank
                                   // follows, so the value begins in the 22nd column: DEPTH has 5
                                   // characters and gets 15 + 1 = 16 blanks.
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteDoubleCard("DEPTH", 2.0, f);
                                   });
                                 },
                                 "DEPTH                2.000000\n"},
                      WriterCase{"RealHalf",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteDoubleCard("Q", 0.5, f);
                                   });
                                 },
                                 "Q                    0.500000\n"},
                      WriterCase{"RealNegativeKeepsItsDigits",
                                 [] {
                                   return Written([](FILE* f) {
                                     // Six decimals are the least that is written, not a limit:
                                     // 0.5 above becomes 0.500000, but the eight decimals here
                                     // have to survive, or a value would change by being saved and
                                     // read again.
                                     return KeywordCards::WriteDoubleCard("Z", -1.23456789, f);
                                   });
                                 },
                                 "Z                    -1.23456789\n"},
                      WriterCase{"Integer",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteIntCard("NUMCALCS", -3, f);
                                   });
                                 },
                                 "NUMCALCS             -3\n"},
                      WriterCase{"Unsigned",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteUnsignedCard("DEFAULTRIPRAP", 3u, f);
                                   });
                                 },
                                 "DEFAULTRIPRAP        3\n"},
                      WriterCase{"BoolTrue",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteBoolCard("ENABLEX", true, f);
                                   });
                                 },
                                 "ENABLEX              1\n"},
                      WriterCase{"BoolFalse",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteBoolCard("ENABLEX", false, f);
                                   });
                                 },
                                 "ENABLEX              0\n"},
                      WriterCase{"String",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteStringCard("TITLE", "Bridge 3", f);
                                   });
                                 },
                                 "TITLE                \"Bridge 3\"\n"},
                      WriterCase{"StringWithQuoteBecomesApostrophes",
                                 [] {
                                   return Written([](FILE* f) {
                                     // A quote inside the text could be taken for the closing one
                                     // when the card is read, so it is written as two apostrophes.
                                     // The reader does not turn them back: the text comes back as
                                     // 24'' pipe.
                                     return KeywordCards::WriteStringCard("NOTES", "24\" pipe", f);
                                   });
                                 },
                                 "NOTES                \"24'' pipe\"\n"},
                      WriterCase{"KeywordOfTwentyGetsOneBlank",
                                 [] {
                                   return Written([](FILE* f) {
                                     // At twenty characters there is no padding left, and the one
                                     // blank is all that parts keyword and value. Without it the
                                     // line would read as a single longer keyword.
                                     return KeywordCards::WriteIntCard("ABCDEFGHIJKLMNOPQRST", 1,
                                                                       f);
                                   });
                                 },
                                 "ABCDEFGHIJKLMNOPQRST 1\n"},
                      WriterCase{"KeywordOfTwentyFiveWrittenWhole",
                                 [] {
                                   return Written([](FILE* f) {
                                     // Twenty is a least width and not a limit: the 25 characters
                                     // are not cut, and one blank still follows them.
                                     return KeywordCards::WriteIntCard("ABCDEFGHIJKLMNOPQRSTUVWXY",
                                                                       1, f);
                                   });
                                 },
                                 "ABCDEFGHIJKLMNOPQRSTUVWXY 1\n"},
                      WriterCase{"TabCountsAsOneOfTheTwenty",
                                 [] {
                                   return Written([](FILE* f) {
                                     // The tab counts as one character whatever width it is shown
                                     // in: with RUNOFFC it makes 8, so 12 blanks of padding and
                                     // the one separating blank follow.
                                     return KeywordCards::WriteDoubleCard("\tRUNOFFC", 0.9, f);
                                   });
                                 },
                                 "\tRUNOFFC             0.900000\n"},
                      WriterCase{"TextLine",
                                 [] {
                                   return Written([](FILE* f) {
                                     return KeywordCards::WriteTextLine("ENDWEIRCALC", f);
                                   });
                                 },
                                 "ENDWEIRCALC\n"}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

TEST(CardWriters, ReportAFailedWrite) {
  // A stream opened for reading only refuses every write.
  std::FILE* readOnly = std::fopen(TestSupport::TestDataPath("keyword_tables.csv").c_str(), "r");
  // Has to stop the test on failure, since the writers and fclose below would otherwise be handed
  // a null stream.
  ASSERT_NE(readOnly, nullptr);
  EXPECT_FALSE(KeywordCards::WriteDoubleCard("DEPTH", 2.0, readOnly));
  EXPECT_FALSE(KeywordCards::WriteTextLine("END", readOnly));
  std::fclose(readOnly);
}

namespace {

struct LineCase {
  const char* name;
  // A std::string and not a character pointer, so that a case can hold a NUL byte with its length
  // given, as in std::string("A\0B\n", 4). Where a letter from A to F follows a hex escape, the
  // literal is split in two, or the letter would be read as part of the escape.
  std::string bytes;
  std::vector<std::string> lines;
};

}  // namespace

class CardLineReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CardLineReaderTest, ReadsTheLines) {
  EXPECT_EQ(ReadAllLines(GetParam().bytes), GetParam().lines);
}

// The cases fix what belongs to a line. Carriage returns go at its end, however many, but stay
// inside it; a NUL is dropped. Ctrl-Z ends the file when it stands alone on the last line and is
// text when something follows it. Bytes that are not UTF-8 are taken as Windows-1252 and
// converted, so b0 becomes c2 b0, while text already in UTF-8 is kept and not converted twice.
// Long lines come back in one piece.
INSTANTIATE_TEST_SUITE_P(
    Lines, CardLineReaderTest,
    ::testing::Values(LineCase{"Empty", "", {}}, LineCase{"OneLine", "TITLE\n", {"TITLE"}},
                      LineCase{"EmptyLinesAreLines", "\n\nA\n", {"", "", "A"}},
                      LineCase{"FortyNine", std::string(49, 'a') + "\n", {std::string(49, 'a')}},
                      LineCase{"NinetyEight", std::string(98, 'b') + "\n", {std::string(98, 'b')}},
                      LineCase{"LastLineWithoutLineEnd",
                               "A\n" + std::string(49, 'c'),
                               {"A", std::string(49, 'c')}},
                      LineCase{"CtrlZAloneEndsTheFile", "A\n\x1a", {"A"}},
                      LineCase{"CtrlZWithTextIsText",
                               "A\n\x1a"
                               "B",
                               {"A",
                                "\x1a"
                                "B"}},
                      LineCase{"CrLfReadsLikeLf", "A\r\nB\r\n", {"A", "B"}},
                      LineCase{"AllTrailingCarriageReturnsGo", "A\r\r\r\nB", {"A", "B"}},
                      LineCase{"CarriageReturnInsideIsKept", "A\rB\r\n", {"A\rB"}},
                      LineCase{"CarriageReturnInsideLastLineKept", "A\rB", {"A\rB"}},
                      LineCase{"NulIsDropped", std::string("A\0B\n", 4), {"AB"}},
                      LineCase{"Windows1252DegreeBecomesUtf8",
                               "TITLE \"30\xb0 bend\"\n",
                               {"TITLE \"30\xc2\xb0 bend\""}},
                      LineCase{"Utf8IsKept", "TITLE \"Caf\xc3\xa9\"\n", {"TITLE \"Caf\xc3\xa9\""}},
                      LineCase{"Windows1252EuroAndQuotes",
                               "\x80 \x93x\x94\n",
                               {"\xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The last line has no line end, so the read that meets the end of the file still has to succeed
// and give its text. The next one fails and empties the line, so that a caller cannot take the old
// text for a new line; asking again gives the same answer.
TEST(CardLineReader, ReportsTheEndOnceTheLastLineWasRead) {
  ScratchFile file("LAST");
  std::string line;
  EXPECT_TRUE(KeywordCards::ReadCardLine(line, file.get()));
  EXPECT_EQ(line, "LAST");
  EXPECT_FALSE(KeywordCards::ReadCardLine(line, file.get()));
  EXPECT_EQ(line, "");
  EXPECT_FALSE(KeywordCards::ReadCardLine(line, file.get()));
}

TEST(CardLineReader, CrLfFileReadsLikeLfFile) {
  const std::string lf =
      "KORVANEPROJECT\nTITLE                \"A\"\nNOTES \"one\ntwo\"\nENDOFFILE";
  std::string crlf;
  for (const char c : lf) {
    // Builds the second file from the first, so that the two can differ in nothing but their line
    // ends. The text holds a note over two lines and a last line without a line end.
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  EXPECT_EQ(ReadAllLines(crlf), ReadAllLines(lf));
  std::vector<std::string> restLf;
  std::vector<std::string> restCrlf;
  // The same comparison through the quoted reader: the break inside the note has to come back as a
  // plain \n, with no carriage return left in the value, and the lines after it have to agree as
  // well.
  EXPECT_EQ(ReadQuotedCard("NOTES \"one\r\ntwo\"\r\nEND\r\n", &restCrlf),
            ReadQuotedCard("NOTES \"one\ntwo\"\nEND\n", &restLf));
  EXPECT_EQ(restCrlf, restLf);
}

namespace {

struct SplitCase {
  const char* name;
  std::string line;
  bool split;
  std::string keyword;
  std::string value;
};

}  // namespace

class SplitCardTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCardTest, SplitsKeywordAndValue) {
  std::string line = GetParam().line;
  // Set beforehand so that the cases without a keyword prove something: SplitCard has to empty it
  // even when it returns false.
  std::string keyword = "stale";
  // The line is changed in place: the keyword is cut off its front, and what remains is the value
  // without the blanks around it.
  EXPECT_EQ(KeywordCards::SplitCard(line, keyword), GetParam().split);
  EXPECT_EQ(keyword, GetParam().keyword);
  EXPECT_EQ(line, GetParam().value);
}

// The quotes stay on the value here, as taking them off is left to the quoted reader; a quote
// before the keyword is dropped. A keyword without a value is still a card and returns true, while
// an empty or blank line returns false with both texts empty. Inner blanks stay, so a date keeps
// its three numbers in one value.
INSTANTIATE_TEST_SUITE_P(
    Split, SplitCardTest,
    ::testing::Values(
        SplitCase{"QuotedTitle", "   TITLE     \"My title\"   ", true, "TITLE", "\"My title\""},
        SplitCase{"Empty", "", false, "", ""}, SplitCase{"AllBlank", " \t  ", false, "", ""},
        SplitCase{"LeadingQuoteDropped", "\"TITLE \"x\"", true, "TITLE", "\"x\""},
        SplitCase{"KeywordAlone", "ENDOFFILE", true, "ENDOFFILE", ""},
        SplitCase{"TabSeparated", "UNITS\t1", true, "UNITS", "1"},
        SplitCase{"DateValue", "DATE                 12 31 2025", true, "DATE", "12 31 2025"}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

namespace {

struct QuotedCase {
  const char* name;
  std::string bytes;  // the card and the lines after it
  std::string value;
  std::vector<std::string> rest;  // the lines left for the block reader
};

}  // namespace

class QuotedValueTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedValueTest, ReadsTheValueAndLeavesTheRest) {
  std::vector<std::string> rest;
  EXPECT_EQ(ReadQuotedCard(GetParam().bytes, &rest), GetParam().value);
  EXPECT_EQ(rest, GetParam().rest);
}

// A value ends at a quote that ends its line, not at the next quote: in "24" and 36"" the outer
// pair goes and 24" and 36" stays, while the doubled pairs of ""word"" both go. A line that begins
// with a quote does not end a note, but a line holding nothing else does, which leaves the line
// break before it in the value. Without a closing quote the value runs to the end of the file.
// Text that looks like a card inside the quotes stays text.
INSTANTIATE_TEST_SUITE_P(
    Quoted, QuotedValueTest,
    ::testing::Values(
        QuotedCase{"OnOneLine", "TITLE \"Bridge 3\"\nUNITS 1\n", "Bridge 3", {"UNITS 1"}},
        QuotedCase{"EmptyQuotes", "TITLE \"\"\nEND\n", "", {"END"}},
        QuotedCase{"TwoPairsOfQuotes", "TITLE \"\"word\"\"\n", "word", {}},
        QuotedCase{"UnquotedNumber", "MAX 900\n", "900", {}},
        QuotedCase{"OverThreeLines",
                   "NOTES \"first\nsecond\nthird\"\nEND\n",
                   "first\nsecond\nthird",
                   {"END"}},
        QuotedCase{"KeywordLineInsideNotesIsText",
                   "NOTES \"He said ''hi''\nUNITS 1\"\nENDOFFILE",
                   "He said ''hi''\nUNITS 1",
                   {"ENDOFFILE"}},
        QuotedCase{"FirstLineKeepsItsTrailingBlanks", "NOTES \"abc   \ndef\"\n", "abc   \ndef", {}},
        QuotedCase{"EndsWithLineBreak", "NOTES \"one\n\"\nEND\n", "one\n", {"END"}},
        QuotedCase{"LineBeginningWithQuoteIsValue",
                   "NOTES \"one\n\"two\nthree\"\nEND\n",
                   "one\n\"two\nthree",
                   {"END"}},
        QuotedCase{"UnclosedRunsToTheEnd", "NOTES \"one\ntwo\nthree", "one\ntwo\nthree", {}},
        QuotedCase{"InnerQuoteOfOldFileKept", "TITLE \"12\" pipe\"\n", "12\" pipe", {}},
        QuotedCase{"InnerQuotesEndingInQuoteSettle",
                   "TITLE \"24\" and 36\"\"\nEND\n",
                   "24\" and 36\"",
                   {"END"}}),
    [](const ::testing::TestParamInfo<QuotedCase>& info) { return std::string(info.param.name); });

namespace {

struct BeforeQuoteCase {
  const char* name;
  std::string bytes;  // the card and the lines after it
  bool multiLine;     // a note, read on over further lines
  std::string value;
  std::string problem;  // empty: the card reads without one
  std::vector<std::string> rest;
};

class TextBeforeQuoteTest : public ::testing::TestWithParam<BeforeQuoteCase> {};

}  // namespace

// Text between the keyword and the opening quote (a blank damaged into a letter) is dropped
// and named; a value whose only quote ends it reads as it always has.
TEST_P(TextBeforeQuoteTest, IsDroppedAndNamed) {
  const BeforeQuoteCase& c = GetParam();
  ScratchFile file(c.bytes);
  Card card;
  // The card itself reads without trouble even when its quotes are damaged; the damage is found
  // when the quoted value is taken, which is why the report is set up after this line.
  ASSERT_TRUE(KeywordCards::ReadCard(file.get(), card));
  KeywordCards::CardReadReport report;
  {
    // ReadQuotedCard is not handed the report; the scope is what makes the problems found inside
    // these braces arrive in it. The braces end before the lines left over are read, so the report
    // covers this one value.
    const KeywordCards::CardReadReport::Scope scope(report);
    // A null file keeps the reading on the card's own line. For a title that has lost its closing
    // quote this stops the value there and leaves the END line for the caller, where a note would
    // read on.
    EXPECT_EQ(KeywordCards::ReadQuotedCard(card, c.multiLine ? file.get() : nullptr), c.value);
  }
  // The whole list is compared, so a sound card has to leave it empty and a damaged one may be
  // named once, not twice.
  EXPECT_EQ(report.Problems(),
            c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
  std::vector<std::string> rest;
  for (std::string line; KeywordCards::ReadCardLine(line, file.get());) {
    rest.push_back(line);
  }
  EXPECT_EQ(rest, c.rest);
}

// The place of the first quote decides. In x "Route 12 ditch" more text follows it, so it opens
// the value and the x is dropped. In xRoute 12 ditch" it ends the line, so it closes the value,
// and the x is kept as it cannot be told from the text. A note follows the same rule: x"first
// reads on to the next line, while x" is complete and leaves END unread. The messages quote the
// card as it stood, its own quotes included.
INSTANTIATE_TEST_SUITE_P(
    Quoted, TextBeforeQuoteTest,
    ::testing::Values(
        BeforeQuoteCase{"ATitle",
                        "TITLE x \"Route 12 ditch\"\nUNITS 1\n",
                        false,
                        "Route 12 ditch",
                        "The card TITLE holds \"x\" before its opening quote; that text was not "
                        "read and will not be saved.",
                        {"UNITS 1"}},
        BeforeQuoteCase{"ANoteOverTwoLines",
                        "NOTES x\"first\nsecond\"\nEND\n",
                        true,
                        "first\nsecond",
                        "The card NOTES holds \"x\" before its opening quote; that text was not "
                        "read and will not be saved.",
                        {"END"}},
        // The program never writes a text without its opening quote: one lost is named.
        BeforeQuoteCase{"OnlyAClosingQuote",
                        "TITLE Route 12\"\nEND\n",
                        false,
                        "Route 12",
                        "The card TITLE holds \"Route 12\"\", which has a closing quote but no "
                        "opening quote; the text was read without it.",
                        {"END"}},
        BeforeQuoteCase{"OpeningQuoteTurnedIntoALetter",
                        "TITLE xRoute 12 ditch\"\nEND\n",
                        false,
                        "xRoute 12 ditch",
                        "The card TITLE holds \"xRoute 12 ditch\"\", which has a closing quote "
                        "but no opening quote; the text was read without it.",
                        {"END"}},
        BeforeQuoteCase{"AnEmptyNoteWithoutItsOpeningQuote",
                        "NOTES x\"\nEND\n",
                        true,
                        "x",
                        "The card NOTES holds \"x\"\", which has a closing quote but no opening "
                        "quote; the text was read without it.",
                        {"END"}},
        BeforeQuoteCase{"ClosingQuoteTurnedIntoALetter",
                        "TITLE \"Route 12 ditchx\nEND\n",
                        false,
                        "Route 12 ditchx",
                        "The card TITLE holds \"\"Route 12 ditchx\", whose quote is not closed on "
                        "its line; the text was read to the end of the line.",
                        {"END"}}),
    [](const ::testing::TestParamInfo<BeforeQuoteCase>& info) {
      return std::string(info.param.name);
    });

TEST(QuotedValue, NoteWithQuoteAndKeywordLineRoundTrips) {
  ScratchFile file;
  // Both dangers in one note: an inner quote that could end the value too early, and a second line
  // that looks like a card of its own. The card written after it shows that reading stops exactly
  // at the note's end.
  KeywordCards::WriteStringCard("NOTES", "Pipe 24\" dia.\nUNITS 1", file.get());
  KeywordCards::WriteTextLine("ENDOFFILE", file.get());
  std::vector<std::string> rest;
  EXPECT_EQ(ReadQuotedCard(file.Contents(), &rest), "Pipe 24'' dia.\nUNITS 1");
  EXPECT_EQ(rest, std::vector<std::string>{"ENDOFFILE"});
}

TEST(QuotedValue, NonAsciiTextRoundTripsAsUtf8) {
  ScratchFile file;
  // The reader converts bytes that are not UTF-8, so text the program wrote itself has to pass
  // through it unchanged. The literal is split after the escape because the c of "cke" is a hex
  // digit.
  KeywordCards::WriteStringCard("TITLE",
                                "Br\xc3\xbc"
                                "cke 30\xc2\xba",
                                file.get());
  EXPECT_EQ(ReadQuotedCard(file.Contents()),
            "Br\xc3\xbc"
            "cke 30\xc2\xba");
}

TEST(ReadCardTest, GivesKeywordValueAndFirstWord) {
  ScratchFile file("  DATE   12 31 2025  \n");
  Card card;
  ASSERT_TRUE(KeywordCards::ReadCard(file.get(), card));
  EXPECT_EQ(card.keyword, "DATE");
  EXPECT_EQ(card.value, "12 31 2025");
  EXPECT_EQ(card.firstWord, "12");
  // At the end of the file the keyword is emptied as well, so a card used again from one read to
  // the next does not keep DATE from the last one.
  EXPECT_FALSE(KeywordCards::ReadCard(file.get(), card));
  EXPECT_EQ(card.keyword, "");
}
