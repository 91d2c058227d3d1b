/*
 * Drives the life of scene objects and their components, from creation through waking, starting
 * and updating to destruction. An attached component goes through ActivateComponent, which calls
 * Awake once and, if the component is enabled, puts it on the update list and the queue of pending
 * starts; UpdatePass empties that queue before it walks the list. Destroy requests and scene loads
 * are only queued, and EndOfFrame carries them out. Hooks can call back into the world, so the
 * code changes its own state before a hook runs, walks copies or fixed counts, and checks the
 * owner, alive and active flags again afterwards.
 */
#include "platform_if/scene/World.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/rx/ApplicationPauseAndFocus.h"
#include "platform_if/rx/ApplicationQuit.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Norvale::Scene {
namespace {

// Every object of a subtree, parents before children, descending only into children that the
// filter accepts.
template <typename Filter>
void CollectSubtree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& out,
                    const Filter& descend) {
    // The starting object is taken without asking the filter; a rejected child drops out with
    // everything below it. The shared handles keep the collected objects alive while hooks run on
    // them.
    out.push_back(object.shared_from_this());
    for (Transform* child : object.Transform().Children()) {
        if (descend(child->GameObject())) CollectSubtree(child->GameObject(), out, descend);
    }
}

}  // namespace

World::World() {
    static std::uint64_t lastId = 0;
    // Incremented before use, so the first world gets 1 and no world starts with 0.
    id_ = ++lastId;
}

World::~World() {
    // The slot is cleared only when it holds this world, so another world made current in the
    // meantime stays current.
    if (CurrentSlot().Peek() == this) CurrentSlot().Install(nullptr);
    // Handles kept elsewhere must see every object and component as gone, and must not reach
    // into objects that are released here.
    for (const auto& object : objects_) {
        object->alive_ = false;
        object->transform_.parent_ = nullptr;
        object->transform_.children_.clear();
        for (const auto& component : object->components_) component->owner_ = nullptr;
    }
}

World& World::Current() {
    // The slot does not own the world: a world leaves the slot when it ends.
    World* const world = CurrentSlot().Peek();
    if (world == nullptr) throw System::InvalidOperationException("No scene world is current.");
    return *world;
}

bool World::HasCurrent() {
    return CurrentSlot().Peek() != nullptr;
}

void World::SetCurrent(World* world) {
    CurrentSlot().Install(Unowned(world));
}

std::shared_ptr<World> World::Unowned(World* world) {
    // The aliasing constructor with an empty owner gives a handle that points at the world but has
    // no reference count, so dropping it deletes nothing. For a null world the handle is null too,
    // which is how SetCurrent(nullptr) clears the slot.
    return std::shared_ptr<World>(std::shared_ptr<World>(), world);
}

System::ProcessSlot<World>& World::CurrentSlot() {
    static System::ProcessSlot<World> slot("Norvale::Scene::World::Current");
    return slot;
}

template <typename Hook>
void World::Call(Component& component, Hook hook) {
    // An exception from one hook is reported here and goes no further, so the remaining components
    // still get their calls. The hook may have disabled or detached the component, so callers that
    // go on using it must check its state again.
    try {
        hook(component);
    } catch (...) {
        ReportError(std::current_exception());
    }
}

void World::ReportError(std::exception_ptr error) const {
    // An installed sink replaces the stderr output rather than adding to it.
    if (errorSink_) {
        errorSink_(error);
        return;
    }
    std::fprintf(stderr, "exception %s: %s\n", System::TypeNameOf(error).c_str(),
                 System::MessageOf(error).c_str());
}

// Objects ---------------------------------------------------------------------------------------

std::shared_ptr<GameObject> World::Register(std::shared_ptr<GameObject> object) {
    // The index must equal the object's position in objects_; DestroyNow relies on it to find
    // where to start erasing. A new object is also listed as a root, since it has no parent yet.
    object->registryIndex_ = objects_.size();
    objects_.push_back(object);
    roots_.push_back(&object->transform_);
    return object;
}

