/*
 * Checks Windows bitmap files and wraps or unwraps them in the Picture property's stored layout.
 * readPictureFile reads at most kMaxBitmapBytes, validates the bytes with checkBitmapFile and
 * wraps them with pictureDataFromBitmap; loadPictureFile assigns that result to the image's
 * Picture property and turns a PropertyError into the error text.
 */
#include "designer/document/BitmapPicture.h"

#include <string_view>

#include "designer/document/FileImage.h"
#include "platform/classes/PropertyError.h"
#include "platform/classes/TPersistent.h"

namespace vn {

namespace {

constexpr std::string_view kBitmapClass = "TBitmap";
constexpr std::size_t kFileHeaderSize = 14;
// 64 MiB, the cap both for reading the file and for checking it.
constexpr std::size_t kMaxBitmapBytes = 64u * 1024 * 1024;

// Little-endian, low byte first; the caller must make sure bytes at through at + 3 exist.
std::uint32_t readLE32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool knownInfoHeaderSize(std::uint32_t size) {
  // Core (OS/2 1.x), info, the two extended info headers, OS/2 2.x, V4 and V5.
  for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u})
    if (size == known) return true;
  return false;
}

}  // namespace

std::string checkBitmapFile(std::span<const std::uint8_t> file) {
  // 18 bytes at least: the 14-byte file header plus the 4-byte size field of the info header, so
  // the reads at offsets 2, 10 and 14 stay in range.
  if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M')
    return "The file is not a Windows bitmap (it does not start with a bitmap header).";
  if (file.size() > kMaxBitmapBytes) return "The bitmap file is too large.";
  const std::uint32_t fileSize = readLE32(file, 2);
  const std::uint32_t pixelOffset = readLE32(file, 10);
  const std::uint32_t infoSize = readLE32(file, 14);
  if (!knownInfoHeaderSize(infoSize)) return "The bitmap file has an unknown kind of bitmap header.";
  // The size stored in the header must equal the real byte count exactly; trailing or missing
  // bytes both fail.
  if (fileSize != file.size()) return "The bitmap file is damaged: its size does not match its header.";
  // The info header sizes allowed are small, so the sum cannot overflow; with a 40-byte info
  // header the pixel offset must lie from 54 up to the file size.
  if (kFileHeaderSize + infoSize > file.size() || pixelOffset < kFileHeaderSize + infoSize || pixelOffset > file.size())
    return "The bitmap file is damaged: its headers do not fit the file.";
  return {};
}

Bytes pictureDataFromBitmap(std::span<const std::uint8_t> file) {
  Bytes data;
  // 12 bytes of prefix: the length byte, the 7 letters of the class name and the 4-byte count,
  // then the file itself.
  data.reserve(1 + kBitmapClass.size() + 4 + file.size());
  data.push_back(static_cast<std::uint8_t>(kBitmapClass.size()));
  data.insert(data.end(), kBitmapClass.begin(), kBitmapClass.end());
  const auto size = static_cast<std::uint32_t>(file.size());
  // The byte count is written low byte first, matching what readLE32 reads back.
  for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<std::uint8_t>(size >> shift));
  data.insert(data.end(), file.begin(), file.end());
  return data;
}

std::optional<Bytes> bitmapFromPictureData(std::span<const std::uint8_t> data) {
  const std::size_t header = 1 + kBitmapClass.size() + 4;
  if (data.size() < header || data[0] != kBitmapClass.size() ||
      std::string_view(reinterpret_cast<const char*>(data.data()) + 1, kBitmapClass.size()) != kBitmapClass)
    return std::nullopt;
  const std::uint32_t size = readLE32(data, 1 + kBitmapClass.size());
  // The count must match the remaining bytes exactly; extra or missing bytes mean no bitmap
  // picture.
  if (size != data.size() - header) return std::nullopt;
  return Bytes(data.begin() + header, data.end());
}

std::optional<Bytes> readPictureFile(const std::string& path, std::string& error) {
  std::optional<std::string> file = readFileImage(path, kMaxBitmapBytes);
  if (!file) {
    error = "The picture file " + path + " cannot be read.";
    return std::nullopt;
  }
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file->data()), file->size());
  error = checkBitmapFile(bytes);
  // An empty message from checkBitmapFile means the bytes are a valid bitmap.
  if (!error.empty()) return std::nullopt;
  return pictureDataFromBitmap(bytes);
}

bool loadPictureFile(TPersistent& image, const std::string& path, std::string& error) {
  std::optional<Bytes> picture = readPictureFile(path, error);
  if (!picture) return false;
  try {
    image.assign("Picture", std::move(*picture));
  } catch (const PropertyError& e) {
    error = e.what();
    return false;
  }
  return true;
}

// std::monostate is the empty value, leaving the image without a picture.
void clearPicture(TPersistent& image) { image.assign("Picture", std::monostate{}); }

}  // namespace vn
