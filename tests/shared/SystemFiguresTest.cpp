/*
 * Tests the helpers that describe the machine's processors and memory: a German "Nx name oder
 * kompatibel" line built from a processor count and type number, the mapping from machine names to
 * those type numbers, and plausible figures for the running machine.
 */
#include "shared/SystemFigures.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(SystemFigures, ProcessorLineByTypeTable) {
  struct Case {
    int count, type;
    const char* line;
  };
  // Known type numbers get names (386, 486, 586 as Pentium, Mips R2000 to R4000, Alpha 21064). Any
  // other number, 8664 and 0 included, is printed as it stands.
  const Case cases[] = {
      {2, 586, "2x Intel Pentium oder kompatibel"},
      {1, 386, "1x Intel 386 oder kompatibel"},
      {1, 486, "1x Intel 486 oder kompatibel"},
      {4, 4000, "4x Mips R4000 oder kompatibel"},
      {1, 2000, "1x Mips R2000 oder kompatibel"},
      {1, 3000, "1x Mips R3000 oder kompatibel"},
      {1, 21064, "1x Alpha 21064 oder kompatibel"},
      {1, 8664, "1x 8664 oder kompatibel"},
      {8, 0, "8x 0 oder kompatibel"},
  };
  for (const Case& c : cases) EXPECT_EQ(processorLine(c.count, c.type), c.line);
}

TEST(SystemFigures, MachineNamesGiveWindowsTypeNumbers) {
  struct Case {
    const char* machine;
    int type;
  };
  // An unrecognised machine name gives type 0.
  const Case cases[] = {{"x86_64", 8664}, {"i686", 586}, {"i386", 386}, {"aarch64", 0xAA64}, {"s390x", 0}};
  for (const Case& c : cases) EXPECT_EQ(processorTypeOfMachine(c.machine), c.type) << c.machine;
}

TEST(SystemFigures, TheRunningMachine) {
  EXPECT_GT(totalPhysicalMemory(), 16u * 1024 * 1024);
  EXPECT_GE(processorCount(), 1);
#if defined(__x86_64__)
  EXPECT_EQ(processorType(), 8664);
#endif
  // GetFreeResources(0) is expected to report 0 here.
  EXPECT_EQ(GetFreeResources(0), 0);
}

}  // namespace
}  // namespace vn
