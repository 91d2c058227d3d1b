#pragma once
// Resources held in memory, for the translation tests: each test says exactly which tables exist.

#include "platform_if/resources/IResourceStore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::VantaTranslationClient {

class MemoryResourceStore final : public Engine::IResourceStore {
  public:
    explicit MemoryResourceStore(std::map<std::string, std::string, std::less<>> assets)
        : assets_(std::move(assets)) {}

    std::optional<std::string> LoadText(std::string_view name) const override {
        const auto found = assets_.find(name);
        if (found == assets_.end()) return std::nullopt;
        return found->second;
    }

  private:
    std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace Norvale::VantaTranslationClient
