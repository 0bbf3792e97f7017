#pragma once

#include <span>

namespace vn {

// One tool button of the palette. The table lists them in the order in which the
// insertion asks for a pressed tool, which is also the order of the pages.
struct PaletteTool {
  int page;                // index into palettePageNames
  const char* buttonName;  // cmdLabel, ...
  const char* hint;        // also the class name without its leading "T"
  const char* className;
};

std::span<const PaletteTool> paletteTools();

inline constexpr const char* palettePageNames[] = {"Standard", "Zus\xE4tzlich", "System"};
inline constexpr const char* paletteArrowNames[] = {"cmdArrowStandard", "cmdArrowAdditional", "cmdArrowSystem"};

}  // namespace vn
