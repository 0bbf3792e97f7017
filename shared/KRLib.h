#pragma once

#include "platform/os/RootKey.h"

#include <string>

namespace vn {

// Version codes of GetWindowsVersion: bits 12 to 15 the platform family, the
// low byte the version within it.
inline constexpr int wvOther = 0x0000;
inline constexpr int wvWin32s = 0x0001;
inline constexpr int wvWindows95 = 0x1000;
inline constexpr int wvWindows98 = 0x1010;
inline constexpr int wvWindowsMe = 0x1070;
inline constexpr int wvWindowsNT3 = 0x2000;
inline constexpr int wvWindowsNT4 = 0x2010;
inline constexpr int wvWindows2000 = 0x2030;

int windowsVersionCode(unsigned platformId, unsigned major, unsigned minor);
bool isNTVersionCode(int versionCode);

int GetWindowsVersion();
bool IsWindowsNT();

// True when the key exists afterwards; keys above it are created as needed.
bool CreateRegKey(RootKey root, const std::string& subKey);
// True when the key and everything below it were deleted; a missing key gives false.
bool DeleteRegKey(RootKey root, const std::string& subKey);
// Writes a string value into an existing key (it is not created); an empty
// value name writes the key's default value. The text ends at its first zero byte.
bool WriteRegString(RootKey root, const std::string& subKey, const std::string& valueName, const std::string& text);

std::string GetLocalIP();

}  // namespace vn
