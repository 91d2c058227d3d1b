#pragma once
// One publication on the event bus: its topic and its payload, already written as text.

#include <string>
#include <utility>

namespace Norvale::EventBus {

class Event {
  public:
    Event(std::string topic, std::string data) : topic_(std::move(topic)), data_(std::move(data)) {}

    const std::string& Topic() const { return topic_; }
    const std::string& Data() const { return data_; }

  private:
    std::string topic_;
    std::string data_;
};

}  // namespace Norvale::EventBus
