/*
 * Puts together the preset texts by joining configured hosts with fixed paths. The settings are
 * read again on each call, while production takes the setting's Default member and so ignores a
 * configured value.
 */
#include "progression/debug/EndpointPresets.h"

#include "platform_if/config/HostConfiguration.h"

namespace Norvale::Features::Debug {

namespace Settings = Engine::HostSettings;

namespace {

std::string ProxyHost() {
    // A configured host "devbox" gives "devbox:4000"; each caller appends its own path.
    return Settings::Get(Settings::DebugProxyHost) + ":" + EndpointPresets::ProxyPort;
}

}  // namespace

EndpointPresets EndpointPresets::Kestrund() {
    // The braces fill the members by position, so this order must match the struct's declaration.
    return {Settings::Get(Settings::DebugDevelopmentGameBackendHost),
            Settings::Get(Settings::DebugTestGameBackendHost),
            std::string(Settings::GameBackendHost.Default), ProxyHost() + ProxyKestrundPath};
}

EndpointPresets EndpointPresets::Halvorstead() {
    return {Settings::Get(Settings::DebugDevelopmentProductLineHost) + HalvorsteadPath,
            Settings::Get(Settings::DebugTestProductLineHost) + HalvorsteadPath,
            std::string(Settings::ProductLineApiBase.Default), ProxyHost() + ProxyHalvorsteadPath};
}

}  // namespace Norvale::Features::Debug