std::shared_ptr<GameObject> World::CreateObject(std::string name) {
    return Register(std::make_shared<GameObject>(*this, std::move(name), ++nextInstanceId_));
}

std::shared_ptr<GameObject> World::CreateUIObject(std::string name) {
    auto object = CreateObject(std::move(name));
    object->AddRectTransform();
    return object;
}

// Returns a copy with owning handles, so callers can destroy objects while walking it even though
// that edits roots_. An entry may be dead by the time its turn comes, so such callers test alive_.
std::vector<std::shared_ptr<GameObject>> World::RootObjects() const {
    std::vector<std::shared_ptr<GameObject>> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_) roots.push_back(root->GameObject().shared_from_this());
    return roots;
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on whichever object is the root at the time of the call. PerformSceneLoad
    // tests roots only, so a marked object later moved below an unmarked root is destroyed with
    // that root.
    object.Transform().Root().GameObject().keptAcrossLoads_ = true;
}

// Lifecycle -------------------------------------------------------------------------------------

void World::OnAttached(GameObject& object, Component& component) {
    component.owner_ = &object;
    // Objects and components draw from the same counter, so their ids never coincide within a
    // world.
    component.instanceId_ = ++nextInstanceId_;
    ActivateComponent(component);
}

// Brings a component as far as its state allows: nothing on an inactive object, Awake alone when
// the component is disabled, Awake and OnEnable otherwise. Repeated calls are harmless, because
// awoken_ and lifecycleEnabled_ record what has already been done.
void World::ActivateComponent(Component& component) {
    GameObject* object = component.owner_;
    if (object == nullptr || !object->activeInHierarchy_) return;
    if (!component.awoken_) {
        if (constructionDepth_ > 0) {
            // Only the last entry is compared, so several components attached in a row to one
            // object make one entry. Attaching to A, B and then A again queues A twice; the second
            // wake finds its components already awake and enabled.
            if (pendingWake_.empty() || pendingWake_.back().lock().get() != object) {
                pendingWake_.push_back(object->weak_from_this());
            }
            return;
        }
        // Set before the call, so an Awake that switches its own object off and on again does not
        // run twice.
        component.awoken_ = true;
        Call(component, [](Component& c) { c.Awake(); });
        // Awake may have detached the component or deactivated the object; in either case OnEnable
        // must not follow.
        if (component.owner_ == nullptr || !object->activeInHierarchy_) return;
    }
    if (component.enabled_ && !component.lifecycleEnabled_) EnableComponent(component);
}

// The component is fully registered before OnEnable runs, so a hook that disables it again finds a
// valid index to remove. One that is switched on twice before its first Start is queued twice, and
// RunPendingStarts drops the second entry.
void World::EnableComponent(Component& component) {
    component.lifecycleEnabled_ = true;
    component.updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&component);
    if (!component.started_) pendingStarts_.push_back(component.weak_from_this());
    Call(component, [](Component& c) { c.OnEnable(); });
}

void World::DisableComponent(Component& component) {
    // OnDisable answers an earlier OnEnable, so a component that never got that far hears nothing.
    if (!component.lifecycleEnabled_) return;
    component.lifecycleEnabled_ = false;
    RemoveFromUpdateList(component);
    Call(component, [](Component& c) { c.OnDisable(); });
}

void World::RemoveFromUpdateList(Component& component) {
    if (component.updateIndex_ < 0) return;
    // The slot is emptied rather than erased, because erasing would shift the indices of later
    // components and disturb an UpdatePass that is walking the list. CompactUpdateList closes the
    // gaps afterwards.
    updateList_[static_cast<std::size_t>(component.updateIndex_)] = nullptr;
    component.updateIndex_ = -1;
    updateListDirty_ = true;
}

void World::CompactUpdateList() {
    if (!updateListDirty_) return;
    std::size_t kept = 0;
    // Packs the list in place, keeping its order: [A, null, B] becomes [A, B] and B's index
    // changes from 2 to 1. Writing never overtakes reading, since kept cannot exceed the position
    // being read.
    for (Component* component : updateList_) {
        if (component == nullptr) continue;
        component->updateIndex_ = static_cast<int>(kept);
        updateList_[kept++] = component;
    }
    updateList_.resize(kept);
    updateListDirty_ = false;
}

