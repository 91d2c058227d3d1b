#pragma once
// The five texts of the store-rating dialog, each required to be non-empty.

#include <string>

namespace Norvale::AppRater::Configuration {

class AppRaterData {
  public:
    // Throws System::ArgumentException "{name} cannot be null or empty." for the first empty
    // text, in the order of the arguments, with the argument's name as its ParamName.
    AppRaterData(std::string title, std::string message, std::string rateNowLabel,
                 std::string rateLaterLabel, std::string notNowLabel);

    static AppRaterData With(std::string title, std::string message, std::string rateNowLabel,
                             std::string rateLaterLabel, std::string notNowLabel);

    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
    const std::string& RateNowLabel() const { return _rateNowLabel; }
    const std::string& RateLaterLabel() const { return _rateLaterLabel; }
    const std::string& NotNowLabel() const { return _notNowLabel; }

  private:
    std::string _title;
    std::string _message;
    std::string _rateNowLabel;
    std::string _rateLaterLabel;
    std::string _notNowLabel;
};

}  // namespace Norvale::AppRater::Configuration
