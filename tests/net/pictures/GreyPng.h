#pragma once
// A real PNG of one grey level at any size, compressed with zlib: a few hundred kilobytes can
// declare a picture of many megapixels, which is what the loader's size check is for.

#include <cstdint>
#include <string>

namespace PictureTesting {

std::string GreyPng(std::uint32_t width, std::uint32_t height);

} // namespace PictureTesting
