#include "shared/KRLib.h"

#include "platform/os/LocalAddress.h"
#include "platform/os/OsVersion.h"
#include "platform/os/Registry.h"

namespace vn {

int windowsVersionCode(unsigned platformId, unsigned major, unsigned minor) {
  switch (platformId) {
    case platformWin32s:
      return wvWin32s;
    case platformWindows:
      if (major < 4 || minor < 10) return wvWindows95;
      return minor < 90 ? wvWindows98 : wvWindowsMe;
    case platformNT:
      if (major < 4) return wvWindowsNT3;
      return major == 4 ? wvWindowsNT4 : wvWindows2000;
    default:
      return wvOther;
  }
}

int GetWindowsVersion() {
  OsVersion v = currentOsVersion();
  return windowsVersionCode(v.platformId, v.major, v.minor);
}

bool isNTVersionCode(int versionCode) { return (versionCode & 0x2000) != 0; }

bool IsWindowsNT() { return isNTVersionCode(GetWindowsVersion()); }

bool CreateRegKey(RootKey root, const std::string& subKey) {
  return Registry::forCurrentUser().createKey(root, subKey);
}

// The whole tree goes in one locked change rather than key by key, so a
// failure cannot leave half a tree behind and no other writer sees one.
bool DeleteRegKey(RootKey root, const std::string& subKey) {
  return Registry::forCurrentUser().deleteTree(root, subKey);
}

bool WriteRegString(RootKey root, const std::string& subKey, const std::string& valueName, const std::string& text) {
  return Registry::forCurrentUser().writeValue(root, subKey, valueName, RegValue::string(text));
}

std::string GetLocalIP() { return localIPv4(); }

}  // namespace vn
