#pragma once

#include "platform/os/RegistryKey.h"
#include "platform/os/RootKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace vn {

// The REGEDIT4 text layout, one file per root:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Brindle\Varnel\IDE]
//   "Left"=dword:0000016b
//   @="default value"
//   "Icon"=hex:01,02,03
//   "Path"=hex(2):25,00
//
// Every key gets a section, empty ones too, so a key exists without values.
// Quoted texts escape only the backslash and the double quote; other bytes,
// Windows-1252 ones included, are written as they are. A string value that is
// not one zero-terminated line is written as hex(1) so that it reads back
// byte for byte, as is a double word that is not four bytes long.
std::string formatRegistryFile(RootKey root, const RegistryKey& tree);

// Nothing when the text is not such a file or names another root: a reader
// must not take half of a damaged file for the whole.
std::optional<RegistryKey> parseRegistryFile(RootKey root, std::string_view text);

}  // namespace vn
