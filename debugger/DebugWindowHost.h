#pragma once

#include <memory>
#include <string>

namespace vn {

class TDebugSyncThread;
class TVND_Debug;

// What a connection needs of the main window. GUI thread only.
class DebugWindowHost {
 public:
  virtual ~DebugWindowHost() = default;

  virtual TVND_Debug* NewDebugWindow(const std::shared_ptr<TDebugSyncThread>& connection) = 0;
  virtual void FreeDebugWindow(TVND_Debug* window) = 0;
  // True when one of the open script files has this checksum.
  virtual bool OpenSourceHasChecksum(const std::string& checksum) = 0;
};

}  // namespace vn
