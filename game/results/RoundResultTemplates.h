#pragma once
// The round result screen's stored templates: the screen, "RoundResultScreen" (title, the
// scrolled standings with the winners' section and both lists, the continue button), and its five
// row templates. Rows show the pictures of the given default avatars.

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Gameplay::RoundResult {

inline constexpr const char* OnTrackItemTemplate = "RoundResultOnTrackItem";
inline constexpr const char* OnTrackWinnerItemTemplate = "RoundResultOnTrackWinnerItem";
inline constexpr const char* OffTrackItemTemplate = "RoundResultOffTrackItem";
inline constexpr const char* OffTrackPlayerItemTemplate = "RoundResultOffTrackPlayerItem";
inline constexpr const char* EmptyTrackItemTemplate = "RoundResultEmptyTrackItem";
// The height of every racer row.
inline constexpr float ItemHeight = 180;

void RegisterRoundResultTemplates(Scene::World& world,
                                  std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars);

}  // namespace Norvale::Features::Gameplay::RoundResult
