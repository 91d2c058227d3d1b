/*
 * Maps the device's system language to one of six language codes, reading it afresh on each call.
 */
#include "app/shared/values/GameLanguage.h"

#include "platform_if/device/SystemInfo.h"

namespace Norvale::Application {

std::string GameLanguage() {
    const auto info = Engine::SystemInfo::Slot().Current();
    // Without a current SystemInfo the language counts as Unknown, which reaches the default case
    // and gives "en" instead of reading through a null handle.
    switch (info ? info->Language() : Engine::SystemLanguage::Unknown) {
        case Engine::SystemLanguage::Catalan:
        case Engine::SystemLanguage::Spanish:
            return "es";
        case Engine::SystemLanguage::French:
            return "fr";
        case Engine::SystemLanguage::German:
            return "de";
        case Engine::SystemLanguage::Italian:
            return "it";
        case Engine::SystemLanguage::Portuguese:
            return "pt";
        default:
            return "en";
    }
}

}  // namespace Norvale::Application
