/*
 * Asks the canvas builder for the views canvas under one fixed id, so repeated calls ask for the
 * same canvas.
 */
#include "toolkit/navigator/ViewNavigatorUtilities.h"

#include "toolkit/ui/CanvasBuilder.h"

namespace ViewNavigator::Utilities::ViewNavigatorUtilities {

std::shared_ptr<Norvale::UI::Canvas> GetOrInstantiateCanvas() {
    return Norvale::Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
        .WithId("views")
        .WithName("ViewsCanvas")
        .Create();
}

}  // namespace ViewNavigator::Utilities::ViewNavigatorUtilities
