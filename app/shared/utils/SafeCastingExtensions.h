#pragma once
// Type tests on handles: whether the object behind a handle is a T.
//
//   if (SafeCastingExtensions::Is<VantaView>(component, view)) view->Show();
//   SafeCastingExtensions::IfIs<Popup>(view, [](const std::shared_ptr<Popup>& popup) { ... });

#include <memory>
#include <type_traits>

namespace Norvale::SafeCastingExtensions {

// False for a null handle.
template <class T, class U>
bool Is(const std::shared_ptr<U>& target) {
    return std::dynamic_pointer_cast<T>(target) != nullptr;
}

// `value` becomes `target` as a T (null when it is not one); returns whether it is.
template <class T, class U>
bool Is(const std::shared_ptr<U>& target, std::shared_ptr<T>& value) {
    value = std::dynamic_pointer_cast<T>(target);
    return value != nullptr;
}

// When an action is given and `target` is a T, calls it: without argument, or with `target` as
// a T.
template <class T, class U, class Action>
void IfIs(const std::shared_ptr<U>& target, Action&& action) {
    if constexpr (std::is_constructible_v<bool, Action&>) {
        if (!static_cast<bool>(action)) return;
    }
    const auto value = std::dynamic_pointer_cast<T>(target);
    if (!value) return;
    if constexpr (std::is_invocable_v<Action&, const std::shared_ptr<T>&>) {
        action(value);
    } else {
        action();
    }
}

}  // namespace Norvale::SafeCastingExtensions
