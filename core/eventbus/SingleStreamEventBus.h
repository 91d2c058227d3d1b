#pragma once
// The bus on one subject: every event of the program travels on it, and each subscription
// filters it by topic. The subject keeps no history and never ends.

#include "core/eventbus/IEventBus.h"
#include "platform_if/rx/Subject.h"

#include <memory>
#include <string>

namespace Norvale::EventBus {

class SingleStreamEventBus final : public IEventBus {
  public:
    SingleStreamEventBus();

    void PublishEvent(const Event& event) override;
    Reactive::Observable<Event> Events(const std::string& topic) const override;

  private:
    std::shared_ptr<Reactive::Subject<Event>> eventSubject_;
};

}  // namespace Norvale::EventBus
