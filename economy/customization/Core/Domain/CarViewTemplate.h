#pragma once
// A car's scene template as its configuration names it: the template registered with the scene
// world, and the body colours that template is painted with.

#include "economy/customization/Core/Domain/ColorsList.h"

#include <string>

namespace Norvale::Features::Customization::Core::Domain {

struct CarViewTemplate {
    // The name `World::Instantiate` takes.
    std::string Name;
    ColorsList BodyColors;
};

}  // namespace Norvale::Features::Customization::Core::Domain
