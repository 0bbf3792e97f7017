// The version information the build writes into both programs.
#include <gtest/gtest.h>

#include "shared/TInfoVersion.h"

namespace vn {
namespace {

// For each built program file, TInfoVersion loads the version resource, and every field is
// compared with the build's project version or a fixed value.
TEST(BuiltPrograms, CarryTheirVersionInformation) {
  struct Case {
    const char* file;
    const char* internalName;
    const char* descriptionStart;
  };
  const Case cases[] = {{VN_VNIDE_FILE, "VNIDE", "Entwirft die Dialoge der Varnel-Skripte:^"},
                        {VN_VNDEBUG_FILE, "VNDebug", "H\xE4lt laufende Varnel-Skripte an:^"}};
  for (const Case& c : cases) {
    TInfoVersion info;
    info.FileName = c.file;
    info.LoadVersionInfo();
    EXPECT_EQ(info.InternalName, c.internalName);
    EXPECT_EQ(info.OriginalFilename, c.internalName);
    // rfind with start position 0 returns 0 only when the description begins with the expected
    // prefix; otherwise it returns npos, and the description is printed.
    EXPECT_EQ(info.FileDescription.rfind(c.descriptionStart, 0), 0u) << info.FileDescription;
    EXPECT_NE(info.FileDescription.find('^'), std::string::npos);
    EXPECT_EQ(info.FileVersion, VN_PROJECT_VERSION);
    EXPECT_EQ(info.ProductVersion, VN_PROJECT_VERSION);
    // The short version must match what ShortVersion derives from the same project version string.
    EXPECT_EQ(info.FileVersionShort, TInfoVersion::ShortVersion(VN_PROJECT_VERSION));
    EXPECT_EQ(info.CompanyName, "Brindle Software");
    EXPECT_EQ(info.ProductName, "Varnel");
    EXPECT_EQ(info.Mail, "varnel@brindle.example");
    EXPECT_EQ(info.Internet, "https://brindle.example/varnel");
    EXPECT_EQ(info.Licence, "Freie Software unter der MIT-Lizenz.^Ohne jede Gew\xE4hrleistung.");
    EXPECT_EQ(info.LegalCopyright, "(C) 2026 Brindle Software");
  }
}

}  // namespace
}  // namespace vn
