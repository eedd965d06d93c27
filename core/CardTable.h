// A block of a keyword file described once: a table of its cards drives both the writing
// and the reading. Each card is {keyword, member, kind, layout}; cards that need code (a
// nested block, a count that sizes a list, a value that depends on an earlier card) are
// handlers in the same table. The stored files' layouts (indentation, the keyword field,
// tabs counted inside it) are parameters of the table, not new writer functions.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CardKeywordIndex.h"
#include "core/CardReadReport.h"
#include "core/InputField.h"
#include "core/KeywordCards.h"
#include "core/TextHelpers.h"
#include "core/ValueRange.h"

namespace KeywordCards {

// Where a card's keyword stands: after the indent, left-justified in a field of width
// characters (the indent counts inside the field when indentInField is set, as in the
// files where tabs were part of the keyword), then one blank and the value.
struct CardLayout {
  std::string indent;
  std::size_t width = 20;
  bool indentInField = false;
};

// The line of one card: the keyword placed by the layout, one blank, the value text.
bool WriteLaidOutCard(const CardLayout& layout, const std::string& keyword,
                      const std::string& valueText, std::FILE* out);

// The value of a card as the readers have always taken it: the number its value begins
// with; a flag is set by "1" only (any other value is noted). A value that is not a finite
// number (text, nan, inf, 1e400, -1e-400) still reads as 0, as stored files expect, and a
// number followed by other text ("21x", or a card joined to it by a lost line end) as that
// number; either is noted in the open read report, since a save would not write the file's
// text back.
double CardReal(const Card& card);
// A number given by a line of its own (a value line of a list), named by its list's keyword.
double CardRealOf(const std::string& keyword, const std::string& word);
int CardInt(const Card& card);
// A flag as its block reads it (set): a card holding anything but 0 or 1 is noted with the
// value it was read as, since a save writes 0 or 1.
bool NotedFlag(const Card& card, bool set);
bool CardFlag(const Card& card);
// A quoted value on its own line: an unclosed quote ends at the end of the line, so that
// a damaged name never swallows the cards after it. A lost quote and text after the closing
// quote are noted.
std::string CardText(Card& card);
// A quoted value that may span lines (notes), reading on to its closing quote.
std::string CardLongText(Card& card, std::FILE* in);

// The most rows a count card may announce unless its table says otherwise: far above any
// real analysis, far below what would exhaust memory.
constexpr int kMaxCardCount = 100000;
// The count a card announces, when it lies within 0 to maxCount; otherwise the problem is
// noted in the open read report and the block cannot go on (it is read as incomplete,
// never with its rows silently replaced).
bool CardCount(const Card& card, int maxCount, int& count);
// A choice among count choices (0 to count - 1); one outside the list is noted and read as
// the first choice.
int CardChoice(const Card& card, int count);

// The cards of a block read that no card of its table reads: the first is named with its
// line, and those after it (the rest of a block whose end card is damaged, say) are counted
// once the reading of the block ends.
class UnknownCards {
 public:
  UnknownCards() = default;
  UnknownCards(const UnknownCards&) = delete;
  UnknownCards& operator=(const UnknownCards&) = delete;
  ~UnknownCards();
  void Add(const std::string& keyword);
  // Some card of the block was unknown (its end damaged, say, so that the next block's
  // cards follow).
  bool Met() const { return m_count > 0; }

 private:
  int m_count = 0;
};

// The cards of one block that the block holds once: one met again (in any letter case) is
// named with its line. Found by hash: a block of hundreds of cards sees each one.
class OnceCards {
 public:
  void See(const std::string& keyword);

