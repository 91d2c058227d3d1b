/*
 * Registers builder functions with the scene world for the round result screen and its rows. One
 * function builds the four racer rows, which differ only in name, while the empty row and the
 * screen have builders of their own. The builders assemble an object tree, collect the pieces into
 * a Parts struct and hand it to the component that runs them. Screen and rows are tied by name:
 * the screen receives the same template names that are registered here as keys.
 */
#include "game/results/RoundResultTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "game/results/VantaRoundResultScreen.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/RawImage.h"
#include "platform_if/ui/ScrollRect.h"
#include "platform_if/ui/Text.h"
#include "toolkit/ui/SceneObjectExtensions.h"

#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::RoundResult {
namespace {

using Application::SharedUI::CreateChild;

// The template's name also becomes the name of the root object. The avatars pointer is shared by
// the rows and passed on to each row's widget.
std::shared_ptr<Scene::GameObject> BuildRow(
    Scene::World& world, const std::string& name,
    const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = world.CreateUIObject(name);
    // This height must stay equal to the onTrackItemHeight given to the screen in BuildScreen, so
    // both use ItemHeight, 180.
    root->GetRectTransform()->SetSizeDelta({1080, ItemHeight});
    root->AddComponent<UI::Image>();
    auto avatarObject = CreateChild(world, "Avatar", *root);
    auto avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    avatar->SetDefaultAvatars(avatars);
    RoundResultItem::Parts parts;
    parts.avatar = avatar;
    parts.title = CreateChild(world, "Title", *root)->AddComponent<UI::RichText>();
    parts.car = CreateChild(world, "Car", *root)->AddComponent<CarRace::VantaUICarView>();
    // The parts are moved into the item here, so every part has to be set before this line.
    root->AddComponent<RoundResultItem>(std::move(parts));
    return root;
}

std::shared_ptr<Scene::GameObject> BuildEmptyRow(Scene::World& world) {
    auto root = world.CreateUIObject(EmptyTrackItemTemplate);
    root->GetRectTransform()->SetSizeDelta({1080, ItemHeight});
    root->AddComponent<UI::Image>();
    // An empty row carries the same component as a racer row, but no avatar, title or car is built
    // for it, so its Parts stay at their defaults.
    root->AddComponent<RoundResultItem>(RoundResultItem::Parts{});
    return root;
}

// Returns the container object, not its layout group, because the screen's parts hold the object
// that rows are put under.
std::shared_ptr<Scene::GameObject> BuildList(Scene::World& world, const std::string& name,
                                             Scene::GameObject& parent) {
    auto list = CreateChild(world, name, parent);
    list->AddComponent<UI::VerticalLayoutGroup>();
    return list;
}

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(VantaRoundResultScreen::ViewId);
    VantaRoundResultScreen::Parts parts;
    parts.title = CreateChild(world, "Title", *root)->AddComponent<UI::RichText>();

    auto scroll = CreateChild(world, "Scroll", *root);
    SceneObjectExtensions::Stretch(*scroll);
    auto scrollRect = scroll->AddComponent<UI::ScrollRect>();
    auto content = CreateChild(world, "Content", *scroll);
    content->AddComponent<UI::VerticalLayoutGroup>();
    // Making the content a child of the scroll object does not link the two; the scroll rect has
    // to be told what it moves.
    scrollRect->SetContent(content);
    scrollRect->SetHorizontal(false);
    parts.scrollViewContent = content;

    // The content's children are created from top to bottom: top section, on-track list, off-track
    // header, off-track list. Moving one of these blocks changes the order of the siblings under
    // the vertical layout.
    auto topSection = CreateChild(world, "TopSection", *content);
    parts.topSectionSpacer = CreateChild(world, "Spacer", *topSection);
    parts.topSectionSpacer->SetActive(false);
    parts.topSectionBanner = CreateChild(world, "Banner", *topSection);
    parts.topSectionBanner->AddComponent<UI::Image>();
    parts.topSectionOnTrack = CreateChild(world, "OnTrack", *topSection);
    parts.topSectionOnTrack->AddComponent<UI::RichText>();
    parts.onTrackListContainer = BuildList(world, "OnTrackList", *content);
    CreateChild(world, "OffTrackHeader", *content)->AddComponent<UI::RichText>();
    parts.offTrackListContainer = BuildList(world, "OffTrackList", *content);

    // The button hangs from the root and not from the content, so it stays in place while the
    // standings scroll.
    auto continueObject = CreateChild(world, "Continue", *root);
    continueObject->AddComponent<UI::Image>();
    parts.continueButton = continueObject->AddComponent<UI::Button>();

    parts.onTrackItem = OnTrackItemTemplate;
    parts.onTrackWinnerItem = OnTrackWinnerItemTemplate;
    parts.offTrackItem = OffTrackItemTemplate;
    parts.offTrackPlayerItem = OffTrackPlayerItemTemplate;
    parts.emptyTrackItem = EmptyTrackItemTemplate;
    parts.onTrackItemHeight = ItemHeight;
    root->AddComponent<VantaRoundResultScreen>(std::move(parts));
    return root;
}

}  // namespace

void RegisterRoundResultTemplates(Scene::World& world,
                                  std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    world.RegisterTemplate(VantaRoundResultScreen::ViewId, BuildScreen);
    world.RegisterTemplate(EmptyTrackItemTemplate, BuildEmptyRow);
    for (const char* name : {OnTrackItemTemplate, OnTrackWinnerItemTemplate, OffTrackItemTemplate,
                             OffTrackPlayerItemTemplate}) {
        // The lambda copies the name pointer, which is enough because it points at a string
        // literal that lives as long as the program. The copied shared pointer keeps the avatars
        // alive for as long as the builder is registered.
        world.RegisterTemplate(
            name, [name, avatars](Scene::World& scene) { return BuildRow(scene, name, avatars); });
    }
}

}  // namespace Norvale::Features::Gameplay::RoundResult
