#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/classes/PropertyValue.h"

namespace vn {

class TPersistent;

// Pictures of TImage controls are Windows bitmap files. The Picture property
// holds them as stored in a form file: one length byte, the picture class name
// "TBitmap", a 32-bit little-endian byte count and the bytes of the BMP file.

// Empty when the bytes are a Windows bitmap file; otherwise why they are not.
std::string checkBitmapFile(std::span<const std::uint8_t> file);

Bytes pictureDataFromBitmap(std::span<const std::uint8_t> file);
// The BMP file inside picture data; nothing when the data is not a bitmap picture.
std::optional<Bytes> bitmapFromPictureData(std::span<const std::uint8_t> data);

// The picture data of a bitmap file; nothing when the file cannot be read or
// is no bitmap, and error tells why.
std::optional<Bytes> readPictureFile(const std::string& path, std::string& error);
// Loads a bitmap file into the Picture property of an image. On failure the image
// keeps its old picture and error tells why.
bool loadPictureFile(TPersistent& image, const std::string& path, std::string& error);
void clearPicture(TPersistent& image);

}  // namespace vn
