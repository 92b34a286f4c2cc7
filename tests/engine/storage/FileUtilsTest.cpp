/*
 * Checks how names are resolved to files across update folders and the package, and that writing
 * and deleting stay within the writable folder. Each test gets two temporary folders, one as the
 * package and one as the writable folder, and points the shared FileUtils instance at them before
 * it looks anything up.
 */
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

using engine::FileUtils;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {
class Files : public ::testing::Test {
  protected:
    // The instance is one for the whole process, so both roots are set again for each test; the
    // folders of the test before are its own.
    void SetUp() override {
        package.write("ui/a.json", "package a");
        package.write("ui/b.json", "package b");
        files.setResourceRoot(package.path());
        files.setWritablePath(writable.path());
    }

    TempDir package, writable;
    FileUtils& files = FileUtils::instance();
};
}  // namespace

TEST_F(Files, UpdateFoldersComeBeforeThePackage) {
    writable.write("update/v2/ui/a.json", "update v2 a");
    writable.write("update/v1/ui/a.json", "update v1 a");
    writable.write("update/v1/ui/c.json", "update v1 c");
    // With `true` the folder goes to the front of the search, so v2, added last, wins over v1. A
    // name missing from v2 falls through to v1, as c.json does, and then to the package, as b.json
    // does.
    files.addSearchPath((writable.path() / "update/v1").string(), true);
    files.addSearchPath((writable.path() / "update/v2").string(), true);
    EXPECT_EQ(files.getStringFromFile("ui/a.json"), "update v2 a");
    EXPECT_EQ(files.getStringFromFile("ui/b.json"), "package b");
    EXPECT_EQ(files.getStringFromFile("ui/c.json"), "update v1 c");
    EXPECT_FALSE(files.getStringFromFile("ui/none.json"));
    EXPECT_FALSE(files.isFileExist(""));
    EXPECT_FALSE(files.isFileExist("ui"));  // a folder is not a file
    auto bytes = files.getDataFromFile("ui/b.json");
    ASSERT_TRUE(bytes);
    // The nine characters of "package b", with no terminating zero added.
    EXPECT_EQ(bytes->size(), 9u);
}

TEST_F(Files, DeleteStaysInsideTheWritableFolder) {
    TempDir outside;
    outside.write("precious.txt", "keep");
    writable.write("update/v1/x.txt", "x");
    // The link lies inside the writable folder but leads out of it, so comparing path text is not
    // enough: the link has to be resolved before the decision.
    fs::create_directory_symlink(outside.path(), writable.path() / "escape");

    EXPECT_FALSE(files.removePath("../" + outside.path().filename().string()));
    EXPECT_FALSE(files.removePath(writable.path() / ".." / outside.path().filename()));
    EXPECT_FALSE(files.removePath("escape"));
    EXPECT_FALSE(files.removePath("escape/precious.txt"));
    EXPECT_FALSE(files.removePath(outside.path()));
    // An empty name and "." both come down to the writable folder itself, which must not be
    // deleted.
    EXPECT_FALSE(files.removePath(""));
    EXPECT_FALSE(files.removePath("."));
    // Checked after all the refusals, since a call could return false and still have deleted
    // something.
    EXPECT_TRUE(fs::exists(outside.path() / "precious.txt"));

    // A folder inside goes with everything in it, while the writable folder stays.
    EXPECT_TRUE(files.removePath("update"));
    EXPECT_FALSE(fs::exists(writable.path() / "update"));
    EXPECT_TRUE(fs::exists(writable.path()));
}

TEST_F(Files, WritesOnlyInsideTheWritableFolder) {
    // The folders a and a/b do not exist yet; the write creates them.
    EXPECT_TRUE(files.writeStringToFile("hello", "a/b/c.txt"));
    EXPECT_TRUE(fs::exists(writable.path() / "a/b/c.txt"));
    EXPECT_FALSE(files.writeStringToFile("x", "../escaped.txt"));
    EXPECT_FALSE(fs::exists(writable.path().parent_path() / "escaped.txt"));
}

// A root given relative to the working folder, as a command line gives it: every found path reads again
// as a name, and the root stays the folder it named when the working folder changes.
TEST_F(Files, ARelativeRootFindsPathsThatReadAgain) {
    const fs::path start = fs::current_path();
    // From the parent folder the package's bare folder name is a valid relative root.
    fs::current_path(package.path().parent_path());
    files.setResourceRoot(package.path().filename());
    files.addSearchPath("ui");
    package.write("ui/only.json", "below ui");

    auto found = files.fullPathForFilename("ui/a.json");
    // The path must be absolute, so that handing it back as a name finds the same file and is not
    // searched for below the root again.
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->is_absolute()) << *found;
    EXPECT_EQ(files.getStringFromFile(found->string()), "package a");
    // Found through the search path "ui", which is itself relative to the root.
    auto nested = files.fullPathForFilename("only.json");
    ASSERT_TRUE(nested);
    EXPECT_EQ(files.getStringFromFile(nested->string()), "below ui");

    // The new working folder holds no ui/b.json, so the read succeeds just when the root was made
    // absolute as it was set.
    fs::current_path(writable.path());
    EXPECT_EQ(files.getStringFromFile("ui/b.json"), "package b");
    fs::current_path(start);
}
