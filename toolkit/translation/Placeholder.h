#pragma once
// One placeholder found in a translated text:
//   "@%N"      positional, the N-th value counting from 1 (Position = N - 1)
//   "{name}"   named value
//   "{#KEY}"   the text of another translation key

#include <cstdint>
#include <limits>
#include <string>

namespace Norvale::Translation {

class Placeholder {
  public:
    static constexpr std::int32_t InvalidPosition = std::numeric_limits<std::int32_t>::max();

    Placeholder() = default;
    Placeholder(std::string text, std::string name, std::int32_t position, bool isTranslationKey);

    // The whole placeholder, character for character, as written in the text.
    const std::string& Text() const { return text_; }
    // The name between the braces without "#"; empty for a positional placeholder.
    const std::string& Name() const { return name_; }
    std::int32_t Position() const { return position_; }
    bool IsTranslationKey() const { return isTranslationKey_; }

    bool IsPositional() const { return position_ != InvalidPosition; }
    bool IsNamed() const { return !name_.empty(); }
    bool IsNamedParameter() const { return IsNamed() && !isTranslationKey_; }
    std::string KeyName() const;

  private:
    std::string text_;
    std::string name_;
    std::int32_t position_ = InvalidPosition;
    bool isTranslationKey_ = false;
};

}  // namespace Norvale::Translation