void World::OnActivated(GameObject& object) {
    const std::size_t count = object.components_.size();
    // The count is fixed because a component added by a hook is activated by its own OnAttached.
    // The second bound covers hooks that shorten the list.
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
        // Held, so that a hook destroying nothing of ours still cannot free it mid-call.
        const std::shared_ptr<Component> component = object.components_[i];
        ActivateComponent(*component);
        // A hook switched the object off again; the components not yet reached wait for its next
        // activation.
        if (!object.activeInHierarchy_) return;
    }
}

void World::OnDeactivated(GameObject& object) {
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
        const std::shared_ptr<Component> component = object.components_[i];
        DisableComponent(*component);
    }
}

void World::RefreshActiveInHierarchy(GameObject& object) {
    // A member of a subtree being destroyed stays inactive wherever it is moved.
    if (object.destroying_) return;
    const Transform* parent = object.transform_.parent_;
    const bool active =
        object.activeSelf_ && (parent == nullptr || parent->GameObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;

    // Every flag of the subtree changes first, so that each hook sees the final state.
    std::vector<std::shared_ptr<GameObject>> subtree;
    // A child switched off by its own flag is inactive both before and after, so it and everything
    // below it are left out.
    CollectSubtree(object, subtree, [](const GameObject& child) { return child.activeSelf_; });
    for (const auto& member : subtree) member->activeInHierarchy_ = active;
    for (const auto& member : subtree) {
        if (!member->alive_) continue;
        if (active) {
            // A hook of an earlier member may have changed this one since the flags were set, so
            // hooks run only if its flag still matches the change being announced.
            if (member->activeInHierarchy_) OnActivated(*member);
        } else if (!member->activeInHierarchy_) {
            OnDeactivated(*member);
        }
    }
}

void World::RunPendingStarts() {
    // The size is read again on each turn because a Start may enable further components; these are
    // appended and started in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        const std::shared_ptr<Component> component = pendingStarts_[i].lock();
        // Entries that are gone, detached, already started or disabled are skipped. A component
        // disabled before its Start loses nothing, as EnableComponent queues it again while
        // started_ is false.
        if (component == nullptr || component->owner_ == nullptr || component->started_ ||
            !component->lifecycleEnabled_) {
            continue;
        }
        component->started_ = true;
        Call(*component, [](Component& c) { c.Start(); });
    }
    pendingStarts_.clear();
}

void World::UpdatePass(float scaledDeltaTime) {
    deltaTime_ = scaledDeltaTime;
    if (!pendingStarts_.empty()) RunPendingStarts();
    // Components enabled during the pass are appended and wait for the next frame.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updateList_[i];
        // A slot is null when an earlier Update disabled its component: with three in the list, if
        // the first disables the third, index 2 is empty and is skipped in this same frame.
        if (component != nullptr && component->started_) {
            Call(*component, [](Component& c) { c.Update(); });
        }
    }
    CompactUpdateList();
}

template <typename Message>
static void Broadcast(std::vector<Component*>& list, const Message& message) {
    // Receivers are copied with owning handles, since a hook may change the list or release a
    // component. Each is checked again just before its call, so one disabled by an earlier
    // receiver is passed over, and one enabled meanwhile is not included.
    std::vector<std::shared_ptr<Component>> receivers;
    receivers.reserve(list.size());
    for (Component* component : list) {
        if (component != nullptr) receivers.push_back(component->shared_from_this());
    }
    for (const auto& receiver : receivers) {
        if (receiver->IsActiveAndEnabled()) message(*receiver);
    }
}

void World::SendApplicationPause(bool paused) {
    Broadcast(updateList_,
              [&](Component& c) { Call(c, [&](Component& r) { r.OnApplicationPause(paused); }); });
    // Exceptions from the application stream go to the same sink as those from hooks and do not
    // reach the host.
    try {
        Reactive::NotifyApplicationPause(paused);
    } catch (...) {
        ReportError(std::current_exception());
    }
}

