/*
 * Checks the tooltip widgets, their animator controller and the provider together in a hosted
 * scene world. The fixture registers one "Tooltip" template, which each test instantiates before
 * looking at the object's active state, its triggers, its label or its position. Time moves by
 * RunFrames, so the closing animation advances only by the frames a test asks for.
 */
#include "app/shared/ui/tooltips/TextTooltipWidget.h"
#include "app/shared/ui/tooltips/TextTooltipWidgetController.h"
#include "app/shared/ui/tooltips/TooltipAnimator.h"
#include "app/shared/ui/tooltips/TooltipWidgetProvider.h"
#include "host/scene/SceneHost.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/LoggedErrors.h"
#include "toolkit/translation/DefaultTranslator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {
namespace {

// Gives each test a world with a tooltip whose animator and widget sit on the root, with the
// bubble and background as its children. The anchor stands at (10, 20, 3), away from the origin,
// so a bubble that was never moved fails the position check.
class TooltipTest : public ::testing::Test {
  protected:
    TooltipTest() {
        world_.RegisterTemplate("Tooltip", [](Scene::World& world) {
            auto root = world.CreateUIObject("Tooltip");
            auto animator = root->AddComponent<Animation::Animator>();
            animator->SetController(TooltipAnimatorController(0.5f));
            auto bubble = world.CreateUIObject("Bubble");
            bubble->Transform().SetParent(&root->Transform());
            auto background = world.CreateUIObject("Background");
            background->Transform().SetParent(&root->Transform());
            auto label = bubble->AddComponent<UI::RichText>();
            auto tooltip = root->AddComponent<TextTooltipWidget>();
            tooltip->SetAnimator(animator);
            tooltip->SetBackground(background->AddComponent<UI::Button>());
            tooltip->SetTooltipTransform(&bubble->Transform());
            tooltip->SetLabel(label);
            return root;
        });
        anchor_ = world_.CreateUIObject("Anchor");
        anchor_->Transform().SetPosition({10, 20, 3});
    }

    // Must stay declared before world_, which refers into it. Members are destroyed in reverse
    // order, so anchor_ is released before the host goes.
    Host::ScopedSceneHost host_;
    Scene::World& world_ = host_.World();
    std::shared_ptr<Scene::GameObject> anchor_;
};

TEST_F(TooltipTest, StartsHiddenAndShowsAtTheAnchorWithTheDirectionsTrigger) {
    const auto tooltip = world_.Instantiate<TextTooltipWidget>("Tooltip");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->GameObject()->ActiveSelf());

    tooltip->Show(anchor_->Transform(), TooltipDirection::DownLeft, "Too short");
    EXPECT_TRUE(tooltip->GameObject()->ActiveSelf());
    // No frame has run since Show, so the trigger is still set.
    EXPECT_TRUE(tooltip->Animator()->IsTriggerSet("openDownLeft"));
    EXPECT_EQ(tooltip->Label()->Text(), "Too short");
    const auto position = tooltip->TooltipTransform()->Position();
    EXPECT_FLOAT_EQ(position.x, 10);
    EXPECT_FLOAT_EQ(position.y, 20);
    EXPECT_FLOAT_EQ(position.z, 3);
}

TEST_F(TooltipTest, EveryDirectionHasItsTriggerAndOtherValuesAreOutOfRange) {
    const char* expected[] = {"openUp",     "openDown",    "openLeft",     "openRight",
                              "openUpLeft", "openUpRight", "openDownLeft", "openDownRight"};
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(TooltipWidget::OpenTrigger(static_cast<TooltipDirection>(d)), expected[d]);
    }
    const auto tooltip = world_.Instantiate<TextTooltipWidget>("Tooltip");
    // 8 is one past the last direction and -1 one before the first, so both bounds of
    // OpenTrigger's check are tested.
    for (const int value : {8, -1}) {
        try {
            tooltip->Show(anchor_->Transform(), static_cast<TooltipDirection>(value));
            ADD_FAILURE() << value;
        } catch (const System::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "direction");
            EXPECT_NE(std::string(error.what()).find(std::to_string(value)), std::string::npos);
        }
    }
    // Show looks up the trigger before it activates anything, so the failed calls leave the
    // tooltip hidden.
    EXPECT_FALSE(tooltip->GameObject()->ActiveSelf());
}

TEST_F(TooltipTest, ATapOnTheBackgroundClosesOnlyWhenTheStateMachineExits) {
    const auto tooltip = world_.Instantiate<TextTooltipWidget>("Tooltip");
    tooltip->Show(anchor_->Transform(), TooltipDirection::Up, "Hi");
    // These frames let the open trigger take the state machine from Hidden to Open, the one state
    // that "close" leads out of.
    host_.RunFrames(2, 0.1f);
    ASSERT_TRUE(tooltip->Background()->Click());
    EXPECT_EQ(tooltip->Animator()->TriggerSetCount("close"), 1);
    // 0.3 s after the tap is still within the 0.5 s closing state, so the tooltip stays active.
    // Six more frames make 0.9 s, past its end.
    host_.RunFrames(3, 0.1f);
    EXPECT_TRUE(tooltip->GameObject()->ActiveSelf());
    host_.RunFrames(6, 0.1f);
    EXPECT_FALSE(tooltip->GameObject()->ActiveSelf());
}

TEST_F(TooltipTest, ControllerShowsTheSharedTooltipTranslatedOrLogsBeforeInit) {
    // Keeps the State that Init installs below from reaching other tests: the earlier one comes
    // back when the scope ends.
    System::ScopedInstall<const TooltipWidgetProvider::State> keep(TooltipWidgetProvider::Slot());
    const auto shared = world_.Instantiate<TextTooltipWidget>("Tooltip");
    auto buttonObject = world_.CreateUIObject("Help");
    buttonObject->Transform().SetPosition({1, 2, 0});
    const auto button = buttonObject->AddComponent<UI::Button>();
    const auto made = buttonObject->AddComponent<TextTooltipWidgetController>();
    made->SetTriggerButton(button);
    made->SetMessageKey("help_text");
    made->SetDirection(TooltipDirection::Right);

    const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] { made->ShowTooltip(); });
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(shared->GameObject()->ActiveSelf());

    // The map's key is "HELP_TEXT" while the controller asks for "help_text", so the translation
    // must be found whatever the case of the key.
    TooltipWidgetProvider::Init(shared,
                                std::make_shared<Translation::DefaultTranslator>(
                                    Translation::TranslationMap::Of({{"HELP_TEXT", "Help!"}})));
    made->ShowTooltip();
    EXPECT_TRUE(shared->GameObject()->ActiveSelf());
    EXPECT_EQ(shared->Label()->Text(), "Help!");
    EXPECT_TRUE(shared->Animator()->IsTriggerSet("openRight"));
    EXPECT_FLOAT_EQ(shared->TooltipTransform()->Position().x, 1);
}

}  // namespace
}  // namespace Norvale::Application::SharedUI
