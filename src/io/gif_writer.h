#pragma once
// Animated GIF files: indexed frames (render/frame_palette.h) encoded by
// giflib straight into a device (the one SaveFile hands its ContentWriter),
// one global palette, every frame whole, looping for ever. GifStream takes
// the frames one at a time, so that none need be kept once written.

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <vector>

#include "render/frame_palette.h"

namespace miravel {

// GIF counts time in hundredths of a second. Browsers show delays below
// 2 hundredths at 10, so slower is safer than faster.
inline constexpr int kMinGifDelayCentiseconds = 2;
inline constexpr int kMaxGifDelayCentiseconds = 65535;

// False with the reason in error when there are no frames, a frame's indices
// do not fill it or point past the palette, the palette is empty or larger
// than 256 colours, a side exceeds GIF's 65535 pixels, the delay lies outside
// [kMinGifDelayCentiseconds, kMaxGifDelayCentiseconds], or the device refuses
// a write.
bool WriteGif(const IndexedFrames& animation, int delayCentiseconds, QIODevice& out, QString& error);

// The same file written frame by frame: Begin, Put for each frame, Finish.
// Each returns false with the reason in error, for the reasons WriteGif
// gives; after a failure the stream takes nothing more. A stream destroyed
// unfinished frees the encoder.
class GifStream {
 public:
  explicit GifStream(QIODevice& out);
  ~GifStream();
  GifStream(const GifStream&) = delete;
  GifStream& operator=(const GifStream&) = delete;

  bool Begin(int width, int height, const std::vector<Pixel>& palette, int delayCentiseconds, QString& error);
  bool Put(const std::vector<std::uint8_t>& frame, QString& error);
  bool Finish(QString& error);

  // Where giflib's writes go, and the device's reason when one failed.
  struct Sink {
    QIODevice* out;
    QString error;
  };

 private:
  bool Failed(QString& error);

  Sink sink_;
  void* gif_ = nullptr;  // GifFileType, kept out of this header
  int width_ = 0, height_ = 0;
  std::size_t colours_ = 0;
  int delay_ = 0;
  std::vector<std::uint8_t> row_;
  int frames_ = 0;
};

}  // namespace miravel