void World::SendApplicationFocus(bool focused) {
    Broadcast(updateList_,
              [&](Component& c) { Call(c, [&](Component& r) { r.OnApplicationFocus(focused); }); });
    try {
        Reactive::NotifyApplicationFocus(focused);
    } catch (...) {
        ReportError(std::current_exception());
    }
}

void World::SendApplicationQuit() {
    Broadcast(updateList_,
              [&](Component& c) { Call(c, [](Component& r) { r.OnApplicationQuit(); }); });
    Reactive::NotifyApplicationQuit();
}

// Construction ----------------------------------------------------------------------------------

World::ConstructionScope::ConstructionScope(World& world) : world_(world) {
    ++world_.constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    // With nested scopes only the outermost one wakes anything. The depth is already zero at that
    // point, so components attached by a waking hook wake at once.
    if (--world_.constructionDepth_ > 0) return;
    std::vector<std::weak_ptr<GameObject>> waking;
    // Taking the queue away first leaves an empty one for any Instantiate that a waking hook
    // calls, which opens and closes a scope of its own.
    waking.swap(world_.pendingWake_);
    for (const auto& handle : waking) {
        // An object may have been destroyed or become inactive since it was queued. An inactive
        // one is not lost: its components wake when it is next activated.
        if (auto object = handle.lock();
            object != nullptr && object->alive_ && object->activeInHierarchy_) {
            world_.OnActivated(*object);
        }
    }
}

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    // Registering a name again replaces the earlier builder.
    templates_[name] = std::move(builder);
}

bool World::HasTemplate(const std::string& name) const {
    return templates_.contains(name);
}

std::shared_ptr<GameObject> World::Instantiate(const std::string& templateName, Transform* parent) {
    const auto found = templates_.find(templateName);
    if (found == templates_.end()) {
        throw System::ArgumentException("No template is registered as \"" + templateName + "\".",
                                        "templateName");
    }
    std::shared_ptr<GameObject> root;
    {
        ConstructionScope scope(*this);
        root = found->second(*this);
        if (root == nullptr) {
            throw System::InvalidOperationException("The template \"" + templateName +
                                                    "\" built no object.");
        }
        // Parenting happens inside the scope, and the scope closes before the return, so hooks see
        // the final parent and the caller receives a tree that is already awake.
        if (parent != nullptr) root->Transform().SetParent(parent, false);
    }
    return root;
}

// Component copies made ahead of any object, arranged like the original tree. It points at the
// originals, which must outlive it.
struct World::ClonePlan {
    const GameObject* original = nullptr;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<ClonePlan> children;
};

// Collects the whole tree before BuildClone creates anything, so a component that cannot be copied
// leaves the world unchanged. It also lets the copy be parented inside the original's own tree
// without being copied in turn.
World::ClonePlan World::PlanClone(const GameObject& original) {
    ClonePlan plan;
    plan.original = &original;
    plan.components.reserve(original.components_.size());
    for (const auto& component : original.components_) {
        auto copy = component->Clone();
        if (copy == nullptr) {
            throw System::NotSupportedException("A component of \"" + original.Name() +
                                                "\" cannot be copied.");
        }
        copy->enabled_ = component->enabled_;
        plan.components.push_back(std::move(copy));
    }
    for (const Transform* child : original.transform_.Children()) {
        plan.children.push_back(PlanClone(child->GameObject()));
    }
    return plan;
}

std::shared_ptr<GameObject> World::BuildClone(const ClonePlan& plan) {
    const GameObject& original = *plan.original;
    auto copy = CreateObject(original.Name());
    if (const RectTransform* rect = original.GetRectTransform()) {
        RectTransform& copyRect = copy->AddRectTransform();
        copyRect.SetAnchorMin(rect->AnchorMin());
        copyRect.SetAnchorMax(rect->AnchorMax());
        copyRect.SetPivot(rect->Pivot());
        copyRect.SetSizeDelta(rect->SizeDelta());
        copyRect.SetAnchoredPosition(rect->AnchoredPosition());
    }
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.SetLocalRotation(original.transform_.LocalRotation());
    copy->transform_.SetLocalScale(original.transform_.LocalScale());
    // The active flag is set before components are attached, so those of an inactive copy are not
    // queued for waking.
    copy->SetActive(original.ActiveSelf());
    for (const auto& component : plan.components) copy->Attach(component);
    for (const auto& child : plan.children) {
        BuildClone(child)->transform_.SetParent(&copy->transform_, false);
    }
    return copy;
}

