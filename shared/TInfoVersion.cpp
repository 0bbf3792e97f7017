#include "shared/TInfoVersion.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "controls/ConversionError.h"
#include "shared/VersionBlock.h"

namespace vn {

namespace {

// The running program's file, as the kernel names it.
constexpr const char* kOwnProgram = "/proc/self/exe";

// Decimal with an optional sign, nothing before or after, as the platform's
// text-to-integer conversion accepts it.
int toInteger(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // A single leading '+' is skipped because from_chars does not accept it; first == last then
  // rejects a lone "+".
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // end != last rejects trailing text, so "1a" throws, and error rejects values outside int.
  if (text.empty() || error != std::errc() || end != last || first == last)
    throw ConversionError("'" + text + "' ist kein g\xFCltiger Integerwert");
  return value;
}

std::string translationKey(std::string_view translation) {
  const auto* b = reinterpret_cast<const unsigned char*>(translation.data());
  // The first four bytes are read as a little-endian integer; the caller has already checked that
  // there are at least four.
  const std::uint32_t value = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", value);  // code page first
  const std::string text(hex);
  // Swaps the two four-digit halves: the bytes 01 02 03 04 give 04030201, and the key becomes
  // "02010403".
  return text.substr(4) + text.substr(0, 4);  // language, then code page
}

// The entries in the order they are read; the two versions also fill their short form.
struct Entry {
  const char* name;
  // The member to fill; shortField, when not null, receives ShortVersion of it.
  std::string TInfoVersion::*field;
  std::string TInfoVersion::*shortField = nullptr;
};
const Entry kEntries[] = {
    {"CompanyName", &TInfoVersion::CompanyName},
    {"FileDescription", &TInfoVersion::FileDescription},
    {"FileVersion", &TInfoVersion::FileVersion, &TInfoVersion::FileVersionShort},
    {"InternalName", &TInfoVersion::InternalName},
    {"LegalCopyright", &TInfoVersion::LegalCopyright},
    {"LegalTrademarks", &TInfoVersion::LegalTrademarks},
    {"OriginalFilename", &TInfoVersion::OriginalFilename},
    {"ProductName", &TInfoVersion::ProductName},
    {"ProductVersion", &TInfoVersion::ProductVersion, &TInfoVersion::ProductVersionShort},
    {"Comments", &TInfoVersion::Comments},
    {"Mail", &TInfoVersion::Mail},
    {"Internet", &TInfoVersion::Internet},
    {"Licence", &TInfoVersion::Licence},
};

}  // namespace

void TInfoVersion::LoadVersionInfo() {
  // With an empty FileName the running program is read through /proc/self/exe.
  std::string file = FileName.empty() ? std::string(kOwnProgram) : FileName;
  std::error_code ec;
  // Only a named file is checked; passing ec means a failure inside exists counts as missing
  // instead of throwing.
  if (!FileName.empty() && !std::filesystem::exists(FileName, ec)) return;
  std::optional<std::string> block = readVersionBlock(file);
  if (!block) return;
  std::optional<std::string_view> translation = queryVersionValue(*block, "\\VarFileInfo\\Translation");
  // Fewer than four bytes cannot hold a translation, so every field keeps its old value.
  if (!translation || translation->size() < 4) return;
  const std::string prefix = "\\StringFileInfo\\" + translationKey(*translation) + "\\";
  auto entry = [&](const char* name) {
    std::optional<std::string_view> value = queryVersionValue(*block, prefix + name);
    if (!value) return std::string();
    // A value is cut at its first zero byte; a missing entry yields an empty string and so
    // overwrites any earlier content of its field.
    return std::string(value->substr(0, value->find('\0')));
  };
  for (const Entry& e : kEntries) {
    this->*e.field = entry(e.name);
    // ShortVersion may throw partway through the loop, leaving earlier fields updated and later
    // ones unchanged.
    if (e.shortField) this->*e.shortField = ShortVersion(this->*e.field);
  }
}

std::string TInfoVersion::ShortVersion(const std::string& version) {
  const std::size_t firstPoint = version.find('.');
  // Without a point, the text comes back unchanged.
  if (firstPoint == std::string::npos) return version;
  // The major part is parsed before the second point is looked for, so "x.5" throws while "1.5" is
  // returned as it is.
  const int major = toInteger(version.substr(0, firstPoint));
  const std::size_t secondPoint = version.find('.', firstPoint + 1);
  if (secondPoint == std::string::npos) return version;
  const int minor = toInteger(version.substr(firstPoint + 1, secondPoint - firstPoint - 1));
  char text[32];
  // The minor part is padded to two digits: 3.7.1 gives 3.07, and a minor of 123 stays 3.123.
  std::snprintf(text, sizeof text, "%d.%.2d", major, minor);
  return text;
}

}  // namespace vn
