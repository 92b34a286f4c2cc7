#pragma once
// The client's start as the fleet program makes it: the wiring of the layers, files, settings, the
// build's configuration and edition, the resource caches and sound, the network's poll on the frame
// loop, then the app object, which shows the start-up loader. The program and the tests that run the
// whole client in their own process start it through here.

#include <filesystem>
#include <string>

struct ClientStart {
    // The packaged resource folder.
    std::filesystem::path resources;
    // The writable folder (settings, downloads).
    std::filesystem::path writable;
    // Empty: the build's own edition.
    std::string platId;
    // Empty: the edition's own gate.
    std::string gate;
    bool sound = true;
    // The start-up loader runs its steps at once.
    bool fastStart = false;
};

void startClient(const ClientStart& start);
