// The key-value store on disk (engine/storage/SqliteStore): a store file of any bytes, opened.
//
// Properties beyond not crashing:
// - a store opens on any file (a damaged one is moved aside for a fresh one);
// - what is saved after the open reads back from the file after a new open.

#include <filesystem>

#include "FuzzTarget.h"
#include "engine/storage/SqliteStore.h"

namespace {

// The store of the last input, its journal and the damaged files moved aside go first.
void clearStores() {
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchFolder()))
        if (entry.path().filename().string().starts_with("store.sqlite"))
            std::filesystem::remove(entry.path());
}

void run(std::string_view input) {
    clearStores();
    const std::string path = fuzz::writeScratch("store.sqlite", input);
    {
        auto store = engine::SqliteStore::open(path);
        fuzz::require(store != nullptr, "a store opens on any file");
        if (!store) return;
        store->setString("fuzz.saved", "after the open");
        store->flush();
    }
    auto again = engine::SqliteStore::open(path);
    fuzz::require(again && again->getString("fuzz.saved") == "after the open",
                  "what is saved after the open reads back");
}

const fuzz::Targets::Registration registration{{"stores", {}, run}};

}  // namespace
