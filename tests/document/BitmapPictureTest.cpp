/*
 * Tests conversion between Windows bitmap files and Picture property data, the checks made on
 * bitmap files, and loading or clearing a control's picture. Picture data is a length-prefixed
 * class name, then a four-byte little-endian count, then the file bytes. bitmapFromPictureData
 * reverses this and yields nothing on any mismatch. A failed load must keep the old picture and
 * report an error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "designer/document/BitmapPicture.h"
#include "designer/document/FileImage.h"
#include "tests/document/TempFolder.h"
#include "tests/document/TestClasses.h"

namespace vn {
namespace {

// Reads the 70-byte fixture. An unreadable file gives an empty buffer, which the size assertion in
// the first test catches.
Bytes tinyBitmap() {
  auto text = readFileImage("data/tiny.bmp");
  return text ? Bytes(text->begin(), text->end()) : Bytes();
}

// Writes v little-endian at offset at, so 71 becomes 71, 0, 0, 0. The bitmap cases use this to
// patch header fields.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::string writeFile(const TempFolder& folder, const std::string& name, const Bytes& bytes) {
  const std::string path = folder.file(name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(BitmapPicture, PictureDataIsClassNameCountAndTheFileBytes) {
  const Bytes bmp = tinyBitmap();
  ASSERT_EQ(bmp.size(), 70u);
  const Bytes data = pictureDataFromBitmap(bmp);
  // Byte 7 is the length of the seven-letter class name, and 70, 0, 0, 0 is the bitmap size, so
  // the file bytes start at offset 12.
  const Bytes head{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 70, 0, 0, 0};
  ASSERT_EQ(data.size(), head.size() + bmp.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), data.begin()));
  EXPECT_TRUE(std::equal(bmp.begin(), bmp.end(), data.begin() + 12));
  EXPECT_EQ(bitmapFromPictureData(data), bmp);
}

TEST(BitmapPicture, MalformedPictureDataYieldsNoBitmap) {
  const Bytes good = pictureDataFromBitmap(tinyBitmap());
  Bytes otherClass = good;
  otherClass[1] = 'X';
  Bytes wrongCount = good;
  // Each variant breaks one part: the class name, the count (71 for 70 bytes), the name length, or
  // the total length.
  wrongCount[8] = 71;
  Bytes shortName = good;
  shortName[0] = 6;
  for (const Bytes& data :
       {Bytes{}, Bytes{7, 'T'}, otherClass, wrongCount, shortName, Bytes(good.begin(), good.end() - 1)})
    EXPECT_EQ(bitmapFromPictureData(data), std::nullopt);
}

struct BadBitmap {
  const char* name;
  Bytes (*make)(Bytes);
};

TEST(BitmapPicture, ChecksTheFileIsAWindowsBitmap) {
  const BadBitmap cases[] = {
      {"empty", [](Bytes) { return Bytes{}; }},
      {"png", [](Bytes) { return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }},
      {"no_BM",
       [](Bytes b) {
         b[1] = 'A';
         return b;
       }},
      {"truncated",
       [](Bytes b) {
         b.resize(40);
         return b;
       }},
      {"only_header",
       [](Bytes b) {
         // 17 bytes keeps the 14-byte file header but cuts the info-header size field at offset
         // 14.
         b.resize(17);
         return b;
       }},
      {"size_too_big",
       [](Bytes b) {
         // In the BMP format, offsets 2, 10 and 14 hold the file size, the pixel data offset and
         // the info header size. The size field must equal the real 70 bytes.
         put32(b, 2, 71);
         return b;
       }},
      {"size_too_small",
       [](Bytes b) {
         put32(b, 2, 69);
         return b;
       }},
      {"trailing_bytes",
       [](Bytes b) {
         b.push_back(0);
         return b;
       }},
      {"unknown_header_size",
       [](Bytes b) {
         put32(b, 14, 41);
         return b;
       }},
      {"header_beyond_file",
       [](Bytes b) {
         put32(b, 14, 124);
         return b;
       }},
      {"pixels_beyond_file",
       [](Bytes b) {
         put32(b, 10, 71);
         return b;
       }},
      {"pixels_inside_header",
       [](Bytes b) {
         put32(b, 10, 20);
         return b;
       }},
  };
  EXPECT_EQ(checkBitmapFile(tinyBitmap()), "");
  for (const BadBitmap& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(checkBitmapFile(c.make(tinyBitmap())), "");
  }
}

TEST(BitmapPicture, LoadingAFileStoresItsBytes) {
  TempFolder folder;
  TControl image(testclasses::imageClass());
  std::string error;
  ASSERT_TRUE(loadPictureFile(image, "data/tiny.bmp", error)) << error;
  EXPECT_EQ(error, "");
  EXPECT_EQ(image.bytes("Picture"), pictureDataFromBitmap(tinyBitmap()));
  clearPicture(image);
  EXPECT_TRUE(image.bytes("Picture").empty());
}

TEST(BitmapPicture, AFailedLoadKeepsTheOldPicture) {
  TempFolder folder;
  TControl image(testclasses::imageClass());
  std::string error;
  ASSERT_TRUE(loadPictureFile(image, "data/tiny.bmp", error));
  const Bytes before = image.bytes("Picture");

  Bytes notBitmap = tinyBitmap();
  notBitmap[0] = 'G';
  // Covers a file without the BM signature, a path that does not exist, and a directory.
  for (const std::string& path : {writeFile(folder, "bad.bmp", notBitmap), folder.file("missing.bmp"), folder.path()}) {
    SCOPED_TRACE(path);
    error.clear();
    EXPECT_FALSE(loadPictureFile(image, path, error));
    EXPECT_NE(error, "");
    EXPECT_EQ(image.bytes("Picture"), before);
  }
}

// Loading fails with a message when the component has no Picture to set.
TEST(BitmapPicture, AComponentWithoutPictureReportsAnError) {
  TControl label(testclasses::labelClass());
  std::string error;
  EXPECT_FALSE(loadPictureFile(label, "data/tiny.bmp", error));
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace vn