 private:
  // Each keyword as its first card wrote it, with that card's line.
  std::unordered_map<std::string, int, TextHelpers::NoCaseHash, TextHelpers::NoCaseEqual> m_seen;
};

template <typename Owner>
class CardTable;

template <typename Owner>
struct CardField {
  std::string keyword;
  // Takes the card (the stream for cards that read on) and returns false when the block
  // cannot go on; empty for a card only written.
  std::function<bool(Owner&, Card&, std::FILE*)> read;
  // Writes the whole card with the table's layout; empty for a card only read.
  std::function<bool(const Owner&, const CardLayout&, std::FILE*)> write;
  // The card closes the block, complete, after its read (if any).
  bool ends = false;
  // For a code kept as read: the message that refuses to compute while the owner holds a
  // code outside the card's list, else empty.
  std::function<std::string(const Owner&)> outOfList{};
  // The block holds the card once: a second one is named (a card that may repeat says so,
  // through Repeatable).
  bool once = true;
  // For a value with a range: notes the owner's value when it lies outside (kept as read).
  std::function<void(const Owner&)> noteRange{};
  // The keyword stands alone on its line (a nested block's opening line): text after it, a
  // card joined to it by a lost line end, is named.
  bool alone = false;
};

// A card that a block may hold more than once (the blocks of a list, a line of the layout).
template <typename Owner>
CardField<Owner> Repeatable(CardField<Owner> field) {
  field.once = false;
  return field;
}

// A card whose keyword stands alone on its line: the opening line of a nested block, a switch
// set by its presence.
template <typename Owner>
CardField<Owner> KeywordAlone(CardField<Owner> field) {
  field.alone = true;
  return field;
}

// A card of one value: parse takes it from the card, format gives the value's text.
template <typename Owner, typename Value>
CardField<Owner> ValueCard(std::string keyword, Value Owner::*member, Value (*parse)(const Card&),
                           std::string (*format)(Value)) {
  const std::string name = keyword;
  return {std::move(keyword),
          [member, parse](Owner& owner, Card& card, std::FILE*) {
            owner.*member = parse(card);
            return true;
          },
          [member, format, name](const Owner& owner, const CardLayout& layout, std::FILE* out) {
            return WriteLaidOutCard(layout, name, format(owner.*member), out);
          },
          false,
          {},
          true};
}

template <typename Owner>
CardField<Owner> RealCard(std::string keyword, double Owner::*member) {
  return ValueCard<Owner, double>(std::move(keyword), member, CardReal,
                                  [](double value) { return TextHelpers::FormatCardReal(value); });
}

// A card of a real that carries the range its value must lie in: once the block is read,
// the table's NoteValuesOutOfRange notes a value outside it on the card's line, while
// `applies` (when given) says the owner uses the value. RangedCard is a RealCard with one.
template <typename Owner>
CardField<Owner> RangedField(
    CardField<Owner> field, double Owner::*member, const ValueRanges::ValueRange& range,
    std::type_identity_t<std::function<bool(const Owner&)>> applies = nullptr) {
  field.noteRange = [name = field.keyword, member, &range,
                     applies = std::move(applies)](const Owner& owner) {
    if (!applies || applies(owner)) {
      ValueRanges::NoteOutOfRange(name.c_str(), range, owner.*member);
    }
  };
  return field;
}

template <typename Owner>
CardField<Owner> RangedCard(
    std::string keyword, double Owner::*member, const ValueRanges::ValueRange& range,
    std::type_identity_t<std::function<bool(const Owner&)>> applies = nullptr) {
  return RangedField(RealCard(std::move(keyword), member), member, range, std::move(applies));
}

template <typename Owner>
CardField<Owner> IntCard(std::string keyword, int Owner::*member) {
  return ValueCard<Owner, int>(std::move(keyword), member, CardInt, TextHelpers::IntToText);
}

// The card of a declared input, for a block whose owner notes its inputs' ranges itself: a
// read keeps the value where the input keeps it, a write gives the value it holds.
template <typename Owner>
CardField<Owner> InputCard(const InputField<Owner>& input) {
  if (input.whole != nullptr) {
    return IntCard(input.keyword, input.whole);
  }
  if (input.twin == nullptr) {
    return RealCard(input.keyword, input.member);
  }
  return {input.keyword,
          [&input](Owner& owner, Card& card, std::FILE*) {
            input.Keep(owner, CardReal(card));
            return true;
          },
          [&input](const Owner& owner, const CardLayout& layout, std::FILE* out) {
            return WriteLaidOutCard(layout, input.keyword,
                                    TextHelpers::FormatCardReal(input.Value(owner)), out);
          }};
}

// The card of a declared input that notes a value read outside its range, as a RangedCard.
template <typename Owner>
CardField<Owner> RangedInputCard(
    const InputField<Owner>& input,
    std::type_identity_t<std::function<bool(const Owner&)>> applies = nullptr) {
  CardField<Owner> field = InputCard(input);
  field.noteRange = [&input, applies = std::move(applies)](const Owner& owner) {
    if (!applies || applies(owner)) {
      ValueRanges::NoteOutOfRange(input.keyword, *input.range, input.Value(owner));
    }
  };
  return field;
}

template <typename Owner>
CardField<Owner> FlagCard(std::string keyword, bool Owner::*member) {
  return ValueCard<Owner, bool>(std::move(keyword), member, CardFlag,
                                [](bool value) { return std::string(value ? "1" : "0"); });
}

// The GUID that a card's value begins with (as written, braces and all), read from the
// whole value: text after it (a card joined to it by a lost line end) is noted, since a save
// writes the GUID alone. Empty when the value does not begin with a GUID; the caller notes
// that, knowing what is used instead.
std::string CardGuidText(const Card& card);

// The owner's GUID, through its GetGuidText and SetGuidText; a value that is no GUID leaves
// the owner its own.
template <typename Owner>
CardField<Owner> GuidCard(std::string keyword) {
  const std::string name = keyword;
  return {std::move(keyword),
          [](Owner& owner, Card& card, std::FILE*) {
            if (const std::string guid = CardGuidText(card); !guid.empty()) {
              owner.SetGuidText(guid);
            } else {
              ReportCardProblem(NotAGuidProblem(card.keyword, card.value, "it was not used"));
            }
            return true;
          },
          [name](const Owner& owner, const CardLayout& layout, std::FILE* out) {
            return WriteLaidOutCard(layout, name, owner.GetGuidText(), out);
          },
          false,
          {},
          true};
}

// A choice stored as its index (an int or an enumeration) among count choices.
template <typename Owner, typename Choice>
CardField<Owner> ChoiceCard(std::string keyword, Choice Owner::*member, int count) {
  const std::string name = keyword;
  return {std::move(keyword),
          [member, count](Owner& owner, Card& card, std::FILE*) {
            owner.*member = static_cast<Choice>(CardChoice(card, count));
            return true;
          },
          [member, name](const Owner& owner, const CardLayout& layout, std::FILE* out) {
            return WriteLaidOutCard(layout, name,
                                    TextHelpers::IntToText(static_cast<int>(owner.*member)), out);
          },
          false,
          {},
          true};
}

// A quoted text: a double quote inside is written as two apostrophes. A one-line text
// (a name, a title) ends at the end of its line; notes read on up to the closing quote.
template <typename Owner>
CardField<Owner> QuotedCard(std::string keyword, std::string Owner::*member, bool multiLine) {
  const std::string name = keyword;
  return {std::move(keyword),
          [member, multiLine](Owner& owner, Card& card, std::FILE* in) {
            owner.*member = multiLine ? CardLongText(card, in) : CardText(card);
            return true;
          },
          [member, name](const Owner& owner, const CardLayout& layout, std::FILE* out) {
            return WriteLaidOutCard(layout, name, QuotedText(owner.*member), out);
          },
          false,
          {},
          true};
}

template <typename Owner>
CardField<Owner> TextCard(std::string keyword, std::string Owner::*member) {
  return QuotedCard(std::move(keyword), member, false);
}

template <typename Owner>
CardField<Owner> NotesCard(std::string keyword, std::string Owner::*member) {
  return QuotedCard(std::move(keyword), member, true);
}

// A count card and that many rows after it, each read and written by the row's own code.
// A count outside 0 to maxCount is an error; the list grows one row at a time, so that the
// count sizes nothing, and a row cut short leaves the block incomplete.
template <typename Owner, typename Row>
CardField<Owner> RowsCard(std::string keyword, std::vector<Row> Owner::*rows,
                          bool (Row::*writeRow)(std::FILE*) const, bool (Row::*readRow)(std::FILE*),
                          int maxCount = kMaxCardCount) {
  const std::string name = keyword;
  return {std::move(keyword),
          [rows, readRow, maxCount](Owner& owner, Card& card, std::FILE* in) {
            int count = 0;
            if (!CardCount(card, maxCount, count)) {
              return false;
            }
            std::vector<Row>& list = owner.*rows;
            list.clear();
            for (int i = 0; i < count; ++i) {
              if (!(list.emplace_back().*readRow)(in)) {
                return false;
              }
            }
            return true;
          },
          [rows, writeRow, name](const Owner& owner, const CardLayout& layout, std::FILE* out) {
            const std::vector<Row>& list = owner.*rows;
            bool ok = WriteLaidOutCard(layout, name,
                                       TextHelpers::IntToText(static_cast<int>(list.size())), out);
            for (const Row& row : list) {
              ok = (row.*writeRow)(out) && ok;
            }
            return ok;
          },
          false,
          {},
          true};
}

// A count kept as a member (the points a table is to have): one outside 0 to maxCount
// leaves the member as it was and the block cannot go on.
template <typename Owner>
CardField<Owner> CountCard(std::string keyword, int Owner::*member, int maxCount = kMaxCardCount) {
  CardField<Owner> field = IntCard(std::move(keyword), member);
  field.read = [member, maxCount](Owner& owner, Card& card, std::FILE*) {
    int count = 0;
    if (!CardCount(card, maxCount, count)) {
      return false;
    }
    owner.*member = count;
    return true;
  };
  return field;
}

// A count that sizes nothing (the piles of a group): one outside 0 to maxCount is kept as
// read and noted, since a save writes it back unchanged.
template <typename Owner>
CardField<Owner> KeptCountCard(std::string keyword, int Owner::*member,
                               int maxCount = kMaxCardCount) {
  return ReadWith(IntCard(std::move(keyword), member),
                  [member, maxCount](Owner& owner, const Card& card) {
                    owner.*member = CardInt(card);
                    if (owner.*member < 0 || owner.*member > maxCount) {
                      ReportCardNote(CountKeptProblem(card.keyword, card.firstWord, maxCount));
                    }
                  });
}

// A member that reads and writes its own cards (a series, a record with its own reader),
// opened by the keyword alone on its line after the table's indent: the member writes
// everything after that line and reads up to its own end.
template <typename Owner, typename Member>
CardField<Owner> ObjectCard(std::string keyword, Member Owner::*member,
                            bool (Member::*write)(std::FILE*) const,
                            bool (Member::*read)(std::FILE*)) {
  const std::string name = keyword;
  return KeywordAlone<Owner>(
      {std::move(keyword),
       [member, read](Owner& owner, Card&, std::FILE* in) { return (owner.*member.*read)(in); },
       [member, write, name](const Owner& owner, const CardLayout& layout, std::FILE* out) {
         const bool ok = WriteTextLine(layout.indent + name, out);
         return (owner.*member.*write)(out) && ok;
       }});
}

// A member described by a card table of its own: its keyword and its end keyword on lines
// of their own after the table's indent, its cards between them in its own layout.
template <typename Owner, typename Member>
CardField<Owner> BlockCard(std::string keyword, Member Owner::*member,
                           const CardTable<Member>& (*table)(), std::string endKeyword) {
  const std::string name = keyword;
  return KeywordAlone<Owner>({std::move(keyword),
                              [member, table, endKeyword](Owner& owner, Card&, std::FILE* in) {
                                return table().Read(owner.*member, in, endKeyword);
                              },
                              [member, table, name, endKeyword](
                                  const Owner& owner, const CardLayout& layout, std::FILE* out) {
                                return table().WriteBlock(owner.*member, layout.indent, name,
                                                          endKeyword, out);
                              }});
}

// A card with its own layout (a flag whose tabs were part of its keyword, say).
template <typename Owner>
CardField<Owner> WithLayout(CardField<Owner> field, CardLayout layout) {
  auto write = std::move(field.write);
  field.write = [write = std::move(write), layout = std::move(layout)](
                    const Owner& owner, const CardLayout&, std::FILE* out) {
    return write(owner, layout, out);
  };
  return field;
}

// A card written as the field writes it and read by the owner's own code (a setter, a
// value that also clears a flag).
template <typename Owner>
CardField<Owner> ReadWith(CardField<Owner> field,
                          std::type_identity_t<std::function<void(Owner&, const Card&)>> read) {
  field.read = [read = std::move(read)](Owner& owner, Card& card, std::FILE*) {
    read(owner, card);
    return true;
  };
  return field;
}

// A card written only when the owner holds something for it (an option that is shown,
// a limit that is set); read as always.
template <typename Owner>
CardField<Owner> WrittenWhen(CardField<Owner> field,
                             std::type_identity_t<std::function<bool(const Owner&)>> when) {
  field.write = [write = std::move(field.write), when = std::move(when)](
                    const Owner& owner, const CardLayout& layout, std::FILE* out) {
    return !when(owner) || write(owner, layout, out);
  };
  return field;
}

// A flag written only while it is set: files that never set it keep their bytes.
template <typename Owner>
CardField<Owner> SetFlagCard(std::string keyword, bool Owner::*member) {
  return WrittenWhen(FlagCard(std::move(keyword), member),
                     [member](const Owner& owner) { return owner.*member; });
}

// Another keyword that files use for the same card: read, never written.
template <typename Owner>
CardField<Owner> Alias(CardField<Owner> field, std::string keyword) {
  field.keyword = std::move(keyword);
  field.write = nullptr;
  field.noteRange = nullptr;  // the card it stands for notes the value
  return field;
}

// Another end keyword that files use for the block: reading ends there, complete.
template <typename Owner>
CardField<Owner> EndCard(std::string keyword) {
  return KeywordAlone<Owner>({std::move(keyword), nullptr, nullptr, true});
}

// A card read as known that nothing keeps: a line of the file's layout alone (an opening
// line that a reader before the table has passed on, the end of a group that the table
// reads flat), or an old card that no field holds any more. The block's writer writes the
// layout's lines again.
template <typename Owner>
CardField<Owner> PassedOverCard(std::string keyword) {
  return Repeatable<Owner>(
      {std::move(keyword), [](Owner&, Card&, std::FILE*) { return true; }, nullptr});
}

// Every card that no other field of the table takes, blank lines included (their keyword is
// empty): the handler skips it (true) or ends the block as incomplete (false, the card named
// with its line), for blocks whose files never hold foreign cards.
template <typename Owner>
CardField<Owner> OtherCards(std::function<bool(Owner&, Card&, std::FILE*)> read) {
  return Repeatable<Owner>({std::string(), std::move(read), nullptr});
}

// A flag set by any number other than 0, as some blocks have always read it ("2" sets it,
// and is noted).
template <typename Owner>
CardField<Owner> NonZeroFlagCard(std::string keyword, bool Owner::*member) {
  return ValueCard<Owner, bool>(
      std::move(keyword), member,
      [](const Card& card) {
        return NotedFlag(card, TextHelpers::ParseLeadingInt(card.firstWord) != 0);
      },
      [](bool value) { return std::string(value ? "1" : "0"); });
}

// A member whose writer writes its whole block, its opening line included, and whose reader
// reads on from after that line to its own end.
template <typename Owner, typename Member>
CardField<Owner> OwnBlockCard(std::string keyword, Member Owner::*member) {
  return KeywordAlone<Owner>(
      {std::move(keyword),
       [member](Owner& owner, Card&, std::FILE* in) { return (owner.*member).ReadFromFile(in); },
       [member](const Owner& owner, const CardLayout&, std::FILE* out) {
         return (owner.*member).WriteToFile(out);
       }});
}

// A source's link card read from a file (its GUID, or its position), until the project's link
// step looks the source up once the whole file has been read: a card that names no analysis
// then is a problem of that card, named with its line.
class GuidCardRead {
 public:
  // The card has just been read (on the line that the open read report counts).
  void MarkRead();
  // A nested block that may hold the GUID card has just been read: the card is the last one
  // read whose value is the GUID ("{...}" or bare); nothing is marked when none is.
  void MarkReadOfGuid(const std::string& guidText);
  // For the link step: whether a card was read since the last call while a project read's
  // report is open to hear of its problem. Clears the mark.
  bool Take();
  // Notes what the link step found of the card on the card's line: a problem when the read
  // changed what the card held, else a note.
  void Report(const std::string& problem, bool changedData) const;

