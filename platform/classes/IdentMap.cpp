/*
 * Holds three fixed tables that give names to colours, character sets and cursors, with an
 * IdentMap over each. An IdentMap only views its entries through a span. The tables are constexpr
 * arrays with static storage, so the spans stay valid for the whole program. Both lookups are
 * linear scans in table order, so a table's order decides which name a value is written with.
 */
#include "platform/classes/IdentMap.h"

#include "platform/classes/TextCompare.h"

namespace vn {

std::optional<std::int64_t> IdentMap::valueOf(std::string_view name) const {
  // Stops at the first entry whose name matches, ignoring letter case. Returns nullopt when no
  // entry has the name, so the caller has to accept the raw number instead.
  for (const auto& e : entries_)
    if (sameText(e.name, name)) return e.value;
  return std::nullopt;
}

std::optional<std::string_view> IdentMap::nameOf(std::int64_t value) const {
  // Values compare exactly and the first entry listed wins. This is why table order matters when
  // two names share a value.
  for (const auto& e : entries_)
    if (e.value == value) return e.name;
  return std::nullopt;
}

namespace {

constexpr std::int64_t kSystemColor = -16777216;  // 0xFF000000 as a signed 32-bit colour

// Every entry from clScrollBar on is an offset from kSystemColor, so those values are negative in
// the 64-bit entry. A writer looking one up by value must therefore pass it sign-extended from 32
// bits.
constexpr IdentEntry kColors[] = {
    {"clBlack", 0},
    {"clMaroon", 128},
    {"clGreen", 32768},
    {"clOlive", 32896},
    {"clNavy", 8388608},
    {"clPurple", 8388736},
    {"clTeal", 8421376},
    {"clGray", 8421504},
    {"clSilver", 12632256},
    {"clRed", 255},
    {"clLime", 65280},
    {"clYellow", 65535},
    {"clBlue", 16711680},
    {"clFuchsia", 16711935},
    {"clAqua", 16776960},
    {"clWhite", 16777215},
    {"clMoneyGreen", 12639424},
    {"clSkyBlue", 15780518},
    {"clCream", 15793151},
    {"clMedGray", 10789024},
    {"clNone", 536870911},
    {"clDefault", 536870912},
    {"clScrollBar", kSystemColor + 0},
    {"clBackground", kSystemColor + 1},
    {"clActiveCaption", kSystemColor + 2},
    {"clInactiveCaption", kSystemColor + 3},
    {"clMenu", kSystemColor + 4},
    {"clWindow", kSystemColor + 5},
    {"clWindowFrame", kSystemColor + 6},
    {"clMenuText", kSystemColor + 7},
    {"clWindowText", kSystemColor + 8},
    {"clCaptionText", kSystemColor + 9},
    {"clActiveBorder", kSystemColor + 10},
    {"clInactiveBorder", kSystemColor + 11},
    {"clAppWorkSpace", kSystemColor + 12},
    {"clHighlight", kSystemColor + 13},
    {"clHighlightText", kSystemColor + 14},
    {"clBtnFace", kSystemColor + 15},
    {"clBtnShadow", kSystemColor + 16},
    {"clGrayText", kSystemColor + 17},
    {"clBtnText", kSystemColor + 18},
    {"clInactiveCaptionText", kSystemColor + 19},
    {"clBtnHighlight", kSystemColor + 20},
    {"cl3DDkShadow", kSystemColor + 21},
    {"cl3DLight", kSystemColor + 22},
    {"clInfoText", kSystemColor + 23},
    {"clInfoBk", kSystemColor + 24},
    {"clHotLight", kSystemColor + 26},
    {"clGradientActiveCaption", kSystemColor + 27},
    {"clGradientInactiveCaption", kSystemColor + 28},
    {"clMenuHighlight", kSystemColor + 29},
    {"clMenuBar", kSystemColor + 30},
};

// Looked up by name or value like the other tables. Values here fit in the one unsigned byte that
// charsetProp declares.
constexpr IdentEntry kCharsets[] = {
    {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},   {"SYMBOL_CHARSET", 2},    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162}, {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},      {"BALTIC_CHARSET", 186},  {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},  {"OEM_CHARSET", 255},
};

// crSizeAll comes before crSize so that -22 is written by its first name.
constexpr IdentEntry kCursors[] = {
    {"crDefault", 0},   {"crArrow", -2},    {"crCross", -3},     {"crIBeam", -4},    {"crSizeNESW", -6},
    {"crSizeNS", -7},   {"crSizeNWSE", -8}, {"crSizeWE", -9},    {"crUpArrow", -10}, {"crHourGlass", -11},
    {"crDrag", -12},    {"crNoDrop", -13},  {"crHSplit", -14},   {"crVSplit", -15},  {"crMultiDrag", -16},
    {"crSQLWait", -17}, {"crNo", -18},      {"crAppStart", -19}, {"crHelp", -20},    {"crHandPoint", -21},
    {"crSizeAll", -22}, {"crSize", -22},
};

}  // namespace

// Built on first call and then shared; C++ guarantees that the initialisation of a function-local
// static runs once.
const IdentMap& colorIdents() {
  static const IdentMap map{kColors};
  return map;
}
const IdentMap& cursorIdents() {
  static const IdentMap map{kCursors};
  return map;
}
const IdentMap& charsetIdents() {
  static const IdentMap map{kCharsets};
  return map;
}

}  // namespace vn
