/*
 * Checks the picture decoder and the texture store end to end, with PNG and JPEG bytes encoded in
 * memory by libpng and libjpeg, so no picture files are needed. The decoder tests call a
 * PngJpegImageDecoder directly and look at size, pixels, refusals and the bound. The store test
 * instead installs a resource store, a decoder and a texture store in that order, then loads by
 * name through Engine::Textures, first directly and then in the background.
 */
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/resources/Resources.h"
#include "testing/MemoryResourceStore.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace Norvale::Host {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte i of the RGBA pixels holds i * 7 modulo 256, so a test can predict a decoded byte from its
// index: byte 1 is 7, byte 37 is 259 - 256 = 3.
Bytes EncodePng(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only works out the encoded size and stores it in `size`; the
    // second call then writes into a buffer of that length.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    return out;
}

// Makes a plain picture whose samples are all 90. The default libjpeg error handler ends the
// process on a fatal error, so nothing is checked here.
Bytes EncodeJpeg(int width, int height) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output and may move it as it grows, so `buffer` and `size` can be
    // relied on only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * 3), 90);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop; the same row is
    // sent each time.
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the memory destination's buffer, so it is freed here,
    // after the bytes have been copied out.
    std::free(buffer);
    return out;
}

bool Decode(const PngJpegImageDecoder& decoder, Engine::Texture2D& texture, const Bytes& bytes) {
    return decoder.LoadImage(texture, std::span(bytes.data(), bytes.size()));
}

TEST(PngJpegImageDecoderTest, SizesTheTextureToThePicture) {
    const PngJpegImageDecoder decoder(4096);
    // Starts at 2x2, a size neither picture has, so the checks can pass only if decoding resized
    // the texture.
    Engine::Texture2D texture(2, 2);
    ASSERT_TRUE(Decode(decoder, texture, EncodePng(5, 3)));
    EXPECT_EQ(texture.Width(), 5);
    EXPECT_EQ(texture.Height(), 3);
    ASSERT_EQ(texture.Pixels().size(), 5u * 3u * 4u);
    // Byte 1 is the green of the first pixel, written as 1 * 7; PNG is lossless, so it comes back
    // exactly.
    EXPECT_EQ(texture.Pixels()[1], 7);

    ASSERT_TRUE(Decode(decoder, texture, EncodeJpeg(8, 6)));
    EXPECT_EQ(texture.Width(), 8);
    EXPECT_EQ(texture.Height(), 6);
    EXPECT_EQ(texture.Pixels()[3], 255);  // JPEG pixels are opaque
}

TEST(PngJpegImageDecoderTest, RefusesWhatIsNoPictureAndLeavesTheTextureAsItWas) {
    const PngJpegImageDecoder decoder(4096);
    const Bytes png = EncodePng(4, 4);
    const Bytes jpeg = EncodeJpeg(4, 4);
    // The cases stop at different stages: the empty, text and signature checks need no pixels,
    // while the half PNG still has a valid signature. Forty bytes of JPEG end among the tables
    // that precede the picture's size, so reading the header fails.
    const std::vector<std::pair<const char*, Bytes>> cases{
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"truncated png", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"truncated jpeg", Bytes(jpeg.begin(), jpeg.begin() + 40)},
        {"png signature only", Bytes(png.begin(), png.begin() + 8)},
    };
    for (const auto& [name, bytes] : cases) {
        Engine::Texture2D texture(2, 2);
        EXPECT_FALSE(Decode(decoder, texture, bytes)) << name;
        EXPECT_EQ(texture.Width(), 2) << name;
        // 2 x 2 pixels of 4 bytes are 16, the size before the refused load.
        EXPECT_EQ(texture.Pixels().size(), 16u) << name;
    }
}

TEST(PngJpegImageDecoderTest, RefusesPicturesOverTheBound) {
    const PngJpegImageDecoder decoder(16);
    Engine::Texture2D texture(2, 2);
    // The bound is inclusive, and one side over it is enough to refuse: 17x1 fails on width, 1x17
    // on height.
    EXPECT_TRUE(Decode(decoder, texture, EncodePng(16, 16)));
    EXPECT_FALSE(Decode(decoder, texture, EncodePng(17, 1)));
    EXPECT_FALSE(Decode(decoder, texture, EncodeJpeg(1, 17)));
    // Still the 16 of the accepted picture, since the two refusals left the texture alone.
    EXPECT_EQ(texture.Width(), 16);
}

TEST(PngJpegImageDecoderTest, TheBoundIsAHostSetting) {
    // Must be in place before FromHostSettings, which reads the current configuration once and
    // keeps the number.
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration().With("maxImageDimension", "8"));
    const auto decoder = PngJpegImageDecoder::FromHostSettings();
    Engine::Texture2D texture(2, 2);
    EXPECT_TRUE(Decode(*decoder, texture, EncodePng(8, 8)));
    EXPECT_FALSE(Decode(*decoder, texture, EncodePng(9, 8)));
}

TEST(ImageTextureStoreTest, LoadsPicturesAmongTheResourcesInTheBackground) {
    ScopedFrameLoop loop;  // the background loads run on its thread pool
    const Bytes png = EncodePng(3, 3);
    Engine::ScopedResourceStore resources(
        std::make_shared<VantaTranslationClient::MemoryResourceStore>(
            std::map<std::string, std::string, std::less<>>{
                {"FakeUsers/7.png", std::string(png.begin(), png.end())},
                {"FakeUsers/8.png", "no picture"},
            }));
    Engine::ScopedImageDecoder decoder(std::make_shared<PngJpegImageDecoder>(64));
    Engine::ScopedTextureStore textures(std::make_shared<ImageTextureStore>());

    const auto texture = Engine::Textures::Load("FakeUsers/7");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Name(), "FakeUsers/7");
    // "8" has a resource that does not decode and "9" has none under any extension; both give
    // null.
    EXPECT_EQ(Engine::Textures::Load("FakeUsers/8"), nullptr);
    EXPECT_EQ(Engine::Textures::Load("FakeUsers/9"), nullptr);

    const auto request = Engine::Textures::LoadAsync("FakeUsers/7");
    const auto missing = Engine::Textures::LoadAsync("FakeUsers/9");
    // A load that never finishes fails the assertions below after five seconds instead of hanging
    // the test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((!request->IsDone() || !missing->IsDone()) &&
           std::chrono::steady_clock::now() < deadline) {
        // This thread only yields and never runs the loop, so the requests have to become done
        // without its help.
        std::this_thread::yield();
    }
    ASSERT_TRUE(request->IsDone());
    ASSERT_NE(request->Asset(), nullptr);
    EXPECT_EQ(request->Asset()->Height(), 3);
    // A missing picture must still complete its request, with a null asset, or callers would wait
    // forever.
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
}

}  // namespace
}  // namespace Norvale::Host
