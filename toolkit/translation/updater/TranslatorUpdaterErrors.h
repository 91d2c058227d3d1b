#pragma once

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::VantaTranslationClient::Core::Domain::Errors {

// The platform has no published texts for the game ("LOC_200").
class NoLocalizationsForGameException : public System::Exception {
  public:
    NoLocalizationsForGameException() : System::Exception("No localizations for the game") {}
};

// The platform has no current version of the game's texts ("LOC_101").
class LocalizationVersionNotFoundException : public System::Exception {
  public:
    LocalizationVersionNotFoundException() : System::Exception("Localization version not found") {}
};

}  // namespace Norvale::VantaTranslationClient::Core::Domain::Errors
