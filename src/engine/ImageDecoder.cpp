/*
 * Recognises a picture by its first bytes and decodes it into tightly packed RGBA rows, through
 * libpng or libjpeg. Both paths read the header first, check its size against the limits, and only
 * then allocate pixels. The result is moved into the caller's DecodedImage as the last step, so a
 * failed decode leaves that object as it was. Failures travel back as false plus a reason, and
 * DecodeTexture turns them into a null texture.
 */
#include "engine/ImageDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t first.
#include <jpeglib.h>

namespace engine {

namespace {

// Lets a caller set the reason and return false in one statement; a null `error` means the reason
// is not wanted.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The sides are tested before the product, and 64-bit arithmetic keeps w * h from overflowing.
// With the default limits 4096 x 4096 is exactly 16,777,216 pixels and passes, while 8192 x 8192
// fails on the product although each side is allowed.
bool WithinLimits(uint64_t w, uint64_t h, const ImageLimits& limits, std::string* error) {
  if (w == 0 || h == 0) return Fail(error, "the picture has no pixels");
  if (w > static_cast<uint64_t>(limits.maxWidth) || h > static_cast<uint64_t>(limits.maxHeight) ||
      w * h > limits.maxPixels)
    return Fail(error, "the picture of " + std::to_string(w) + " x " + std::to_string(h) + " is too large");
  return true;
}

bool IsPng(std::string_view b) { return b.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(b.data()), 0, 8) == 0; }
// The casts matter where char is signed: a 0xFF byte would otherwise compare as -1 and never
// match.
bool IsJpeg(std::string_view b) {
  return b.size() >= 3 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8 &&
         static_cast<uint8_t>(b[2]) == 0xFF;
}

bool DecodePng(std::string_view bytes, DecodedImage& out, std::string* error, const ImageLimits& limits) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return Fail(error, std::string("PNG: ") + image.message);
  if (!WithinLimits(image.width, image.height, limits, error)) {
    png_image_free(&image);
    return false;
  }
  // Must be set before the size is computed: it asks libpng to convert to four 8-bit channels, and
  // PNG_IMAGE_SIZE depends on it. A 2 x 3 picture then needs 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::string why = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return Fail(error, std::move(why));
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

// `mgr` has to stay the first member, because OnJpegError casts the library's pointer to it back
// to the whole JpegError.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump, while
// the failing state is still at hand.
void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Kept apart from the caller's objects: a longjmp out of the library skips no
// destructor here (only plain data lives in this frame).
bool DecodeJpegRows(std::string_view bytes, std::vector<uint8_t>& pixels, int& width, int& height,
                    std::string& why, const ImageLimits& limits) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = IgnoreJpegMessage;
  err.message[0] = '\0';
  // Returns 0 when first called and 1 when OnJpegError jumps back here, so this block is the
  // shared exit for library errors raised below.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    why = std::string("JPEG: ") + err.message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (!WithinLimits(cinfo.image_width, cinfo.image_height, limits, &why)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // The output format must be chosen after the header is read, which sets defaults, and before
  // decompression starts.
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  width = static_cast<int>(cinfo.output_width);
  height = static_cast<int>(cinfo.output_height);
  // Sized once, before the loop, so the row pointers taken from it stay valid.
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    // jpeg_read_scanlines advances output_scanline, which ends the loop. At width 100, row 2
    // starts at byte 800.
    JSAMPROW row = pixels.data() + static_cast<size_t>(cinfo.output_scanline) * static_cast<size_t>(width) * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// Owns the vector and strings that DecodeJpegRows fills, so they are destroyed normally even after
// a longjmp there.
bool DecodeJpeg(std::string_view bytes, DecodedImage& out, std::string* error, const ImageLimits& limits) {
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  std::string why;
  if (!DecodeJpegRows(bytes, pixels, width, height, why, limits)) return Fail(error, std::move(why));
  out.width = width;
  out.height = height;
  out.rgba = std::move(pixels);
  return true;
}

}  // namespace

bool DecodeImage(std::string_view bytes, DecodedImage& out, std::string* error, const ImageLimits& limits) {
  if (IsPng(bytes)) return DecodePng(bytes, out, error, limits);
  if (IsJpeg(bytes)) return DecodeJpeg(bytes, out, error, limits);
  return Fail(error, "not a PNG or JPEG picture");
}

std::shared_ptr<ReadableTexture> DecodeTexture(std::string bytes, std::string name, std::string* error,
                                               const ImageLimits& limits) {
  DecodedImage image;
  if (!DecodeImage(bytes, image, error, limits)) return nullptr;
  auto texture = std::make_shared<ReadableTexture>();
  texture->name = std::move(name);
  texture->width = image.width;
  texture->height = image.height;
  texture->pixels = std::move(image.rgba);
  // Moved only now, since decoding read from a view of this string.
  texture->bytes = std::move(bytes);
  return texture;
}

}  // namespace engine
