/*
 * Builds the set of dialog texts and rejects it if one is empty. A constructed object therefore
 * holds five non-empty texts, and code that receives one, such as a provider, need not test them
 * again.
 */
#include "platform/apprater/AppRaterData.h"

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::AppRater::Configuration {
namespace {

void AssertNotEmpty(const std::string& text, const char* name) {
    if (text.empty()) {
        throw System::ArgumentException("{" + std::string(name) + "} cannot be null or empty.",
                                        name);
    }
}

}  // namespace

AppRaterData::AppRaterData(std::string title, std::string message, std::string rateNowLabel,
                           std::string rateLaterLabel, std::string notNowLabel)
    : _title(std::move(title)),
      _message(std::move(message)),
      _rateNowLabel(std::move(rateNowLabel)),
      _rateLaterLabel(std::move(rateLaterLabel)),
      _notNowLabel(std::move(notNowLabel)) {
    // The checks read the members because the parameters have already been moved from. Their order
    // decides which name is reported: with title and message both empty, "title" is thrown and the
    // message is not looked at.
    AssertNotEmpty(_title, "title");
    AssertNotEmpty(_message, "message");
    AssertNotEmpty(_rateNowLabel, "rateNowLabel");
    AssertNotEmpty(_rateLaterLabel, "rateLaterLabel");
    AssertNotEmpty(_notNowLabel, "notNowLabel");
}

AppRaterData AppRaterData::With(std::string title, std::string message, std::string rateNowLabel,
                                std::string rateLaterLabel, std::string notNowLabel) {
    return AppRaterData(std::move(title), std::move(message), std::move(rateNowLabel),
                        std::move(rateLaterLabel), std::move(notNowLabel));
}

}  // namespace Norvale::AppRater::Configuration
