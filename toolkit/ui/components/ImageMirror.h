#pragma once
// The image-mirror component as stored screen templates name it: `Components::ImageMirror`, and
// its twin `Norvale::UI::ImageMirror`, which behaves the same.

#include "toolkit/ui/components/MirroredImage.h"

namespace Components {

class ImageMirror final : public Detail::MirroredImage {};

}  // namespace Components

namespace Norvale::UI {

class ImageMirror final : public ::Components::Detail::MirroredImage {};

}  // namespace Norvale::UI
