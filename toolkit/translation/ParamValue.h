#pragma once
// A value put into a placeholder: anything with a text form (numbers, text, objects of ours with
// a ToString), or null, which counts as no value. The text form is taken when the value is made:
// integers in decimal digits, floats in their shortest round-trip form with a "." separator,
// whatever the device's culture.
//
//   translator.TranslateByPosition("day_x", {3});           // "@%1" becomes "3"
//   translator.TranslateByPosition("price", {"0.99 EUR"});

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/Object.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace Norvale::Translation {

class ParamValue {
  public:
    ParamValue() = default;
    ParamValue(std::nullptr_t) {}

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, ParamValue> &&
             !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>) ParamValue(const T& value)
        : text_(System::IsNull(value) ? Functional::Maybe::Maybe<std::string>()
                                      : Functional::Maybe::ToMaybe(System::ToString(value))) {}

    bool IsNull() const { return !text_.HasValue(); }
    // The text form; Nothing for a null value.
    const Functional::Maybe::Maybe<std::string>& Text() const { return text_; }

    std::string ToString() const { return text_.HasValue() ? text_.Value() : std::string(); }
    friend bool operator==(const ParamValue& left, const ParamValue& right) {
        return left.text_ == right.text_;
    }

  private:
    Functional::Maybe::Maybe<std::string> text_;
};

}  // namespace Norvale::Translation
