// Every form file of the repository formats today exactly as it did when the
// digests in data/format-digests.txt were taken: a change inside the component
// model must not change a single byte that `vnf format` writes, nor which files
// it refuses.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits, in hexadecimal: small, and the same everywhere.
std::string digestOf(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What `vnf format` makes of the file: the digest of its output, or "refused".
std::string formatted(const fs::path& file, const fs::path& scratch) {
  fs::remove(scratch);
  const std::string command = std::string("'") + VNF_BINARY + "' format '" + file.string() + "' -o '" +
                              scratch.string() + "' > /dev/null 2>&1 < /dev/null";
  const int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "refused";
  return digestOf(readBytes(scratch));
}

TEST(FormatPin, EveryFormFileFormatsByteForByteAsBefore) {
  std::ifstream manifest(std::string(VNF_TEST_DATA) + "/format-digests.txt");
  ASSERT_TRUE(manifest) << "no digest list";
  const fs::path scratch = fs::temp_directory_path() / ("vnf-format-pin-" + std::to_string(::getpid()));
  int files = 0;
  std::string path, digest;
  while (manifest >> path >> digest) {
    const fs::path file = fs::path(VNF_SOURCE_DIR) / path;
    ASSERT_TRUE(fs::exists(file)) << path;
    EXPECT_EQ(formatted(file, scratch), digest) << path;
    ++files;
  }
  fs::remove(scratch);
  EXPECT_GT(files, 20);
}

}  // namespace