 private:
  bool m_read = false;
  int m_line = 0;
};

// The GUID of a source picked by its list position: written only while the position names a
// listed source (firstListed on) and its GUID is known, since the position alone changes
// when the list does. The read is marked in `read` when the owner has one.
template <typename Owner>
CardField<Owner> SourceGuidCard(std::string keyword, std::string Owner::*guid, int Owner::*position,
                                int firstListed, GuidCardRead Owner::*read = nullptr) {
  const std::string name = keyword;
  return {std::move(keyword),
          [guid, read](Owner& owner, Card& card, std::FILE*) {
            // A value that is no GUID is kept whole, for the link step to name.
            const std::string text = CardGuidText(card);
            owner.*guid = text.empty() ? card.value : text;
            if (read != nullptr) {
              (owner.*read).MarkRead();
            }
            return true;
          },
          [guid, position, firstListed, name](const Owner& owner, const CardLayout& layout,
                                              std::FILE* out) {
            return owner.*position < firstListed || (owner.*guid).empty() ||
                   WriteLaidOutCard(layout, name, owner.*guid, out);
          },
          false,
          {},
          true};
}

// The card of a source's list position (the field that reads and writes it), its read marked
// in `read` for the project's link step, which names a position at which no source stands.
template <typename Owner>
CardField<Owner> SourcePositionCard(CardField<Owner> field, GuidCardRead Owner::*read) {
  field.read = [fieldRead = std::move(field.read), read](Owner& owner, Card& card, std::FILE* in) {
    const bool goesOn = fieldRead(owner, card, in);
    (owner.*read).MarkRead();
    return goesOn;
  };
  return field;
}

// The block of an analysis that the owner holds as its own (a lining's own channel), its GUID
// card's read marked in `read` for the project's link step, which names a GUID that an
// analysis of the project carries too.
template <typename Owner, typename Member>
CardField<Owner> OwnAnalysisBlockCard(std::string keyword, Member Owner::*member,
                                      GuidCardRead Owner::*read) {
  CardField<Owner> field = OwnBlockCard(std::move(keyword), member);
  field.read = [member, read](Owner& owner, Card&, std::FILE* in) {
    const bool complete = (owner.*member).ReadFromFile(in);
    (owner.*read).MarkReadOfGuid((owner.*member).GetGuidText());
    return complete;
  };
  return field;
}

template <typename Owner>
class CardTable {
 public:
  CardTable(CardLayout layout, std::vector<CardField<Owner>> fields)
      : m_layout(std::move(layout)), m_fields(std::move(fields)) {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
      const CardField<Owner>& field = m_fields[i];
      if (field.keyword.empty() && field.read) {
        m_other = i;
      }
      m_index.Add(field.keyword, i, !field.keyword.empty() && (field.read || field.ends),
                  static_cast<bool>(field.read), static_cast<bool>(field.write));
      if (field.outOfList) {
        m_keptChoices.push_back(i);
      }
    }
  }

