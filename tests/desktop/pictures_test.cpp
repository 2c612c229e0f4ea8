/*
 * Checks that pictures are judged by their content before they are decoded, and that the middle
 * square is cut, turned upright and saved as JPEG. The fixture draws one picture and keeps its PNG
 * and JPEG bytes. The tests shorten or patch those bytes, write them back to a single path without
 * an extension and load that.
 */
#include "desktop/pictures.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "base/files.h"

namespace desktop {
namespace {

using Fault = Picture::Fault;
using namespace std::string_literals;

struct Pictures : testing::Test {
  // Red over green in the middle square, and blue to its sides.
  Pictures() {
    // The middle square covers x from 200 to 399. A cut that is off centre would bring blue into a
    // corner.
    const Surface picture = newSurface(600, 200);
    const SDL_Rect top{200, 0, 200, 100};
    const SDL_Rect bottom{200, 100, 200, 100};
    SDL_FillRect(picture.get(), nullptr, 0xFF0000FF);
    SDL_FillRect(picture.get(), &top, 0xFFFF0000);
    SDL_FillRect(picture.get(), &bottom, 0xFF00FF00);
    IMG_SavePNG(picture.get(), file.c_str());
    png = *base::readFile(file);
    IMG_SaveJPG(picture.get(), file.c_str(), 90);
    jpeg = *base::readFile(file);
  }

  // The strongest of "rgb" at each corner of the saved square, in reading order.
  std::string cornersOf(const std::string& content) {
    base::writeFile(file, content);
    const auto target = folder.path() / "square.jpg";
    EXPECT_TRUE(saveSquareJpeg(file, 48, target));
    const Surface square = loadPicture(target, 48 * 48).surface;
    std::string corners;
    for (const SDL_Point at : {SDL_Point{3, 3}, {44, 3}, {3, 44}, {44, 44}}) {
      // Three bytes make a pixel, so {44, 3} lies 132 bytes into row 3. The index of the largest
      // byte selects the letter.
      const Uint8* pixel = static_cast<Uint8*>(square->pixels) + at.y * square->pitch + at.x * 3;
      corners += "rgb"[std::max_element(pixel, pixel + 3) - pixel];
    }
    return corners;
  }

  base::TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "picture";
  std::string png;
  std::string jpeg;
};

TEST_F(Pictures, OnlyWholeOnesOfSaneSizeAreDecoded) {
  // The PNG patch overwrites width and height, which begin at byte 16. The JPEG patch does the
  // same 5 bytes after the start of the frame marker, giving 61680 each way. Five bytes of a JPEG
  // are enough to tell its kind, so that case is Damaged and not WrongKind.
  const std::vector<std::pair<std::string, Fault>> cases{
      {png, Fault::None},
      {jpeg, Fault::None},
      {png.substr(0, png.size() / 2), Fault::Damaged},
      {jpeg.substr(0, jpeg.size() - 200), Fault::Damaged},
      {jpeg.substr(0, 5), Fault::Damaged},
      {std::string(png).replace(16, 8, 8, '\xFF'), Fault::TooLarge},
      {std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, 4, '\xF0'), Fault::TooLarge},
      {"<html>Not found</html>", Fault::WrongKind},
      {"", Fault::WrongKind},
  };
  for (const auto& [content, fault] : cases) {
    base::writeFile(file, content);
    const Picture picture = loadPicture(file, kPhotoLimit);
    EXPECT_EQ(picture.fault, fault) << content.size() << " bytes";
    EXPECT_EQ(picture.surface != nullptr, fault == Fault::None);
  }
  // This device never ends, so it must be refused without being read to its end.
  EXPECT_EQ(loadPicture("/dev/zero", kPhotoLimit).fault, Fault::Unreadable);
}

TEST_F(Pictures, TheMiddleSquareIsSavedUpright) {
  const auto turned = [&](char orientation) {
    // The segment goes in right after the two-byte start marker. Its length 0x1E counts itself: 2
    // + 6 + 8 + 2 + 12 = 30. The s suffix keeps the zero bytes, at which a plain literal would
    // end.
    const auto exif = "\xFF\xE1\0\x1E"s + "Exif\0\0II*\0\x08\0\0\0\1\0\x12\1\3\0\1\0\0\0"s + orientation + "\0\0\0"s;
    return std::string(jpeg).insert(2, exif);
  };
  EXPECT_EQ(cornersOf(png), "rrgg");
  EXPECT_EQ(cornersOf(turned(3)), "ggrr");
  // Orientation 6 asks for a quarter turn clockwise, so the red top ends up on the right: "rrgg"
  // becomes "grgr".
  EXPECT_EQ(cornersOf(turned(6)), "grgr");
  EXPECT_EQ(cornersOf(turned(8)), "rgrg");
  // The file still holds a good picture from the line before, so the failure comes from the
  // missing folder.
  EXPECT_FALSE(saveSquareJpeg(file, 48, folder.path() / "no/such/folder.jpg"));
}

}  // namespace
}  // namespace desktop
