#include "io/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace miravel {
namespace {

constexpr int kMaxGifSide = 65535;

using GifSink = GifStream::Sink;

int OnWrite(GifFileType* gif, const GifByteType* data, int length) {
  GifSink& sink = *static_cast<GifSink*>(gif->UserData);
  if (sink.out->write(reinterpret_cast<const char*>(data), length) != length) {
    if (sink.error.isEmpty()) sink.error = sink.out->errorString();
    return 0;
  }
  return length;
}

QString CheckFrameShape(int width, int height, std::size_t colours, int delay) {
  if (width <= 0 || height <= 0) return QStringLiteral("the frames are empty");
  if (width > kMaxGifSide || height > kMaxGifSide)
    return QStringLiteral("the frames are larger than GIF holds (%1 x %1 pixels)").arg(kMaxGifSide);
  if (colours == 0 || colours > static_cast<std::size_t>(kMaxPaletteColours))
    return QStringLiteral("the palette must hold 1 to %1 colours").arg(kMaxPaletteColours);
  if (delay < kMinGifDelayCentiseconds || delay > kMaxGifDelayCentiseconds)
    return QStringLiteral("the frame delay must be %1 to %2 hundredths of a second")
        .arg(kMinGifDelayCentiseconds)
        .arg(kMaxGifDelayCentiseconds);
  return {};
}

QString CheckFrame(const std::vector<std::uint8_t>& frame, std::size_t pixels, std::size_t colours) {
  if (frame.size() != pixels) return QStringLiteral("a frame's indices do not fill it");
  for (std::uint8_t i : frame)
    if (i >= colours) return QStringLiteral("a frame uses a colour outside the palette");
  return {};
}

// The global colour table: GIF sizes it in powers of two, so the palette is
// padded with black.
struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
std::unique_ptr<ColorMapObject, MapDeleter> ColourMapOf(const std::vector<Pixel>& palette) {
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, nullptr));
  if (!map) return map;
  for (int i = 0; i < size; ++i) {
    const Pixel p = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : Rgb(0, 0, 0);
    map->Colors[i] = {static_cast<GifByteType>(Red(p)), static_cast<GifByteType>(Green(p)),
                      static_cast<GifByteType>(Blue(p))};
  }
  return map;
}

bool PutHeader(GifFileType* gif, int width, int height, const ColorMapObject& map) {
  EGifSetGifVersion(gif, true);
  if (EGifPutScreenDesc(gif, width, height, 8, 0, &map) == GIF_ERROR) return false;
  // The Netscape application extension: loop count 0, for ever.
  static const char kNetscape[] = "NETSCAPE2.0";
  static const GifByteType kLoopForever[3] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
         EGifPutExtensionBlock(gif, 11, kNetscape) != GIF_ERROR &&
         EGifPutExtensionBlock(gif, 3, kLoopForever) != GIF_ERROR && EGifPutExtensionTrailer(gif) != GIF_ERROR;
}

bool PutFrame(GifFileType* gif, const std::vector<std::uint8_t>& frame, int width, int height, int delay,
              std::vector<GifPixelType>& row) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType controlBytes[4];
  const int controlLength = static_cast<int>(EGifGCBToExtension(&control, controlBytes));
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, controlLength, controlBytes) == GIF_ERROR ||
      EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR)
    return false;
  // EGifPutLine masks the line it is given in place: each row goes through a
  // copy.
  for (int y = 0; y < height; ++y) {
    const auto first = frame.begin() + static_cast<std::ptrdiff_t>(y) * width;
    std::copy(first, first + width, row.begin());
    if (EGifPutLine(gif, row.data(), width) == GIF_ERROR) return false;
  }
  return true;
}

}  // namespace

GifStream::GifStream(QIODevice& out) : sink_{&out, {}} {}

GifStream::~GifStream() {
  if (gif_ != nullptr) EGifCloseFile(static_cast<GifFileType*>(gif_), nullptr);
}

