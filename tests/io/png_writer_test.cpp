#include "io/png_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "io/native_path.h"
#include "io/save_file.h"
#include "owned_device.h"

namespace miravel {
namespace {

using ::testing::HasSubstr;

// Every channel value occurs, neighbours differ, and the alpha byte varies (it
// is not written).
PixelBuffer Pattern(int width, int height) {
  PixelBuffer picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.Row(y)[x] = (static_cast<Pixel>((x * 37 + y) & 0xFF) << 24) |
                          (Rgb(static_cast<unsigned>(x * 7 + y), static_cast<unsigned>(y * 11 + x * 3),
                               static_cast<unsigned>((x + y) * 13)) &
                           0x00FFFFFFu);
  return picture;
}

QByteArray Encoded(const PixelBuffer& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QString error;
  EXPECT_TRUE(WritePng(picture, buffer, error)) << error.toStdString();
  return bytes;
}

TEST(PngWriter, DecodesToExactlyTheBuffersPixels) {
  const PixelBuffer picture = Pattern(300, 41);
  const QByteArray bytes = Encoded(picture);

  // IHDR right after the signature: width, height, bit depth 8, colour type 2 (RGB).
  ASSERT_GT(bytes.size(), 33);
  EXPECT_EQ(bytes.mid(12, 4), QByteArray("IHDR"));
  EXPECT_EQ(bytes.at(24), 8);
  EXPECT_EQ(bytes.at(25), 2);

  const QImage image = QImage::fromData(bytes, "PNG");
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.width(), picture.Width());
  ASSERT_EQ(image.height(), picture.Height());
  EXPECT_FALSE(image.hasAlphaChannel());
  int wrong = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (image.pixel(x, y) != (picture.At(x, y) | 0xFF000000u)) ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST(PngWriter, OnePixel) {
  const QImage image = QImage::fromData(Encoded(PixelBuffer(1, 1, Rgb(1, 2, 3))), "PNG");
  ASSERT_EQ(image.size(), QSize(1, 1));
  EXPECT_EQ(image.pixel(0, 0), Rgb(1, 2, 3));
}

struct UnwritablePicture {
  const char* name;
  int width;
  int height;
  const char* reason;
};

void PrintTo(const UnwritablePicture& c, std::ostream* os) { *os << c.name; }

class PngWriterRefuses : public ::testing::TestWithParam<UnwritablePicture> {};

TEST_P(PngWriterRefuses, WithAReasonAndNoBytes) {
  const UnwritablePicture& c = GetParam();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QString error;
  EXPECT_FALSE(WritePng(PixelBuffer(c.width, c.height), buffer, error));
  EXPECT_THAT(error.toStdString(), HasSubstr(c.reason));
  EXPECT_LT(bytes.size(), 100) << "no picture written";
}

INSTANTIATE_TEST_SUITE_P(Cases, PngWriterRefuses,
                         ::testing::Values(UnwritablePicture{"Empty", 0, 0, "empty"},
                                           UnwritablePicture{"NoRows", 5, 0, "empty"},
                                           UnwritablePicture{"NoColumns", 0, 5, "empty"},
                                           UnwritablePicture{"TooWide", 1000001, 1, "larger"},
                                           UnwritablePicture{"TooHigh", 1, 1000001, "larger"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, DeviceErrorReachesTheSave) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string whyNot;
  const std::string full =
      miravel::testing::MakeOwnDevice(NativePath(dir.path()).toStdString(), miravel::testing::OwnDevice::Full, whyNot);
  if (full.empty()) GTEST_SKIP() << whyNot;
  const PixelBuffer picture = Pattern(64, 64);
  const SaveResult result = SaveFile(PathFromArgument(full.c_str()),
                                     [&](QIODevice& out, QString& error) { return WritePng(picture, out, error); });
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error.toStdString(), "cannot write '" + full + "': " + std::strerror(ENOSPC));
}

}  // namespace
}  // namespace miravel
