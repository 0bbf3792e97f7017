#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vn {

// The computer's figures for the about box, taken from the running system.
std::uint64_t totalPhysicalMemory();  // bytes
int processorCount();
// The processor type number the Windows system information reports for this
// machine (386, 486, 586, 8664 for x86-64, ...), by the machine name uname gives.
int processorType();
int processorTypeOfMachine(std::string_view machine);

// "Intel Pentium" for 586, "Mips R4000" for 4000, ...; an unknown type by its number.
std::string processorName(int type);
// count + "x " + name + " oder kompatibel": "2x Intel Pentium oder kompatibel".
std::string processorLine(int count, int type);

// The free system resources in percent, known only on the Windows 95/98/Me
// family; 0 on the NT family and therefore here.
std::uint16_t GetFreeResources(std::uint16_t kind);

}  // namespace vn
