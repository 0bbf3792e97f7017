#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vn {

// Which incoming debug sessions the debugger accepts.
enum TDebugWhat : std::uint8_t { dwAll = 0, dwNothing = 1, dwWithSource = 2 };

// The debugger's settings for one run; nothing stores them. Read and written
// on the GUI thread only.
extern std::string ProgramPath;
extern TDebugWhat DebugWhat;

// The options dialog lists "Alles", "Nur mit Sourcecode", "Nichts", which is
// not the order of the stored values.
int debugWhatItem(TDebugWhat what);
// No value for an item outside the list (nothing selected).
std::optional<TDebugWhat> debugWhatOfItem(int item);

}  // namespace vn
