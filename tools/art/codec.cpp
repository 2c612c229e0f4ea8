/*
 * Turns bitmaps into PNG or JPEG bytes and back, and draws SVG into a bitmap. GLib objects and
 * errors go into owning pointers at once, so a throw from the error check leaks none of them.
 */
#include "art/codec.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

namespace art {
namespace {

template <class T>
auto owned(T* object) {
  return std::unique_ptr<T, decltype(&g_object_unref)>(object, g_object_unref);
}

// Does nothing on null. The exception copies the message before the owner frees the error.
void check(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  if (error) throw std::runtime_error(error->message);
}

const guint8* bytesOf(const void* data) {
  return static_cast<const guint8*>(data);
}

// Called with one chunk of the output after another; returning true asks for the next.
gboolean append(const gchar* data, gsize size, GError**, gpointer bytes) {
  static_cast<std::string*>(bytes)->append(data, size);
  return true;
}

// Cairo keeps a pixel in one word, with its colour multiplied by its alpha.
Pixel fromCairo(std::uint32_t word) {
  // The word 0x80400000 has alpha 128 and a multiplied red of 64, which gives (64 * 255 + 64) /
  // 128 = 128. Alpha 0 has no colour to win back and would divide by zero.
  const std::uint8_t alpha = word >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>(((word >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

std::string encode(const Bitmap& bitmap, Format format) {
  // The pixbuf borrows the bitmap's pixels without a copy, so the bitmap must outlive it. It
  // relies on Pixel being four packed bytes in the order red, green, blue, alpha.
  const auto pixbuf =
      owned(gdk_pixbuf_new_from_data(bytesOf(&bitmap.at(0, 0)), GDK_COLORSPACE_RGB, true, 8, bitmap.width(),
                                     bitmap.height(), bitmap.width() * 4, nullptr, nullptr));
  std::string bytes;
  GError* error = nullptr;
  if (format == Format::Png) {
    gdk_pixbuf_save_to_callback(pixbuf.get(), append, &bytes, "png", &error, "compression", "2", nullptr);
  } else {
    // JPEG has no alpha channel, so this format suits opaque pictures.
    gdk_pixbuf_save_to_callback(pixbuf.get(), append, &bytes, "jpeg", &error, "quality", "94", nullptr);
  }
  check(error);
  return bytes;
}

Bitmap decodePng(std::string_view bytes) {
  // The stream reads from the caller's bytes and does not free them.
  const auto stream = owned(g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr));
  GError* error = nullptr;
  const auto pixbuf = owned(gdk_pixbuf_new_from_stream(stream.get(), nullptr, &error));
  check(error);
  Bitmap bitmap(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
  // What encode wrote has alpha, so its rows are packed as a Bitmap's are.
  std::memcpy(&bitmap.at(0, 0), gdk_pixbuf_read_pixels(pixbuf.get()), gdk_pixbuf_get_byte_length(pixbuf.get()));
  return bitmap;
}

Bitmap rasterise(std::string_view svg, int width, int height) {
  GError* error = nullptr;
  const auto handle = owned(rsvg_handle_new_from_data(bytesOf(svg.data()), svg.size(), &error));
  check(error);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  // The document is scaled to fit this box, whatever size it states itself.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
  check(error);
  // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
  cairo_surface_flush(surface.get());

  // A row of ARGB32 takes exactly four bytes a pixel, without padding, so one pointer can run
  // through all the rows.
  const auto* word = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.at(x, y) = fromCairo(*word++);
  }
  return bitmap;
}

}  // namespace art
