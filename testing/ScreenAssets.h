#pragma once
// For tests that open screens and popups by view id from the game's own assets: the assets'
// resources (view settings, settings assets) and sound clips, an empty view cache and the "views"
// canvas, all for the test's scope. Make it after the scene host, as a member of the fixture.
//
//   Norvale::Host::ScopedSceneHost host;
//   Norvale::Testing::ScreenAssets screens;
//   auto room = RoomScreenProvider::View();

#include "app/shared/ui/views/ViewProvider.h"
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/ui/Canvas.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <memory>

namespace Norvale::Testing {

struct ScreenAssets {
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    std::shared_ptr<UI::Canvas> canvas =
        Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
            .WithId("views")
            .WithName("ViewsCanvas")
            .Create();
};

}  // namespace Norvale::Testing
