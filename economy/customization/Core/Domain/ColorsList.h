#pragma once
// A list of colours set in the editor: a car template's body colours.

#include "platform_if/scene/Color.h"

#include <vector>

namespace Norvale::Features::Customization::Core::Domain {

struct ColorsList {
    std::vector<Scene::Color> Colors;
};

}  // namespace Norvale::Features::Customization::Core::Domain
