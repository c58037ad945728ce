/*
 * Writes small PNG files and reads them back, whole and in bands, and checks that a bad file ends
 * in an error that names it. Each test works in a folder called after itself, which the fixture
 * makes and removes.
 */
#include "backends/png/png_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dw {
namespace {

class PngFileTest : public testing::Test {
 protected:
  PngFileTest() { std::filesystem::create_directories(folder); }
  ~PngFileTest() override { std::filesystem::remove_all(folder); }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(PngFileTest, ReadsInBandsWhatItReadsWhole) {
  Bitmap picture{{3, 5}};
  // Fifteen pixels of four bytes make 60. The values wrap at 256, so 16 * 17 = 272 is stored as
  // 16.
  for (int i = 0; i < 60; ++i) picture.pixels.push_back(static_cast<std::uint8_t>(i * 17));
  WritePng(picture, folder / "a.png");

  PngRows rows(folder / "a.png");
  ASSERT_EQ(rows.Size(), picture.size);
  std::vector<std::uint8_t> pixels(60);
  // A row takes 12 bytes, so this reads two rows, and the next call goes on with the other three.
  rows.Read({pixels.data(), 24});
  rows.Read({pixels.data() + 24, 36});
  EXPECT_EQ(pixels, picture.pixels);
  EXPECT_EQ(ReadPng(folder / "a.png").pixels, picture.pixels);
}

TEST_F(PngFileTest, ADamagedFileIsRefusedWithItsName) {
  WritePng({{40, 40}, std::vector<std::uint8_t>(6400, 90)}, folder / "a.png");
  std::string bytes;
  {
    std::ifstream in(folder / "a.png", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto write = [&](std::string_view content) {
    std::ofstream(folder / "b.png", std::ios::binary) << content;
  };
  // Both opening and reading are tried, since damage may show only once rows are read. A file that
  // is accepted gives "none", which holds no file name and fails the check.
  const auto refusal = [&] {
    try {
      PngRows rows(folder / "b.png");
      std::vector<std::uint8_t> pixels(6400);
      rows.Read(pixels);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("none");
  };

  write(bytes.substr(0, bytes.size() / 2));
  EXPECT_NE(refusal().find("b.png: "), std::string::npos) << "cut off";
  write("not a picture");
  EXPECT_NE(refusal().find("b.png: "), std::string::npos) << "not a picture";
  std::filesystem::remove(folder / "b.png");
  EXPECT_NE(refusal().find("b.png: cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace dw
