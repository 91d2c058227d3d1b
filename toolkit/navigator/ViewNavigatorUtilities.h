#pragma once
// The canvas that every screen lives under.

#include "platform_if/ui/Canvas.h"

#include <memory>

namespace ViewNavigator::Utilities::ViewNavigatorUtilities {

// The live canvas registered under "views"; when there is none, one is created with the name
// "ViewsCanvas" and the canvas builder's other defaults. The game creates this canvas with its own
// settings before anything asks for it.
std::shared_ptr<Norvale::UI::Canvas> GetOrInstantiateCanvas();

}  // namespace ViewNavigator::Utilities::ViewNavigatorUtilities
