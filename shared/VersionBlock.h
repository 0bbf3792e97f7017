#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vn {

// The version information block of a program file: the contents of its ELF
// section ".vnversion" (written by cmake/VersionInfo.cmake). nullopt when the
// file cannot be read, is no ELF file or has no such section.
std::optional<std::string> readVersionBlock(const std::string& fileName);

// The value stored under a path ("\VarFileInfo\Translation",
// "\StringFileInfo\040704E4\FileVersion") of a block; nullopt when the block
// holds no such entry or is damaged.
std::optional<std::string_view> queryVersionValue(std::string_view block, std::string_view path);

}  // namespace vn
