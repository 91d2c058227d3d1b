/*
 * Gives the process one replaceable in-app store and turns the store's failure reasons into names.
 * Instance and Install both go through the slot that Slot returns, so a store installed through
 * either Install or a scoped install is the one Instance finds.
 */
#include "platform_if/store/InAppStore.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine::Purchasing {

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; without
    // it the function would end with no return value.
    return "PurchasingUnavailable";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

std::shared_ptr<IInAppStore> InAppStore::Instance() {
    auto store = Slot().Current();
    // Callers can use the result without a null check, because an empty slot ends here.
    if (!store) throw System::InvalidOperationException("No in-app store is installed.");
    return store;
}

std::shared_ptr<IInAppStore> InAppStore::Install(std::shared_ptr<IInAppStore> store) {
    return Slot().Install(std::move(store));
}

System::ProcessSlot<IInAppStore>& InAppStore::Slot() {
    // Built on the first call, so code that runs during static initialisation can already use the
    // slot.
    static System::ProcessSlot<IInAppStore> slot("Engine::Purchasing::InAppStore");
    return slot;
}

}  // namespace Engine::Purchasing
