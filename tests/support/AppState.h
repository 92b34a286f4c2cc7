#pragma once
// Puts the app's process-wide configuration and models back to how a fresh start finds them: the
// edition rows and build settings read again, the language table, the game data tables, the start-up
// registry and the models empty, and the class registry back to the classes the program registers.

namespace testing_support {

void resetConfigurationAndModels();

}  // namespace testing_support
