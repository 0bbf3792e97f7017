#pragma once

#include "remotedebug/TRemoteClass.h"

#include <cstdint>
#include <string>

namespace vn {

// The position of one stop ("DODEBUG"). Its requests are accepted only
// during that stop; a copy kept longer is harmless, its requests then fail.
class TRemoteExpr : public TRemoteClass {
 public:
  TRemoteExpr(std::shared_ptr<RemoteChannel> channel, std::uint64_t stop)
      : TRemoteClass(std::move(channel)), stop_(stop) {}

  int Line = 0;
  int Column = 0;
  int Extra = 0;
  std::string SourceName;

  std::string GetSourceCode();
  std::string GetRemoteExprClass();

 private:
  std::uint64_t stop_;
};

}  // namespace vn
