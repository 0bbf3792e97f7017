/*
 * Finds the version block in the section named kSectionName of a little-endian ELF file and looks
 * values up in it. The block starts with kMagic and then holds records: a zero-terminated name, a
 * four-byte little-endian length and that many value bytes. Lookups return views into the block,
 * so it must outlive them.
 */
#include "shared/VersionBlock.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace vn {

namespace {

constexpr std::string_view kSectionName = ".vnversion";
constexpr std::string_view kMagic = "VNVI";

bool readAt(std::ifstream& in, std::uint64_t offset, void* data, std::size_t size) {
  in.seekg(static_cast<std::streamoff>(offset));
  // Seeks and then reads exactly size bytes; a short read gives false.
  return static_cast<bool>(in.read(static_cast<char*>(data), static_cast<std::streamsize>(size)));
}

// The section of that name in an ELF file of either class (Ehdr, Shdr: its types).
template <typename Ehdr, typename Shdr>
std::optional<std::string> findSection(std::ifstream& in, std::string_view wanted) {
  Ehdr header;
  // The section entry size must match Shdr, and the name-table index must lie inside the table,
  // before anything else is read.
  if (!readAt(in, 0, &header, sizeof header) || header.e_shentsize != sizeof(Shdr) || header.e_shnum == 0 ||
      header.e_shstrndx >= header.e_shnum)
    return std::nullopt;
  std::vector<Shdr> sections(header.e_shnum);
  if (!readAt(in, header.e_shoff, sections.data(), sections.size() * sizeof(Shdr))) return std::nullopt;
  const Shdr& names = sections[header.e_shstrndx];
  std::string nameTable(names.sh_size, '\0');
  if (!readAt(in, names.sh_offset, nameTable.data(), nameTable.size())) return std::nullopt;
  for (const Shdr& section : sections) {
    // Names pointing outside the table, and sections without file bytes (SHT_NOBITS), are skipped.
    if (section.sh_name >= nameTable.size() || section.sh_type == SHT_NOBITS) continue;
    // Each name runs to its zero byte; the terminator c_str adds keeps the last name bounded.
    if (std::string_view(nameTable.c_str() + section.sh_name) != wanted) continue;
    std::string contents(section.sh_size, '\0');
    if (!readAt(in, section.sh_offset, contents.data(), contents.size())) return std::nullopt;
    // The first section with the wanted name is returned.
    return contents;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> readVersionBlock(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  unsigned char ident[EI_NIDENT];
  // Big-endian files are refused; the headers are read into the structs byte for byte, without
  // swapping.
  if (!in || !readAt(in, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0 ||
      ident[EI_DATA] != ELFDATA2LSB)
    return std::nullopt;
  if (ident[EI_CLASS] == ELFCLASS64) return findSection<Elf64_Ehdr, Elf64_Shdr>(in, kSectionName);
  if (ident[EI_CLASS] == ELFCLASS32) return findSection<Elf32_Ehdr, Elf32_Shdr>(in, kSectionName);
  return std::nullopt;
}

std::optional<std::string_view> queryVersionValue(std::string_view block, std::string_view path) {
  // Data that does not start with kMagic is not a block.
  if (!block.starts_with(kMagic)) return std::nullopt;
  std::size_t at = kMagic.size();
  while (at < block.size()) {
    std::size_t end = block.find('\0', at);
    // An empty name, a missing terminator, or fewer than four length bytes after the name ends the
    // search with nothing.
    if (end == std::string_view::npos || end == at || end + 5 > block.size()) return std::nullopt;
    std::string_view name = block.substr(at, end - at);
    const auto* p = reinterpret_cast<const unsigned char*>(block.data() + end + 1);
    // The length bytes are little-endian: 05 00 00 00 means 5.
    std::size_t length = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::size_t>(p[3]) << 24;
    at = end + 5;
    // The length is compared with what remains, rather than adding it to at, so a huge length
    // cannot overflow.
    if (length > block.size() - at) return std::nullopt;
    // Only an exact, case-sensitive match of the whole path counts, and the first match wins.
    if (name == path) return block.substr(at, length);
    at += length;
  }
  return std::nullopt;
}

}  // namespace vn
