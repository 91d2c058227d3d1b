/*
 * Turns a tag colour into its hex text by using the enumerator's number as a table index.
 */
#include "core/logger/TagColors.h"

#include "platform_if/runtime/Exceptions.h"

#include <array>

namespace Norvale::Logger::Utilities {

std::string TagColors::GetHexaFrom(TagColor tagColor) {
    // Order is the key: Aqua is 0 and Yellow 19, so an enumerator added or moved needs the same
    // change here.
    static constexpr std::array<const char*, 20> hexa{
        "#00ffffff", "#000000ff", "#0000ffff", "#a52a2aff", "#0000a0ff", "#ff00ffff", "#008000ff",
        "#808080ff", "#add8e6ff", "#00ff00ff", "#800000ff", "#000080ff", "#808000ff", "#ffa500ff",
        "#800080ff", "#ff0000ff", "#c0c0c0ff", "#008080ff", "#ffffffff", "#ffff00ff",
    };
    const auto index = static_cast<std::int32_t>(tagColor);
    if (index < 0 || index >= static_cast<std::int32_t>(hexa.size())) {
        throw System::ArgumentOutOfRangeException("tagColor");
    }
    return hexa[static_cast<std::size_t>(index)];
}

}  // namespace Norvale::Logger::Utilities
