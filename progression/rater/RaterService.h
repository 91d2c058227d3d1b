#pragma once
// The phone's own rating dialog, shown with the game's five texts.

#include <string>

namespace Norvale::Features::Rater {

class RaterService {
  public:
    virtual ~RaterService() = default;
    // Throws System::ArgumentException when a text is empty; the dialog is not shown then.
    virtual void ShowWith(const std::string& title, const std::string& message,
                          const std::string& rateNowLabel, const std::string& rateLaterLabel,
                          const std::string& notNowLabel) = 0;
};

}  // namespace Norvale::Features::Rater
