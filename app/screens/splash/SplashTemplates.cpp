/*
 * Gives the scene world a builder that assembles the splash in code: a root object with the screen
 * component, and a child holding the logo image.
 */
#include "app/screens/splash/SplashTemplates.h"

#include "app/screens/splash/VantaSplashScreen.h"

namespace Norvale::Features::Splash {
namespace {

std::shared_ptr<Scene::GameObject> BuildSplash(Scene::World& world) {
    auto root = world.CreateUIObject(SplashScreenTemplate);
    auto splash = root->AddComponent<VantaSplashScreen>();
    auto logo = world.CreateUIObject("Logo");
    logo->Transform().SetParent(&root->Transform(), false);
    splash->logoImage = logo->AddComponent<UI::Image>();
    splash->defaultLogo = "logo_en";
    // English has no entry because a language missing from the list falls back to defaultLogo:
    // "fr" gives logo_fr, "en" gives logo_en.
    for (const char* language : {"es", "fr", "de", "it", "pt"}) {
        splash->logos.push_back({language, std::string("logo_") + language});
    }
    return root;
}

}  // namespace

void RegisterSplashTemplates(Scene::World& world) {
    world.RegisterTemplate(SplashScreenTemplate, BuildSplash);
}

}  // namespace Norvale::Features::Splash
