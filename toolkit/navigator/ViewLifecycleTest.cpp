// The named side-effect registrations of a view are wrappers of its one virtual pair: a view that
// implements only DoOn and ClearDoOn receives each of them at the right step.

#include "toolkit/navigator/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ViewNavigator::Domain::LifecycleStep;
using ViewNavigator::Domain::View;

// Turns a step into the text used in the recorded calls. The switch has no default, so compilers
// that check enum switches can report a step added later.
std::string Name(LifecycleStep step) {
    switch (step) {
        case LifecycleStep::Load:
            return "Load";
        case LifecycleStep::Unload:
            return "Unload";
        case LifecycleStep::Appear:
            return "Appear";
        case LifecycleStep::Disappear:
            return "Disappear";
        case LifecycleStep::DismissOverlay:
            return "DismissOverlay";
        case LifecycleStep::ShowOverlay:
            return "ShowOverlay";
    }
    // Reached only for a value outside the named steps.
    return "?";
}

// Implements the pair and nothing of the lifecycle itself.
class PairOnlyView final : public View {
  public:
    // One entry per call, in call order, such as "DoOn Load" or "Clear Load".
    std::vector<std::string> calls;

    // The action is dropped, so no side effect ever runs in these tests.
    void DoOn(LifecycleStep step, Action) override { calls.push_back("DoOn " + Name(step)); }
    void ClearDoOn(LifecycleStep step) override { calls.push_back("Clear " + Name(step)); }

    // Empty bodies are needed because View declares these pure virtual; without them the class
    // could not be instantiated.
    void DoLoad() override {}
    void DoAppear() override {}
    void DoDisappear() override {}
    void DoShownOverlay() override {}
    void DoDismissedOverlay() override {}
    void DoUnload() override {}
    void DoLoadInnerViews() override {}
};

TEST(ViewLifecycle, EveryNamedFormReachesThePairAtItsStep) {
    struct Case {
        std::function<void(View&)> call;
        std::string expected;
    };
    // A placeholder action. The cases below capture it by reference, so it has to outlive the loop
    // that calls them.
    const View::Action none = [](View&) {};
    const std::vector<Case> cases{
        {[&](View& v) { v.DoOnLoad(none); }, "DoOn Load"},
        {[&](View& v) { v.DoOnUnLoad(none); }, "DoOn Unload"},
        {[&](View& v) { v.DoOnAppear(none); }, "DoOn Appear"},
        {[&](View& v) { v.DoOnDisappear(none); }, "DoOn Disappear"},
        {[&](View& v) { v.DoOnDismissOverlay(none); }, "DoOn DismissOverlay"},
        {[&](View& v) { v.DoOnShowOverlay(none); }, "DoOn ShowOverlay"},
        {[](View& v) { v.ClearDoOnLoad(); }, "Clear Load"},
        {[](View& v) { v.ClearDoOnUnLoad(); }, "Clear Unload"},
        {[](View& v) { v.ClearDoOnAppear(); }, "Clear Appear"},
        {[](View& v) { v.ClearDoOnDisappear(); }, "Clear Disappear"},
        {[](View& v) { v.ClearDoOnDismissOverlay(); }, "Clear DismissOverlay"},
        {[](View& v) { v.ClearDoOnShowOverlay(); }, "Clear ShowOverlay"},
    };
    for (const auto& c : cases) {
        // Adds the expected text to a failure message, which tells the table's cases apart.
        SCOPED_TRACE(c.expected);
        // A new view for each case, so the comparison with a one-entry list also catches a form
        // that reaches the pair twice or at a second step.
        PairOnlyView view;
        c.call(view);
        EXPECT_EQ(view.calls, std::vector<std::string>{c.expected});
    }
}

TEST(ViewLifecycle, ClearingAllClearsEveryStepInTheDocumentedOrder) {
    PairOnlyView view;
    view.ClearAllLifecycleSideEffect();
    // This is the order of the list in ClearAllLifecycleSideEffect, not that of the enum, where
    // Unload comes before Appear and DismissOverlay before ShowOverlay. Reordering that list
    // breaks this test.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Clear Load", "Clear Appear", "Clear Unload",
                                                    "Clear Disappear", "Clear ShowOverlay",
                                                    "Clear DismissOverlay"}));
}

}  // namespace
