#pragma once

#include <string_view>

namespace senvara {

// The picture formats of an edition: Windows bitmaps (the pictures and tiles,
// with or without the ".bmp" extension) and GIF animations ("fuente.gif").
enum class PictureFormat { Bmp, Gif };

// A name ending in ".gif" (any letter case) is a GIF; any other a bitmap.
PictureFormat PictureFormatOf(std::string_view name);

// Whether the bytes are a whole picture of the format, one the program can
// show: a sound header and every byte of pixel data the header announces. A
// file that is cut short, empty or something else altogether is no picture,
// just as a missing one.
//
// Bitmaps: "BM", a core (12-byte) or info (40 bytes or more) header, one
// plane, 1, 4, 8, 16, 24 or 32 bits per pixel, no compression or bit fields
// (all rows present) or 4- and 8-bit run lengths (all the announced bytes
// present). GIFs: "GIF87a" or "GIF89a", every block complete, at least one
// image, and the trailer.
bool IsWholePicture(std::string_view bytes, PictureFormat format);

} // namespace senvara
