/*
 * Decodes PNG or JPEG bytes into a texture. LoadImage picks a decoder by signature, and each one
 * reads the header, checks the bound, then fills a local Decoded that reaches the texture only on
 * success. libpng reports failure through return values, while libjpeg's fatal errors come back by
 * longjmp, which shapes how the JPEG functions split their work.
 */
#include "host/graphics/PngJpegImageDecoder.h"

#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace Norvale::Host {
namespace {

// On success `rgba` holds width * height * 4 bytes, rows from the top without padding. After a
// failed JPEG decode it may be partly filled and must be dropped.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The size test comes first because png_sig_cmp reads eight bytes.
bool IsPng(std::span<const std::uint8_t> data) {
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool DecodePng(std::span<const std::uint8_t> data, int maxDimension, Decoded& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data.data(), data.size()) == 0) return false;
    if (image.width == 0 || image.height == 0 ||
        image.width > static_cast<png_uint_32>(maxDimension) ||
        image.height > static_cast<png_uint_32>(maxDimension)) {
        png_image_free(&image);
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which depends on the format: a 5x3 picture needs 5 * 3 * 4 = 60
    // bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoding call, whose frame holds nothing that needs destroying.
struct JpegErrorManager {
    // Must stay the first member: libjpeg knows only this base, and JpegErrorExit casts its
    // address back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Drops libjpeg's warnings and trace messages, which would otherwise go to stderr.
void JpegSilence(j_common_ptr, int) {}

// Reads the header and scanlines into `pixels`, which the caller owns so that a jump out of here
// leaks nothing. Gives false for a broken stream or a picture over the bound.
bool ReadJpeg(jpeg_decompress_struct& info, std::span<const std::uint8_t> data, int maxDimension,
              std::vector<std::uint8_t>& pixels, int& width, int& height) {
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > static_cast<JDIMENSION>(maxDimension) ||
        info.image_height > static_cast<JDIMENSION>(maxDimension)) {
        return false;
    }
    // Has to come after jpeg_read_header, which resets the output settings to defaults, and before
    // decompression starts. This libjpeg-turbo format fills alpha with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // The output size is set by jpeg_start_decompress. For 8x6 the stride is 32 bytes and the
    // buffer 192.
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    pixels.resize(stride * static_cast<std::size_t>(height));
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so each row lands one stride further on.
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool DecodeJpeg(std::span<const std::uint8_t> data, int maxDimension, Decoded& out) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegErrorExit;
    errors.base.emit_message = JpegSilence;
    jpeg_create_decompress(&info);
    bool decoded = false;
    // setjmp gives 0 when first called and 1 after a jump from JpegErrorExit. `decoded` is
    // assigned only when ReadJpeg returns, so a jump leaves it false.
    if (setjmp(errors.jump) == 0) {
        decoded = ReadJpeg(info, data, maxDimension, out.rgba, out.width, out.height);
    }
    // Reached after success, refusal and jump alike, so libjpeg's own memory is released once on
    // each path.
    jpeg_destroy_decompress(&info);
    return decoded;
}

}  // namespace

PngJpegImageDecoder::PngJpegImageDecoder(int maxDimension) : maxDimension_(maxDimension) {}

std::shared_ptr<PngJpegImageDecoder> PngJpegImageDecoder::FromHostSettings() {
    const auto& setting = Engine::HostSettings::MaxImageDimension;
    const auto bound = Engine::HostConfiguration::Current()->Integer(
        setting.Key, std::stoll(std::string(setting.Default)));
    // 1 to 32768 is accepted; 0 or 32769 throws. The check runs on the 64-bit value, so the later
    // cast to int cannot cut it short.
    constexpr std::int64_t largest = 1 << 15;
    if (bound < 1 || bound > largest) {
        throw System::ArgumentOutOfRangeException(
            std::string(setting.Key), "Host setting [" + std::string(setting.Key) +
                                          "] must be from 1 to " + std::to_string(largest) + ": " +
                                          std::to_string(bound));
    }
    return std::make_shared<PngJpegImageDecoder>(static_cast<int>(bound));
}

bool PngJpegImageDecoder::LoadImage(Engine::Texture2D& texture,
                                    std::span<const std::uint8_t> data) const {
    Decoded decoded;
    bool ok = false;
    if (IsPng(data)) {
        ok = DecodePng(data, maxDimension_, decoded);
    } else if (IsJpeg(data)) {
        ok = DecodeJpeg(data, maxDimension_, decoded);
    }
    // Bytes with neither signature also end here, as `ok` was never set. Returning before
    // Reinitialize is what keeps the caller's texture unchanged on failure.
    if (!ok) return false;
    texture.Reinitialize(decoded.width, decoded.height, std::move(decoded.rgba));
    return true;
}

}  // namespace Norvale::Host
