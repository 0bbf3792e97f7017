/*
 * Extracts the embedded image from a Picture property's bytes. The layout is a length-prefixed
 * class name, then a little-endian 32-bit byte count, then the image file, which QImage::fromData
 * decodes.
 */
#include "platform/views/PictureImage.h"

namespace vn {

QImage pictureImage(const PropertyValue& pictureData) {
  const Bytes* data = std::get_if<Bytes>(&pictureData);
  if (!data || data->empty()) return {};
  std::size_t nameLength = (*data)[0];
  std::size_t at = 1 + nameLength;
  if (data->size() < at + 4) return {};
  std::uint32_t count = std::uint32_t((*data)[at]) | std::uint32_t((*data)[at + 1]) << 8 |
                        std::uint32_t((*data)[at + 2]) << 16 | std::uint32_t((*data)[at + 3]) << 24;
  at += 4;
  if (count > data->size() - at) return {};
  return QImage::fromData(data->data() + at, static_cast<int>(count));
}

}  // namespace vn
