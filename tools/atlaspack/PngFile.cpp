/*
 * Converts between PNG files and 8-bit straight RGBA pictures, reporting failure through the
 * `error` text. Writing encodes the whole file in memory first, so the target is touched only once
 * encoding has succeeded.
 */
#include "tools/atlaspack/PngFile.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "tools/atlaspack/AtomicFile.h"

namespace atlaspack {

std::optional<Image> PngFile::read(const std::filesystem::path& path, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = path.string() + ": " + png.message;
    // A failed begin releases libpng's state itself; after a successful one, an early return has
    // to call png_image_free().
    return std::nullopt;
  }
  // Set after the header is read, because begin fills in the file's own format; this makes libpng
  // convert palette, grey or 16-bit input to RGBA.
  png.format = PNG_FORMAT_RGBA;
  if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
    png_image_free(&png);
    error = path.string() + ": unsupported picture size";
    return std::nullopt;
  }
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    error = path.string() + ": " + png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  png_image_free(&png);
  return image;
}

bool PngFile::write(const std::filesystem::path& path, const Image& image, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;

  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
    error = path.string() + ": " + png.message;
    return false;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    error = path.string() + ": " + png.message;
    return false;
  }
  // The write call stores the number of bytes it really produced in `size`.
  bytes.resize(size);
  return AtomicFile::write(path, bytes, error);
}

}  // namespace atlaspack
