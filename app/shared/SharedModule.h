#pragma once
// Registers what every feature shares, in this order: the loading spinner (under LoaderView and
// SpinnerLoaderView, its canvas on the sorting layer "ScreenLoader"); local and per-user storage;
// the server endpoints; the shared web client with its logger; the game back-end gateway, the
// server-time gateway, the re-login and the product-line gateway; the server clock, its
// synchronisation, the device clock, clock conversion and the countdown; last the platform
// services record (platform API base, game code "QMV", the shared web client).
//
// - Game back-end: `HttpKestrundApiGateway::Get/Post(path)` give an unsent request for "https://" +
//   the host setting "gameBackendHost" + path with "tag" (host setting "gameTag"),
//   "X-Accept-Version" = "2" and, with a stored account, "Cookie", in that order; add what you need
//   and `Send`. Wrap the stream with `Errors::ErrorReporterEx::ReportHttpErrors` where the player
//   is to see the error popup.
// - Product-line API: `HttpHalvorsteadApiGateway::Get/Post/Delete(path)`, `Post/Put(path, body)`
//   send at once to "productLineApiBase" + path with the stored cookie; a 403 waits for the one
//   shared `IReLoginService::RefreshToken()` and is resent once with the refreshed cookie.
// - `ErrorCatcher::CatchHttpError(status, handler)` / `RethrowHttpError(status, mapper)` are pipe
//   operators over one exact status. `ServerEndpoints` reads the host settings; its override keys
//   are stored only. `WebClientLogger` writes "installation_id" values as "<redacted>".
// - `SharedModule().Initialize()` registers all of this (with the spinner, storage, clocks and the
//   `PlatformServices` record); the view settings must name the "SpinnerLoaderView" template.
// - Tests: `testing/GatewayTestSupport.h` gives `GatewayTestFixture` (a world of its
//   own on the test back-end, preferences, the secure store, the registry filled by `Register()`, a
//   recording `ErrorReporter`), `RunToEnd(host, stream)` and `HttpStatusOf(error)`.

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