  // Every card in table order; every card is written even after a failed one.
  bool Write(const Owner& owner, std::FILE* out) const {
    bool ok = true;
    for (const CardField<Owner>& field : m_fields) {
      if (field.write) {
        ok = field.write(owner, m_layout, out) && ok;
      }
    }
    return ok;
  }

  // The block: its opening keyword and its end keyword on lines of their own after the
  // indent, the cards between them.
  bool WriteBlock(const Owner& owner, const std::string& indent, const std::string& keyword,
                  const std::string& endKeyword, std::FILE* out) const {
    bool ok = WriteTextLine(indent + keyword, out);
    ok = Write(owner, out) && ok;
    return WriteTextLine(indent + endKeyword, out) && ok;
  }

  // Reads cards up to the end keyword, handing each to its field; cards of no field go to
  // the OtherCards field, or are skipped without one. True at the end keyword (or an
  // EndCard); false when the file ends first (the block is incomplete) or a field cannot go
  // on, with what was read kept.
  bool Read(Owner& owner, std::FILE* in, const std::string& endKeyword) const {
    UnknownCards unknown;
    OnceCards once;
    Card card;
    while (ReadCard(in, card)) {
      if (TextHelpers::EqualsNoCase(card.keyword, endKeyword)) {
        NoteTextAfterKeyword(card);
        return true;
      }
      NoteJoinedQuotedCard(card, [this, &endKeyword](const std::string& keyword) {
        return Reads(keyword) || TextHelpers::EqualsNoCase(keyword, endKeyword);
      });
      const CardField<Owner>* field = FieldOf(card.keyword);
      if (field == nullptr) {
        // A card only written (a result computed again) is no loss; any other is named.
        if (!card.keyword.empty() && !Writes(card.keyword)) {
          unknown.Add(card.keyword);
        }
        continue;
      }
      // After an unknown card, the cards that follow may be the next block's: the unknown
      // card is named already.
      if (field->once && !unknown.Met()) {
        once.See(card.keyword);
      }
      if (field->alone) {
        NoteTextAfterKeyword(card);
      }
      if (field->read && !field->read(owner, card, in)) {
        // A field of its own has named its problem; a block that holds no foreign cards
        // names the card that it ends at.
        if (field->keyword.empty()) {
          ReportCardProblem(CardEndsBlockProblem(card.keyword));
        }
        return false;
      }
      if (field->ends) {
        return true;
      }
    }
    return false;
  }

