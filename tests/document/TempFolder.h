/*
 * Creates a uniquely named folder under the system temporary folder and deletes it with all its
 * content when the object is destroyed. Tests build paths in it with file() and list it with
 * entries(). Copying is deleted so only one object ever removes the folder.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vn {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vn-document-XXXXXX").string();
    // mkdtemp replaces the X characters in place, hence the writable buffer; if it fails, path_
    // stays empty.
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload is used so the destructor cannot throw.
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    // Sorted because directory_iterator gives no fixed order, so tests can compare the result with
    // a vector literal.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

}  // namespace vn
