#pragma once

#include <cstdint>

namespace vn::ordinals {

// The colours the standard classes use as defaults and construction values.
// System colours are -16777216 plus the system colour index.
constexpr std::int64_t clBlack = 0;
constexpr std::int64_t clWindowText = -16777216 + 8;
constexpr std::int64_t clWindow = -16777216 + 5;
constexpr std::int64_t clBtnFace = -16777216 + 15;
constexpr std::int64_t clBtnHighlight = -16777216 + 20;
constexpr std::int64_t clInfoText = -16777216 + 23;
constexpr std::int64_t clInfoBk = -16777216 + 24;

constexpr std::int64_t crDrag = -12;

constexpr std::int64_t DEFAULT_CHARSET = 1;

}  // namespace vn::ordinals