// The reason of the last failure: the device's, else giflib's.
bool GifStream::Failed(QString& error) {
  auto* gif = static_cast<GifFileType*>(gif_);
  if (!sink_.error.isEmpty())
    error = sink_.error;
  else
    error = QString::fromUtf8(GifErrorString(gif != nullptr ? gif->Error : E_GIF_ERR_WRITE_FAILED));
  if (gif != nullptr) EGifCloseFile(gif, nullptr);
  gif_ = nullptr;
  colours_ = 0;
  return false;
}

bool GifStream::Begin(int width, int height, const std::vector<Pixel>& palette, int delayCentiseconds, QString& error) {
  if (gif_ != nullptr || frames_ != 0) {
    error = QStringLiteral("the animation was begun already");
    return false;
  }
  if (QString problem = CheckFrameShape(width, height, palette.size(), delayCentiseconds); !problem.isEmpty()) {
    error = problem;
    return false;
  }
  const auto map = ColourMapOf(palette);
  if (!map) {
    error = QStringLiteral("out of memory");
    return false;
  }
  int code = 0;
  GifFileType* gif = EGifOpen(&sink_, OnWrite, &code);
  if (!gif) {
    error = QString::fromUtf8(GifErrorString(code));
    return false;
  }
  gif_ = gif;
  width_ = width;
  height_ = height;
  colours_ = palette.size();
  delay_ = delayCentiseconds;
  row_.assign(static_cast<std::size_t>(width), 0);
  if (!PutHeader(gif, width, height, *map)) return Failed(error);
  return true;
}

bool GifStream::Put(const std::vector<std::uint8_t>& frame, QString& error) {
  if (gif_ == nullptr) {
    error = QStringLiteral("the animation is not open");
    return false;
  }
  const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (QString problem = CheckFrame(frame, pixels, colours_); !problem.isEmpty()) {
    error = problem;
    EGifCloseFile(static_cast<GifFileType*>(gif_), nullptr);
    gif_ = nullptr;
    return false;
  }
  if (!PutFrame(static_cast<GifFileType*>(gif_), frame, width_, height_, delay_, row_)) return Failed(error);
  ++frames_;
  return true;
}

bool GifStream::Finish(QString& error) {
  if (gif_ == nullptr) {
    error = QStringLiteral("the animation is not open");
    return false;
  }
  if (frames_ == 0) {
    error = QStringLiteral("the animation has no frames");
    EGifCloseFile(static_cast<GifFileType*>(gif_), nullptr);
    gif_ = nullptr;
    return false;
  }
  // Closing writes the trailer and frees the encoder whatever happened.
  int closeError = 0;
  auto* gif = static_cast<GifFileType*>(gif_);
  gif_ = nullptr;
  if (EGifCloseFile(gif, &closeError) == GIF_OK) return true;
  error = !sink_.error.isEmpty() ? sink_.error : QString::fromUtf8(GifErrorString(closeError));
  return false;
}

bool WriteGif(const IndexedFrames& animation, int delayCentiseconds, QIODevice& out, QString& error) {
  if (animation.frames.empty()) {
    error = QStringLiteral("the animation has no frames");
    return false;
  }
  // Every frame checked before a byte is written, as before streaming.
  if (QString problem = CheckFrameShape(animation.width, animation.height, animation.palette.size(), delayCentiseconds);
      !problem.isEmpty()) {
    error = problem;
    return false;
  }
  const std::size_t pixels = static_cast<std::size_t>(animation.width) * static_cast<std::size_t>(animation.height);
  for (const std::vector<std::uint8_t>& frame : animation.frames)
    if (QString problem = CheckFrame(frame, pixels, animation.palette.size()); !problem.isEmpty()) {
      error = problem;
      return false;
    }
  GifStream gif(out);
  if (!gif.Begin(animation.width, animation.height, animation.palette, delayCentiseconds, error)) return false;
  for (const std::vector<std::uint8_t>& frame : animation.frames)
    if (!gif.Put(frame, error)) return false;
  return gif.Finish(error);
}

}  // namespace miravel
