// The client's entry point.

#include <cstdio>
#include <filesystem>

#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteStore.h"

int main(int argc, char** argv) {
    auto& files = engine::FileUtils::instance();
    files.setWritablePath(engine::FileUtils::defaultWritablePath());
    if (auto store = engine::SqliteStore::open(files.writablePath() / "settings.db"))
        engine::KeyValueStore::install(store);
    return 0;
}
