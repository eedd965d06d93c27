// Column-type records: which kind of cell the spreadsheet grid builds for a column or a
// single cell, with the few settings the new cell needs. Small value objects; the grid
// copies what it needs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The kinds of cell, by the codes the records carry.
enum EColTypeCode : std::int32_t {
  kColTypePlain = -1,
  kColTypeButton = 0,
  kColTypeCheck = 1,
  kColTypeCombo = 2,
  kColTypeTime = 3,
  kColTypeColourValue = 4,
  kColTypeInt = 5,
  kColTypeReal = 6,
  kColTypeColourCell = 7,
  kColTypePattern = 8,
  kColTypeSymbol = 9,
  kColTypeLine = 10,
  kColTypePoint = 11,
  kColTypeFont = 12,
  kColTypeRealOrChoice = 13,
};

class EColType {
 public:
  explicit EColType(std::int32_t column = -1, std::int32_t typeCode = kColTypePlain)
      : m_column(column), m_typeCode(typeCode) {}
  virtual ~EColType() = default;

  std::int32_t Column() const { return m_column; }
  std::int32_t TypeCode() const { return m_typeCode; }

 private:
  std::int32_t m_column;
  std::int32_t m_typeCode;
};

// A push button with a caption.
class EColTypeBTN : public EColType {
 public:
  explicit EColTypeBTN(std::int32_t column = -1, const char* caption = "")
      : EColType(column, kColTypeButton), caption(caption ? caption : "") {}
  std::string caption;
};

// A check box with a label beside it.
class EColTypeTOG : public EColType {
 public:
  explicit EColTypeTOG(std::int32_t column = -1, const char* label = "", bool checked = false)
      : EColType(column, kColTypeCheck), checked(checked), label(label ? label : "") {}
  bool checked;
  std::string label;
};

// A drop-down list; with fixedList only its options are taken, else free text too.
class EColTypeCBX : public EColType {
 public:
  explicit EColTypeCBX(std::int32_t column = -1, const std::vector<std::string>* options = nullptr,
                       bool fixedList = true, bool showDropArrow = true)
      : EColType(column, kColTypeCombo),
        options(options ? *options : std::vector<std::string>()),
        fixedList(fixedList),
        showDropArrow(showDropArrow) {}
  std::vector<std::string> options;
  bool fixedList;
  bool showDropArrow;
};

// A date and time; a default text beginning with "^" stands for now.
class EColTypeTIM : public EColType {
 public:
  explicit EColTypeTIM(std::int32_t column = -1, std::string defaultText = "^",
                       bool showDropArrow = true, bool showTime = true, bool noSeconds = true)
      : EColType(column, kColTypeTime),
        defaultText(std::move(defaultText)),
        showDropArrow(showDropArrow),
        showTime(showTime),
        noSeconds(noSeconds) {}
  std::string defaultText;
  bool showDropArrow;
  bool showTime;
  bool noSeconds;
};

// A colour value (red in the low byte); the grid builds a plain cell for it.
class EColTypeCOL : public EColType {
 public:
  explicit EColTypeCOL(std::int32_t column = -1, std::uint32_t colour = 0)
      : EColType(column, kColTypeColourValue), colour(colour) {}
  std::uint32_t colour;
};

// A whole number.
class EColTypeINT : public EColType {
 public:
  explicit EColTypeINT(std::int32_t column = -1) : EColType(column, kColTypeInt) {}
};

// A real number with a fixed (or, -1, automatic) number of decimals, or automatic
// decimals capped at maximumPrecision (when 0 or more).
class EColTypeFLT : public EColType {
 public:
  explicit EColTypeFLT(std::int32_t column = -1, std::int32_t precision = -1,
                       bool singlePrecision = false, std::int32_t maximumPrecision = -1)
      : EColType(column, kColTypeReal),
        precision(precision),
        maximumPrecision(maximumPrecision),
        singlePrecision(singlePrecision) {}
  std::int32_t precision;
  std::int32_t maximumPrecision;
  bool singlePrecision;
};

// A cell that shows a colour as its background and cannot be edited.
class EColTypeCOLR : public EColType {
 public:
  explicit EColTypeCOLR(std::int32_t column = -1) : EColType(column, kColTypeColourCell) {}
};

// Plot-style records: the grid builds plain cells for them and reads none of the fields.
class EColTypePAT : public EColType {
 public:
  explicit EColTypePAT(std::int32_t column = -1, std::uint32_t colour = 0, std::int32_t value = 0)
      : EColType(column, kColTypePattern), colour(colour), value(value) {}
  std::uint32_t colour;
  std::int32_t value;
};

class EColTypeSYM : public EColType {
 public:
  explicit EColTypeSYM(std::int32_t column = -1, std::uint32_t colour = 0, std::int32_t first = 0,
                       std::int32_t second = 1)
      : EColType(column, kColTypeSymbol), colour(colour), first(first), second(second) {}
  std::uint32_t colour;
  std::int32_t first;
  std::int32_t second;
};

class EColTypeLIN : public EColType {
 public:
  explicit EColTypeLIN(std::int32_t column = -1, std::uint32_t colour = 0, std::int32_t first = 0,
                       std::int32_t second = 1)
      : EColType(column, kColTypeLine), colour(colour), first(first), second(second) {}
  std::uint32_t colour;
  std::int32_t first;
  std::int32_t second;
};

class EColTypePNT : public EColType {
 public:
  explicit EColTypePNT(std::int32_t column = -1, std::uint32_t colour = 0, std::int32_t value = 1)
      : EColType(column, kColTypePoint), colour(colour), value(value) {}
  std::uint32_t colour;
  std::int32_t value;
};

class EColTypeFONT : public EColType {
 public:
  explicit EColTypeFONT(std::int32_t column = -1, std::uint32_t colour = 0, std::int32_t value = 0)
      : EColType(column, kColTypeFont), colour(colour), value(value) {}
  std::uint32_t colour;
  std::int32_t value;
};

// A real value or one of a list of choices.
class EColTypeFXY : public EColType {
 public:
  explicit EColTypeFXY(std::int32_t column = -1, const std::vector<std::string>* options = nullptr,
                       const char* defaultText = "")
      : EColType(column, kColTypeRealOrChoice),
        options(options ? *options : std::vector<std::string>()),
        defaultText(defaultText ? defaultText : "") {}
  std::vector<std::string> options;
  std::string defaultText;
};
