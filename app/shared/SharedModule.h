#pragma once
// Registers what every feature shares, in this order: the loading spinner (under LoaderView and
// SpinnerLoaderView, its canvas on the sorting layer "ScreenLoader"); local and per-user storage;
// the server endpoints; the shared web client with its logger; the game back-end gateway, the
// server-time gateway, the re-login and the product-line gateway; the server clock, its
// synchronisation, the device clock, clock conversion and the countdown; last the platform
// services record (platform API base, game code "QMV", the shared web client).

namespace Norvale::Application {

class SharedModule {
  public:
    // The game's code on the platform.
    static constexpr const char* PlatformGameId = "QMV";
    static constexpr const char* SpinnerViewId = "SpinnerLoaderView";
    static constexpr const char* SpinnerSortingLayer = "ScreenLoader";

    void Initialize();
};

}  // namespace Norvale::Application
