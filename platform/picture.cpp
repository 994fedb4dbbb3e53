/*
 * Reads the named resource, decodes it as PNG and copies the pixels into a 32-bit top-down DIB
 * section; Draw later selects that bitmap into a memory DC and alpha-blends it. Decoder failures
 * and a pixel count that does not match the size are both raised as an Error that names the
 * picture.
 */
#include "platform/picture.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/portable/ascii.h"
#include "platform/portable/error.h"
#include "platform/portable/png/png_decoder.h"
#include "platform/resource_stream.h"

namespace platform {

namespace {

// Example: a CRC failure gives "Picture <name> cannot be shown: PNG: bad CRC in chunk IDAT", the
// prefix coming from DecodeError.
Error Unreadable(const std::u16string& name, std::string_view why) {
  return Error(u"Picture " + name + u" cannot be shown: " + FromAscii(why));
}

}  // namespace

TPicture::TPicture(std::u16string name, HINSTANCE module) : name_(std::move(name)) {
  png::Image image;
  {
    TResourceStream stream(name_, module);
    std::span<const std::byte> bytes = stream.Bytes();
    try {
      image = png::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    } catch (const png::DecodeError& e) {
      throw Unreadable(name_, e.what());
    }
  }
  const size_t rowBytes = size_t{image.width} * 4;
  // Guards the memcpy below, which fills a DIB of exactly width*4 bytes a row: a 16x16 picture
  // needs 1024 bytes.
  if (image.pixels.size() != rowBytes * image.height) throw Unreadable(name_, "pixel count does not match its size");

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(image.width);
  info.bmiHeader.biHeight = -static_cast<LONG>(image.height);  // top-down rows, as decoded
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  ScopedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap.Get() || !bits) throw Unreadable(name_, "no memory for its bitmap");
  std::memcpy(bits, image.pixels.data(), image.pixels.size());

  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  bitmap_ = std::move(bitmap);
}

void TPicture::Draw(HDC dc, RECT destination) const {
  const int width = destination.right - destination.left;
  const int height = destination.bottom - destination.top;
  // A zero or inverted destination rectangle, or a picture without a bitmap, draws nothing.
  if (width <= 0 || height <= 0 || !bitmap_.Get()) return;
  ScopedMemoryDC source(dc);
  if (!source) return;
  ScopedSelectObject selected(source, bitmap_.Get());
  // Constant alpha 255 with AC_SRC_ALPHA makes each pixel's own alpha decide, and AlphaBlend
  // expects that colour to be premultiplied.
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // The whole bitmap is stretched to the destination: a 32x32 picture drawn into a 16x16 rectangle
  // is halved.
  AlphaBlend(dc, destination.left, destination.top, width, height, source, 0, 0, width_, height_, blend);
}

}  // namespace platform