std::shared_ptr<GameObject> World::Instantiate(const GameObject& original, Transform* parent) {
    const ClonePlan plan = PlanClone(original);
    std::shared_ptr<GameObject> root;
    {
        ConstructionScope scope(*this);
        root = BuildClone(plan);
        if (parent != nullptr) root->Transform().SetParent(parent, false);
    }
    return root;
}

// Destruction -----------------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    if (!object.alive_ || object.destroyPending_) return;
    // The flag keeps repeated requests from queuing the object twice, and the queue's handle keeps
    // it alive until FlushDestroys.
    object.destroyPending_ = true;
    pendingObjectDestroys_.push_back(object.shared_from_this());
}

void World::Destroy(Component& component) {
    if (component.owner_ == nullptr || component.destroyPending_) return;
    component.destroyPending_ = true;
    pendingComponentDestroys_.push_back(component.shared_from_this());
}

void World::DestroyNow(GameObject& object) {
    std::vector<std::shared_ptr<GameObject>> subtree;
    CollectSubtree(object, subtree, [](const GameObject&) { return true; });

    // The hooks may move members elsewhere (they are still destroyed) and objects in below
    // members (they are destroyed too, after hearing the same hooks). Each round handles the
    // members found since the last.
    for (std::size_t done = 0; done < subtree.size();) {
        const std::size_t begin = done;
        done = subtree.size();
        for (std::size_t i = begin; i < done; ++i) {
            // From here RefreshActiveInHierarchy ignores the object, so a hook cannot reactivate
            // it by moving it or changing its flag.
            subtree[i]->destroying_ = true;
            subtree[i]->activeInHierarchy_ = false;
        }
        // First the whole round stops being active, then every woken component hears OnDestroy.
        for (std::size_t i = begin; i < done; ++i) OnDeactivated(*subtree[i]);
        for (std::size_t i = begin; i < done; ++i) {
            // Walks a copy of the list, since OnDestroy may add or remove components. Those that
            // never ran Awake get no OnDestroy.
            for (const auto& component : std::vector(subtree[i]->components_)) {
                if (component->awoken_ && component->owner_ != nullptr) {
                    Call(*component, [](Component& c) { c.OnDestroy(); });
                }
            }
        }
        // Scans from the first member, not from begin, because a hook may have put a new object
        // below a member handled in an earlier round.
        for (std::size_t i = 0; i < done; ++i) {
            for (Transform* child : subtree[i]->transform_.children_) {
                if (!child->owner_.destroying_) {
                    CollectSubtree(child->owner_, subtree, [](const GameObject&) { return true; });
                }
            }
        }
    }

    // Members whose parent is not a member (the top, and any moved away) leave their sibling list;
    // then every member is released.
    for (const auto& member : subtree) {
        Transform& place = member->transform_;
        const Transform* parent = place.parent_;
        // Links between two members need no repair, as both ends are cleared below. The links to
        // surviving objects must go, or a raw pointer to a released transform would stay in their
        // lists.
        if (parent != nullptr && parent->owner_.destroying_) continue;
        auto& siblings = place.SiblingList();
        if (const auto found = std::find(siblings.begin(), siblings.end(), &place);
            found != siblings.end()) {
            siblings.erase(found);
        }
        place.parent_ = nullptr;
    }
    std::size_t first = objects_.size();
    for (const auto& member : subtree) {
        member->alive_ = false;
        for (const auto& component : member->components_) {
            RemoveFromUpdateList(*component);
            component->owner_ = nullptr;
        }
        member->components_.clear();
        member->transform_.children_.clear();
        member->transform_.parent_ = nullptr;
        // Entries before the lowest index are untouched. With [A, B, C, D] and B and D destroyed,
        // first is 1, the list becomes [A, C], and C is renumbered from 2 to 1.
        first = std::min(first, member->registryIndex_);
    }
    // One pass for the whole subtree: only its members are dead among the registered objects.
    objects_.erase(
        std::remove_if(objects_.begin() + static_cast<std::ptrdiff_t>(first), objects_.end(),
                       [](const std::shared_ptr<GameObject>& o) { return !o->alive_; }),
        objects_.end());
    for (std::size_t i = first; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
}

void World::DestroyComponentNow(Component& component) {
    GameObject* object = component.owner_;
    if (object == nullptr) return;
    // The object's list may hold the last other reference, so this handle keeps the component
    // alive through its hooks and the erase.
    const std::shared_ptr<Component> keep = component.shared_from_this();
    DisableComponent(component);
    if (component.awoken_ && component.owner_ != nullptr) {
        Call(component, [](Component& c) { c.OnDestroy(); });
    }
    if (component.owner_ == nullptr) return;
    // Usually already done by DisableComponent; it matters when a hook has enabled the component
    // again, since the update list holds raw pointers.
    RemoveFromUpdateList(component);
    auto& list = object->components_;
    list.erase(std::find(list.begin(), list.end(), keep));
    component.owner_ = nullptr;
}

void World::FlushDestroys() {
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The queue is emptied before any hook runs, so requests made by hooks land in a fresh one
        // and are handled on the next turn of the loop. An object may already be dead here if it
        // went with its parent.
        auto objects = std::exchange(pendingObjectDestroys_, {});
        for (const auto& object : objects) {
            if (object->alive_) DestroyNow(*object);
        }
        auto components = std::exchange(pendingComponentDestroys_, {});
        for (const auto& component : components) DestroyComponentNow(*component);
    }
}

