#pragma once
// What a test of the purchases library or of its callers needs: a scripted in-app store installed
// for the test's scope, the purchase facade and the store's controller started afresh, and the
// process-wide record, all put back as they were at scope end.
//
//   Norvale::Testing::NetworkTestHost host;
//   Norvale::Testing::PurchasesScope purchases;
//   purchases.Store().AddProduct({.Id = "coins_100"});
//   auto service = purchases.Service(host.Backend().Url("/pf/" + world));

#include "host/store/ScriptedInAppStore.h"
#include "platform/purchases/Infrastructure/PlatformInAPPurchaseService.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/web/PlatformServices.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Testing {

class PurchasesScope {
  public:
    Host::ScriptedInAppStore& Store() const { return *store_; }

    // The process's purchase service over a record of `apiUrl`, the game "QMV" and a new web
    // client (the first call's record wins, as in the client).
    std::shared_ptr<Platform::Purchases::PurchaseService> Service(const std::string& apiUrl) const {
        return Platform::Purchases::PlatformServicesExtensions::Purchases(
            Platform::PlatformServices::With(apiUrl, "QMV",
                                             Web::Client::ReactiveWebClient::Create()));
    }

  private:
    System::ScopedInstall<Platform::PlatformServices> keepRecord_{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Platform::Purchases::PurchaseService> keepFacade_{
        Platform::Purchases::PlatformServicesExtensions::Slot(), nullptr};
    System::ScopedInstall<
        Platform::Purchases::Infrastructure::PlatformInAPPurchaseService::StoreConnection>
        keepConnection_{
            Platform::Purchases::Infrastructure::PlatformInAPPurchaseService::StoreSlot(), nullptr};
    std::shared_ptr<Host::ScriptedInAppStore> store_ = std::make_shared<Host::ScriptedInAppStore>();
    Engine::Purchasing::ScopedInAppStore installedStore_{store_};
};

// What a stream did, written from whichever thread it delivered on: its values, then its failure
// or its completion, and the thread of its last notification.
template <class T>
class StreamRecord {
  public:
    void Value(const T& value) {
        const std::lock_guard guard(lock_);
        values_.push_back(value);
        thread_ = std::this_thread::get_id();
    }
    void Fail(std::exception_ptr error) {
        const std::lock_guard guard(lock_);
        error_ = std::move(error);
        thread_ = std::this_thread::get_id();
    }
    void Complete() {
        const std::lock_guard guard(lock_);
        completed_ = true;
        thread_ = std::this_thread::get_id();
    }

    bool Ended() const {
        const std::lock_guard guard(lock_);
        return completed_ || error_;
    }
    std::vector<T> Values() const {
        const std::lock_guard guard(lock_);
        return values_;
    }
    std::exception_ptr Error() const {
        const std::lock_guard guard(lock_);
        return error_;
    }
    bool Completed() const {
        const std::lock_guard guard(lock_);
        return completed_;
    }
    std::thread::id Thread() const {
        const std::lock_guard guard(lock_);
        return thread_;
    }

  private:
    mutable std::mutex lock_;
    std::vector<T> values_;
    std::exception_ptr error_;
    bool completed_ = false;
    std::thread::id thread_;
};

// Subscribes `stream` and records it; the subscription lives until the stream ends.
template <class T>
std::shared_ptr<StreamRecord<T>> Record(const Reactive::Observable<T>& stream) {
    auto record = std::make_shared<StreamRecord<T>>();
    stream.Subscribe([record](const T& value) { record->Value(value); },
                     [record](std::exception_ptr error) { record->Fail(std::move(error)); },
                     [record] { record->Complete(); });
    return record;
}

// Records `stream` and steps the host's frames until it ends (bounded by wall time).
template <class T>
std::shared_ptr<StreamRecord<T>> RunToEnd(NetworkTestHost& host,
                                          const Reactive::Observable<T>& stream) {
    auto record = Record(stream);
    host.RunUntil([&] { return record->Ended(); });
    return record;
}

// The failure's message; "" for none.
inline std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown failure";
    }
}

template <class E>
bool Is(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Norvale::Testing
