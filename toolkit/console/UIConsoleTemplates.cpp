/*
 * Describes the console panel and its message row as trees of scene objects built in code, and
 * registers the two builder functions with a world. Each builder puts the component on the root
 * object and stores the widgets it makes in that component's public fields, which is how the
 * component later reaches them. The panel knows its row only by template name, so a row is looked
 * up when a message needs one.
 */
#include "toolkit/console/UIConsoleTemplates.h"

#include "platform_if/ui/Image.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/Text.h"
#include "toolkit/console/VantaUIConsole.h"
#include "toolkit/console/VantaUILogMessage.h"

#include <memory>
#include <string>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

namespace {

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, const std::string& name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateUIObject(name);
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

std::shared_ptr<UI::RichText> Label(Scene::World& world, const std::string& name,
                                    Scene::GameObject& parent, float fontSize) {
    auto label = Child(world, name, parent)->AddComponent<UI::RichText>();
    label->SetFontSize(fontSize);
    label->SetRaycastTarget(false);
    return label;
}

// The name serves as both object name and caption. The starting state is set without raising the
// change event; the console reads it when shown.
std::shared_ptr<UI::Toggle> Filter(Scene::World& world, const std::string& name,
                                   Scene::GameObject& parent, bool on) {
    auto object = Child(world, name, parent);
    object->AddComponent<UI::Image>();
    auto toggle = object->AddComponent<UI::Toggle>();
    toggle->SetIsOnWithoutNotify(on);
    Label(world, "Label", *object, 28)->SetText(name);
    return toggle;
}

std::shared_ptr<UI::Button> TextButton(Scene::World& world, const std::string& name,
                                       Scene::GameObject& parent) {
    auto object = Child(world, name, parent);
    object->AddComponent<UI::Image>();
    auto button = object->AddComponent<UI::Button>();
    Label(world, "Label", *object, 28)->SetText(name);
    return button;
}

std::shared_ptr<Scene::GameObject> BuildLogMessage(Scene::World& world) {
    auto root = world.CreateUIObject("UILogMessage");
    auto row = root->AddComponent<VantaUILogMessage>();
    row->Background = root->AddComponent<UI::Image>();
    root->AddComponent<UI::VerticalLayoutGroup>();
    row->MessageText = Label(world, "Message", *root, 26);
    // The trace has an object of its own, with the text inside it, so that a row can hide its
    // trace and keep its message.
    row->StackTraceObject = Child(world, "StackTrace", *root);
    row->StackTraceText = Label(world, "Text", *row->StackTraceObject, 20);
    row->btnCopy = TextButton(world, "Copy", *root);
    return root;
}

std::shared_ptr<Scene::GameObject> BuildConsole(Scene::World& world) {
    auto root = world.CreateUIObject("UIConsole");
    auto console = root->AddComponent<VantaUIConsole>();
    auto& rect = *root->GetRectTransform();
    // Anchored along the parent's bottom edge with the pivot at the bottom: width 0 means as wide
    // as the parent, and the height of 900 extends upwards. Dragging the handle up by 120
    // therefore moves the top edge to 1020.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 900});
    root->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.85f});
    console->consoleTransform = root;
    console->rectTransformTrigger = root->AddComponent<UI::RectTransformTrigger>();

    auto toolbar = Child(world, "Toolbar", *root);
    toolbar->AddComponent<UI::HorizontalLayoutGroup>();
    console->clearButton = TextButton(world, "Clear", *toolbar);
    // The console's own filter flags start false and take these states on the first Show.
    console->debugToggle = Filter(world, "Debug", *toolbar, true);
    console->warningToggle = Filter(world, "Warning", *toolbar, true);
    console->errorToggle = Filter(world, "Error", *toolbar, true);
    console->stackTraceToggle = Filter(world, "StackTrace", *toolbar, false);
    console->closeButton = TextButton(world, "Close", *toolbar);

    auto handle = Child(world, "Handle", *root);
    handle->AddComponent<UI::Image>();
    console->layoutButton = handle->AddComponent<UI::DragTrigger>();

    auto view = Child(world, "Scroll", *root);
    console->scroll = view->AddComponent<UI::ScrollRect>();
    console->scroll->SetHorizontal(false);
    auto content = Child(world, "Messages", *view);
    content->AddComponent<UI::VerticalLayoutGroup>();
    console->scroll->SetContent(content);
    // The scrolled content is also the parent of the rows, stacked in sibling order.
    console->logMessageParent = content;
    console->vantaUiLogMessage = std::string(LogMessageTemplateName);
    return root;
}

}  // namespace

// Call this before the console manager is first used in the world: the manager tries to create the
// console once per world and does not retry after finding no template.
void RegisterUIConsoleTemplates(Scene::World& world) {
    world.RegisterTemplate(std::string(LogMessageTemplateName), BuildLogMessage);
    world.RegisterTemplate(std::string(ConsoleTemplateName), BuildConsole);
}

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole
