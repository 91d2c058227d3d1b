#pragma once

#include <cstdint>
#include <string>

namespace Norvale::Logger::Utilities {

enum class TagColor : std::int32_t {
    Aqua,
    Black,
    Blue,
    Brown,
    Darkblue,
    Fuchsia,
    Green,
    Grey,
    Lightblue,
    Lime,
    Maroon,
    Navy,
    Olive,
    Orange,
    Purple,
    Red,
    Silver,
    Teal,
    White,
    Yellow,
};

class TagColors {
  public:
    TagColors() = delete;

    // The colour as "#rrggbbaa"; System::ArgumentOutOfRangeException naming "tagColor" for a value
    // outside the enumeration.
    static std::string GetHexaFrom(TagColor tagColor);
};

}  // namespace Norvale::Logger::Utilities
