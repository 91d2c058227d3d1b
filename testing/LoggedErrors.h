#pragma once
// The error lines written to the console log while a piece of work runs, for tests of code that
// reports its failures there.
//
//   EXPECT_THAT(Norvale::Testing::ErrorsLoggedDuring([&] { store.Get("Cookie"); }), IsEmpty());

#include "platform_if/log/ConsoleLog.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing {

template <class F>
std::vector<std::string> ErrorsLoggedDuring(F&& work) {
    std::vector<std::string> errors;
    auto hook = Engine::ConsoleLog::Subscribe([&](const Engine::LogMessage& message) {
        if (message.Type == Engine::LogType::Error) errors.push_back(message.Text);
    });
    std::forward<F>(work)();
    return errors;
}

}  // namespace Norvale::Testing
