#pragma once
// The language the game speaks, from the device's system language. Start-up picks the translator
// with it, the splash its logo and the settings their terms page.

#include <string>

namespace Norvale::Application {

// Catalan or Spanish "es", French "fr", German "de", Italian "it", Portuguese "pt", anything else
// (or no device information) "en".
std::string GameLanguage();

}  // namespace Norvale::Application