  // The message that refuses to compute with the owner while one of its codes kept as read
  // lies outside its list; empty when every one is in its list.
  std::string ChoiceOutOfList(const Owner& owner) const {
    for (const std::size_t choice : m_keptChoices) {
      if (std::string message = m_fields[choice].outOfList(owner); !message.empty()) {
        return message;
      }
    }
    return std::string();
  }

  // Notes each ranged card's value that lies outside its range: after a read, once every
  // card that says whether a value is used has been read.
  void NoteValuesOutOfRange(const Owner& owner) const {
    for (const CardField<Owner>& field : m_fields) {
      if (field.noteRange) {
        field.noteRange(owner);
      }
    }
  }

  // Whether a card of the table reads this keyword (in any case): how a reader of lines
  // that carry no keyword of their own tells them from the block's next card.
  bool Reads(const std::string& keyword) const { return m_index.Reads(keyword); }

 private:
  // The field that takes a card of this keyword: the first one named so, else the
  // OtherCards field; null when none does.
  const CardField<Owner>* FieldOf(const std::string& keyword) const {
    const std::size_t taker = m_index.Taker(keyword);
    const std::size_t field = taker != CardKeywordIndex::kNone ? taker : m_other;
    return field != CardKeywordIndex::kNone ? &m_fields[field] : nullptr;
  }

