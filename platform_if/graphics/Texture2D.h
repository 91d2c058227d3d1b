#pragma once
// A picture in memory: RGBA pixels, four bytes each, rows from the top. A texture is made with a
// size and may be filled again later with another size (the image decoder sizes it to the image).
//
//   auto texture = std::make_shared<Engine::Texture2D>(2, 2);
//   if (Engine::ImageConversion::LoadImage(*texture, bytes)) image->SetTexture(texture);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture2D {
  public:
    // A texture of that size, every pixel transparent black. A negative size counts as 0.
    Texture2D(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Width x height x 4 bytes.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // Takes a new size and its pixels; `rgba` must hold width x height x 4 bytes
    // (System::ArgumentException otherwise, and the texture stays as it was).
    void Reinitialize(int width, int height, std::vector<std::uint8_t> rgba);

    // What widgets show it by; "" until set.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace Engine