// Scenes ----------------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
    // The name is checked now so that the error reaches the caller, not the end of the frame. A
    // later call in the same frame replaces the earlier choice.
    if (!scenes_.contains(name)) {
        throw System::ArgumentException("No scene is registered as \"" + name + "\".", "name");
    }
    pendingScene_ = name;
    sceneLoadPending_ = true;
}

void World::PerformSceneLoad() {
    // Cleared first, so a LoadScene call made by the scene's builder stays pending until the next
    // EndOfFrame.
    sceneLoadPending_ = false;
    for (const auto& root : RootObjects()) {
        if (root->alive_ && !root->keptAcrossLoads_) DestroyNow(*root);
    }
    FlushDestroys();
    activeScene_ = pendingScene_;
    // A copy, so the builder can register a scene under its own name without replacing the
    // function that is running. The scope below then wakes the new objects together once the
    // builder has returned.
    const SceneBuilder builder = scenes_.at(activeScene_);
    ConstructionScope scope(*this);
    builder(*this);
}

void World::EndOfFrame() {
    // Requested destroys come first, so their hooks run before a new scene is built and may still
    // ask for one.
    FlushDestroys();
    if (sceneLoadPending_) PerformSceneLoad();
}

void World::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // A hook may make objects while the world ends (a parting popup, a last message), so each
    // pass destroys what the one before left. A hook that makes one on every pass would never let
    // the world end: after the last pass the rest is reported and released without hooks when the
    // world goes.
    constexpr int MaxPasses = 16;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool destroyed = false;
        for (const auto& root : RootObjects()) {
            if (!root->alive_) continue;
            destroyed = true;
            DestroyNow(*root);
        }
        FlushDestroys();
        // A pass that finds no living root ends the work, so a world whose hooks make nothing
        // takes two passes: one to destroy and one to find it empty.
        if (!destroyed) return;
    }
    // The last pass may have removed everything, so the count decides whether there is anything to
    // report.
    if (ObjectCount() > 0) {
        ReportError(std::make_exception_ptr(System::InvalidOperationException(
            "Objects were still being made after " + std::to_string(MaxPasses) +
            " passes of the world's end; the rest are released without their hooks.")));
    }
}

}  // namespace Norvale::Scene
