#pragma once
// Hands the lower layers what the app chooses for them, once a process before anything runs: the
// configuration's link to the session (`SessionLink` to `base()`), the asset module, the platform
// manager's modules, the layout builder's makers of nested screens, the screen framework's hooks into
// the game's own dialogs and the phone, the login's badges in the red-point tree, the tutorial state
// that the request catalogue reads, and the tutorial overlay's step when a dialog closes. The client, the
// test programs and the benchmarks start with it.

void connectLayers();

// The activity model's request for the configurations (sent when an activity block brings a key not seen
// before), as `connectLayers` installs it; the test programs' fresh start takes it away again, since a
// fake server answers only what a test sends, and a test of the request puts it back with this.
void connectActivityConfigRequest();
