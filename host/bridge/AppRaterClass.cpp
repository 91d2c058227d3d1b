/*
 * Lets a program create app raters through the native bridge while the host keeps a record of each
 * one. The registered constructor adds a record, then builds an instance whose two methods carry
 * that record's index, so later calls reach the right entry through Receive. One mutex guards the
 * whole list, and readers get copies of it.
 */
#include "host/bridge/AppRaterClass.h"

#include "host/bridge/PlayerClass.h"
#include "platform_if/bridge/NativeBridgeException.h"

namespace Norvale::Host {

std::vector<AppRaterRecord> AppRaterRecords::Objects() const {
    const std::lock_guard lock(mutex_);
    std::vector<AppRaterRecord> records;
    for (const auto& object : objects_) records.push_back(object.Record);
    return records;
}

// The returned index stays valid for good, since records are only ever appended.
std::size_t AppRaterRecords::Add() {
    const std::lock_guard lock(mutex_);
    objects_.emplace_back();
    return objects_.size() - 1;
}

// Counts and kinds are checked before anything is stored, so a refused call leaves the record
// unchanged.
Engine::NativeValue AppRaterRecords::Receive(std::size_t index, std::string_view method,
                                             NativeArgs args) {
    using namespace NativeArguments;
    const std::lock_guard lock(mutex_);
    auto& object = objects_[index];
    if (method == "configureAppRater") {
        ExpectCount(args, 1, method);
        object.Record.AttemptsToShow = Int(args, 0, method);
        // A new configuration starts a new count; earlier requests don't bring the next dialog
        // closer.
        object.RequestsSinceOpened = 0;
    } else {
        ExpectCount(args, 5, method);
        RatingDialogTexts texts{Text(args, 0, method), Text(args, 1, method), Text(args, 2, method),
                                Text(args, 3, method), Text(args, 4, method)};
        object.Record.Requested.push_back(texts);
        // With 2 configured, the first request counts 1 and opens nothing, the second reaches 2,
        // opens and resets, and the third counts 1 again. An unconfigured object uses 1 and opens
        // each time.
        if (++object.RequestsSinceOpened >= object.Record.AttemptsToShow.value_or(1)) {
            object.RequestsSinceOpened = 0;
            object.Record.Opened.push_back(std::move(texts));
        }
    }
    return std::monostate{};
}

std::shared_ptr<AppRaterRecords> RegisterAppRaterClass(NativeClassRegistry& registry) {
    auto records = std::make_shared<AppRaterRecords>();
    NativeClassDefinition definition;
    definition.Constructor = [records](NativeArgs args) -> std::shared_ptr<Engine::INativeObject> {
        NativeArguments::ExpectCount(args, 1, "<init>");
        if (NativeArguments::Object(args, 0, "<init>")->ClassName() != ActivityClassName) {
            throw Engine::NativeBridgeException("\"<init>\" needs the activity as argument 1");
        }
        // Runs only after the argument checks, so a refused construction leaves no record behind.
        const auto index = records->Add();
        NativeMethods methods;
        for (const std::string_view method : {"configureAppRater", "showAppRateDialog"}) {
            methods.emplace(std::string(method), [records, index, method](NativeArgs args) {
                return records->Receive(index, method, args);
            });
        }
        return std::make_shared<NativeInstance>(std::string(AppRaterClassName), std::move(methods));
    };
    registry.Register(std::string(AppRaterClassName), std::move(definition));
    return records;
}

}  // namespace Norvale::Host
