/*
 * Checks that a view is made once per id under the views canvas, and made again when its object or
 * its scene world is gone. The fixture hosts a world with one template, serves the view settings
 * from memory and starts each test with an empty view cache.
 */
#include "app/shared/ui/views/ViewProvider.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/IResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/navigator/ViewNavigatorUtilities.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Application::SharedUI {
namespace {

using ::ViewNavigator::Infrastructure::Behaviours::VantaView;

class HomeScreen : public VantaView {};
// Not put in any template here: it is the wrong type to ask for.
class ShopScreen : public VantaView {};

// "HomeScreen" names the template the fixture registers and "Broken" one that is never registered,
// so an id can fail at the settings lookup or at the template lookup.
class SettingsStore final : public Engine::IResourceStore {
  public:
    std::optional<std::string> LoadText(std::string_view name) const override {
        if (name != "Settings/ViewSettings") return std::nullopt;
        return R"({"settings": [{"viewName": "HomeScreen", "viewTemplate": "HomeTemplate"},
                                {"viewName": "Broken", "viewTemplate": "NoSuchTemplate"}]})";
    }
};

class ViewProviderTest : public ::testing::Test {
  protected:
    ViewProviderTest() {
        host_.World().RegisterTemplate("HomeTemplate", [](Scene::World& world) {
            auto root = world.CreateUIObject("HomeScreen");
            root->AddComponent<HomeScreen>();
            return root;
        });
    }

    Host::ScopedSceneHost host_;
    Engine::ScopedResourceStore store_{std::make_shared<SettingsStore>()};
    ViewProvider::ScopedViewCache views_;
};

TEST_F(ViewProviderTest, AViewIsMadeOnceUnderTheViewsCanvasAndAgainOnceDestroyed) {
    const auto first = ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen");
    ASSERT_NE(first, nullptr);
    const auto canvas =
        ::ViewNavigator::Utilities::ViewNavigatorUtilities::GetOrInstantiateCanvas();
    EXPECT_EQ(first->Transform().Parent(), &canvas->Transform());
    EXPECT_EQ(ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen"), first);

    Scene::Destroy(*first->GameObject());
    // A frame passes so that the destroyed object is gone before the next request.
    host_.RunFrames(1, 0.01f);
    const auto second = ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen");
    ASSERT_NE(second, nullptr);
    // `first` still holds the old component, so a new one cannot share its address and the
    // comparison is reliable.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Transform().Parent(), &canvas->Transform());
    EXPECT_EQ(ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen"), second);
}

TEST_F(ViewProviderTest, ACachedViewOfAnotherTypeIsACastErrorAndStays) {
    const auto home = ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen");
    EXPECT_THROW(ViewProvider::GetOrInstantiate<ShopScreen>("HomeScreen"),
                 System::InvalidCastException);
    // HomeScreen derives from VantaView, so the cast succeeds and gives back the entry that
    // outlived the failed request.
    EXPECT_EQ(ViewProvider::GetOrInstantiate<VantaView>("HomeScreen"), home);
}

TEST_F(ViewProviderTest, AnIdWithoutATemplateFailsAndStoresNothing) {
    EXPECT_THROW(ViewProvider::GetOrInstantiate<HomeScreen>("Unknown"), System::ArgumentException);
    EXPECT_THROW(ViewProvider::GetOrInstantiate<HomeScreen>("Broken"), System::ArgumentException);
    // Instantiate threw before Store ran, so neither id left an entry.
    EXPECT_TRUE(ViewProvider::Slot().Current()->Views.empty());
}

TEST_F(ViewProviderTest, ViewsOfAnEarlierSceneWorldAreMadeAgain) {
    std::shared_ptr<HomeScreen> old;
    {
        // While this inner host lives, its world is the current one. Templates belong to a world,
        // so it registers its own.
        Host::ScopedSceneHost other;
        other.World().RegisterTemplate("HomeTemplate", [](Scene::World& world) {
            auto root = world.CreateUIObject("HomeScreen");
            root->AddComponent<HomeScreen>();
            return root;
        });
        old = ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen");
    }
    // The inner world's entry is still cached, but its WorldId differs from the current world's,
    // so Live returns null without asking the old component anything.
    const auto fresh = ViewProvider::GetOrInstantiate<HomeScreen>("HomeScreen");
    EXPECT_NE(fresh, old);
    EXPECT_EQ(&fresh->World(), &host_.World());
}

}  // namespace
}  // namespace Norvale::Application::SharedUI
