#include "shared/SystemFigures.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace vn {

std::uint64_t totalPhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
}

int processorCount() {
  const long count = sysconf(_SC_NPROCESSORS_ONLN);
  return count > 0 ? static_cast<int>(count) : 1;
}

int processorTypeOfMachine(std::string_view machine) {
  struct Machine {
    std::string_view name;
    int type;
  };
  // Windows' processor type numbers; machines Windows gives none get the
  // number of their PE machine type (ARM64 0xAA64, RISC-V 64 0x5064).
  static constexpr Machine kMachines[] = {
      {"i386", 386},  {"i486", 486},    {"i586", 586},    {"i686", 586},       {"x86_64", 8664},  {"ia64", 2200},
      {"mips", 4000}, {"mips64", 4000}, {"alpha", 21064}, {"aarch64", 0xAA64}, {"arm64", 0xAA64}, {"riscv64", 0x5064},
  };
  for (const Machine& m : kMachines)
    if (m.name == machine) return m.type;
  return 0;
}

int processorType() {
  utsname names{};
  return uname(&names) == 0 ? processorTypeOfMachine(names.machine) : 0;
}

std::string processorName(int type) {
  switch (type) {
    case 386:
      return "Intel 386";
    case 486:
      return "Intel 486";
    case 586:
      return "Intel Pentium";
    case 2000:
    case 3000:
    case 4000:
      return "Mips R" + std::to_string(type);
    case 21064:
      return "Alpha 21064";
    default:
      return std::to_string(type);
  }
}

std::string processorLine(int count, int type) {
  return std::to_string(count) + "x " + processorName(type) + " oder kompatibel";
}

std::uint16_t GetFreeResources(std::uint16_t) {
  // Only the 95 family has the 16-bit figure. This platform counts as the NT
  // family (IsWindowsNT) and has no 16-bit loader to ask.
  return 0;
}

}  // namespace vn
