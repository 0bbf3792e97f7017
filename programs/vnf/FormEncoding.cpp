/*
 * Re-encodes a saved file image: the object text is parsed into a tree, written in the chosen
 * binary form, and whatever follows the object is appended unchanged.
 */
#include "programs/vnf/FormEncoding.h"

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ObjectTextReader.h"

namespace vn {

std::string fileImageAs(std::string_view textImage, FormEncoding encoding) {
  if (encoding == FormEncoding::Text) return std::string(textImage);
  ObjectTextReader reader(textImage);
  ObjectNode tree = reader.readObject();
  std::size_t rest = reader.position();
  while (rest < textImage.size() && static_cast<unsigned char>(textImage[rest]) <= 32) ++rest;
  std::string bytes;
  if (encoding == FormEncoding::Binary)
    writeBinaryStream(tree, bytes);
  else
    writeBinaryResource(tree, bytes);
  bytes += textImage.substr(rest);
  return bytes;
}

}  // namespace vn