  bool Writes(const std::string& keyword) const { return m_index.Writes(keyword); }

  CardLayout m_layout;
  std::vector<CardField<Owner>> m_fields;
  // The fields with a code kept as read, in table order: every compute asks them, solvers'
  // trials too.
  std::vector<std::size_t> m_keptChoices;
  CardKeywordIndex m_index;
  std::size_t m_other = CardKeywordIndex::kNone;  // the OtherCards field
};

// A code among count codes (0 to count - 1) that is kept as read even outside its list, so
// that a save writes it back unchanged, for kinds whose dialogs show such a code as not
// recognised and whose input checks refuse it (the table's ChoiceOutOfList); one outside the
// list is noted as a value kept as read.
int CardKeptChoice(const Card& card, int count);
// The message that refuses to compute with a code outside its list.
std::string ChoiceOutOfListMessage(const std::string& keyword, int code);
// How dialogs and reports show such a code: "(unknown code 9)".
std::string UnknownCodeText(int code);

template <typename Owner>
CardField<Owner> KeptChoiceCard(std::string keyword, int Owner::*member, int count) {
  const std::string name = keyword;
  CardField<Owner> field = ChoiceCard(std::move(keyword), member, count);
  field.read = [member, count](Owner& owner, Card& card, std::FILE*) {
    owner.*member = CardKeptChoice(card, count);
    return true;
  };
  field.outOfList = [member, count, name](const Owner& owner) {
    const int code = owner.*member;
    return code < 0 || code >= count ? ChoiceOutOfListMessage(name, code) : std::string();
  };
  return field;
}

}  // namespace KeywordCards
