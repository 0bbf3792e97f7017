#pragma once

#include <string>

namespace vn {

// The string entries of a program file's version information. LoadVersionInfo
// reads them from FileName, or from the running program's file when FileName is
// empty; a missing file or one without version information leaves the fields
// as they are. Texts are Windows-1252 bytes.
class TInfoVersion {
 public:
  std::string FileName;
  std::string CompanyName;
  std::string FileDescription;
  std::string FileVersion;
  std::string FileVersionShort;
  std::string InternalName;
  std::string LegalCopyright;
  std::string LegalTrademarks;
  std::string OriginalFilename;
  std::string ProductName;
  std::string ProductVersion;
  std::string ProductVersionShort;
  std::string Comments;
  std::string Mail;
  std::string Internet;
  std::string Licence;  // "^" marks line breaks

  // Throws ConversionError when a version's first two parts are no numbers.
  void LoadVersionInfo();

  // "%d.%.2d" of the first two numbers when the text has two points
  // (1.5.0.21 gives 1.05); otherwise the text unchanged (1.5 stays 1.5). A part
  // that is no decimal number throws ConversionError.
  static std::string ShortVersion(const std::string& version);
};

}  // namespace vn
