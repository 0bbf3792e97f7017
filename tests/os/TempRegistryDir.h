#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace vn::test {

// A fresh registry folder for one test, made current through VARNEL_REGISTRY_DIR
// and removed afterwards together with the variable's old value restored.
class TempRegistryDir {
 public:
  TempRegistryDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vn-registry-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
    if (const char* old = std::getenv("VARNEL_REGISTRY_DIR")) previous_ = old;
    ::setenv("VARNEL_REGISTRY_DIR", path_.c_str(), 1);
  }
  TempRegistryDir(const TempRegistryDir&) = delete;
  TempRegistryDir& operator=(const TempRegistryDir&) = delete;
  ~TempRegistryDir() {
    if (previous_)
      ::setenv("VARNEL_REGISTRY_DIR", previous_->c_str(), 1);
    else
      ::unsetenv("VARNEL_REGISTRY_DIR");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

}  // namespace vn::test
