/*
 * Exercises Storage, which reads, writes and copies named files below two roots, one for the
 * installed game and one for the player's data. Every test gets a fresh scratch folder holding
 * both roots, and storage() builds an object over them. Results are checked through Storage and
 * also directly on disk, because leftover temporary files, wrong permissions and files outside a
 * root would not show in its own answers. Refusals and failures come back as statuses with an
 * error text, so the tests look at ok() and then at what stayed on disk.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Storage.h"

namespace fs = std::filesystem;
using engine::Storage;
using engine::StorageRoot;
using Bytes = std::vector<std::uint8_t>;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "volt-storage-XXXXXX").string();
        // mkdtemp fills in the X characters in place, which is why the path is first made into a
        // writable string.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        // "media" is made in advance, and the test of refused names expects it to be the only
        // entry in the install folder.
        fs::create_directories(tmp_ / "install" / "media");
        fs::create_directories(tmp_ / "data");
    }
    void TearDown() override { fs::remove_all(tmp_); }

    // Each call gives a new object over the same two folders, so whatever one of them wrote is
    // visible to the next.
    Storage storage() const { return Storage(tmp_ / "install", tmp_ / "data"); }
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    // Subfolders appear by name only and are not entered.
    std::vector<std::string> filesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path tmp_;
};

}  // namespace

TEST_F(StorageTest, WritesReadsAndReplacesWholeFiles) {
    const Storage s = storage();
    EXPECT_FALSE(s.exists(StorageRoot::Data, "volt.dat"));
    const auto missing = s.read(StorageRoot::Data, "volt.dat");
    EXPECT_FALSE(missing.ok());
    // The error has to name the file that could not be read.
    EXPECT_NE(missing.error.find("volt.dat"), std::string::npos);

    ASSERT_TRUE(s.write(StorageRoot::Data, "volt.dat", Bytes{1, 2, 3, 4, 5}).ok());
    ASSERT_TRUE(s.write(StorageRoot::Data, "volt.dat", Bytes{9}).ok());  // shorter: nothing of the old left
    EXPECT_TRUE(s.exists(StorageRoot::Data, "volt.dat"));
    EXPECT_EQ(s.read(StorageRoot::Data, "volt.dat").bytes, Bytes{9});
    // The roots are separate: a name written under Data doesn't appear under Install.
    EXPECT_FALSE(s.exists(StorageRoot::Install, "volt.dat"));

    ASSERT_TRUE(s.write(StorageRoot::Data, "empty.dat", Bytes{}).ok());
    EXPECT_EQ(s.read(StorageRoot::Data, "empty.dat").bytes, Bytes{});
    // Missing folders inside the root are made; no temporary file stays behind.
    ASSERT_TRUE(s.write(StorageRoot::Data, "sub/dir/x.dat", Bytes{7}).ok());
    EXPECT_EQ(s.read(StorageRoot::Data, "sub/dir/x.dat").bytes, Bytes{7});
    EXPECT_EQ(filesIn(tmp_ / "data"), (std::vector<std::string>{"empty.dat", "sub", "volt.dat"}));
}

TEST_F(StorageTest, CopiesBetweenRoots) {
    const Storage s = storage();
    ASSERT_TRUE(s.write(StorageRoot::Install, "media/logros.dat", Bytes{4, 2}).ok());
    ASSERT_TRUE(s.copy(StorageRoot::Install, "media/logros.dat", StorageRoot::Data, "copy.dat").ok());
    EXPECT_EQ(s.read(StorageRoot::Data, "copy.dat").bytes, (Bytes{4, 2}));
    ASSERT_TRUE(s.write(StorageRoot::Data, "volt.dat", Bytes{1}).ok());
    // This time the target already exists and source and target share a root; the old two bytes
    // must be replaced by the single new one.
    ASSERT_TRUE(s.copy(StorageRoot::Data, "volt.dat", StorageRoot::Data, "copy.dat").ok());
    EXPECT_EQ(s.read(StorageRoot::Data, "copy.dat").bytes, Bytes{1});

    // A missing source has to be noticed before the target is changed, so copy.dat keeps its byte.
    const auto status = s.copy(StorageRoot::Data, "nothing.dat", StorageRoot::Data, "copy.dat");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(s.read(StorageRoot::Data, "copy.dat").bytes, Bytes{1});  // target untouched
}

TEST_F(StorageTest, FailedWriteKeepsTheOldStateAndLeavesNoTemporaryFile) {
    const Storage s = storage();
    // A file cannot take the place of a folder, which gives a write that fails whatever rights the
    // test runs with.
    fs::create_directories(tmp_ / "data" / "taken.dat");  // a folder where the file should go
    const auto status = s.write(StorageRoot::Data, "taken.dat", Bytes{1});
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.error.empty());
    EXPECT_FALSE(s.exists(StorageRoot::Data, "taken.dat"));  // a folder is not a file
    EXPECT_FALSE(s.read(StorageRoot::Data, "taken.dat").ok());
    // Only the folder may be listed. A temporary file left by the failed write would appear beside
    // it.
    EXPECT_EQ(filesIn(tmp_ / "data"), std::vector<std::string>{"taken.dat"});
}

TEST_F(StorageTest, NamesThatLeaveTheRootAreRefused) {
    const Storage s = storage();
    ASSERT_TRUE(s.write(StorageRoot::Data, "ok.dat", Bytes{1}).ok());
    // Any ".." component is refused, even where the path would end up inside the root:
    // "sub/../ok.dat" names the file that was just written and still fails.
    for (const char* name : {"", "/etc/passwd", "../install/x.dat", "..", "a/../../x", "a/..", "./../x",
                             "sub/../ok.dat"}) {
        SCOPED_TRACE(name);
        // checkName returns the reason for refusing, so an empty string means that the name is
        // accepted.
        EXPECT_FALSE(Storage::checkName(name).empty());
        EXPECT_FALSE(s.resolve(StorageRoot::Data, name).has_value());
        EXPECT_FALSE(s.exists(StorageRoot::Data, name));
        const auto read = s.read(StorageRoot::Data, name);
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.error.empty());
        EXPECT_FALSE(s.write(StorageRoot::Data, name, Bytes{1}).ok());
        // ok.dat exists, so this copy can fail only because of the target name; the next line
        // tries the bad name as the source.
        EXPECT_FALSE(s.copy(StorageRoot::Data, "ok.dat", StorageRoot::Data, name).ok());
        EXPECT_FALSE(s.copy(StorageRoot::Data, name, StorageRoot::Data, "ok2.dat").ok());
    }
    // The explicit length of 3 matters. Built from a plain C string, the view would end at the NUL
    // and hold just "a".
    EXPECT_FALSE(Storage::checkName(std::string_view("a\0b", 3)).empty());
    EXPECT_EQ(filesIn(tmp_ / "data"), std::vector<std::string>{"ok.dat"});
    // "../install/x.dat" would have landed here had one of the writes above gone through.
    EXPECT_EQ(filesIn(tmp_ / "install"), std::vector<std::string>{"media"});
    // Dots are fine as long as no component is exactly "..", so "a..b" and "..x" pass, and so does
    // a leading "./".
    for (const char* name : {"volt.dat", "media/cascos_terror_en.dat", "./x", "a..b", "..x"})
        EXPECT_TRUE(Storage::checkName(name).empty()) << name;
}

TEST_F(StorageTest, OpenCreatesTheDataFolder) {
    // Neither "new" nor "data" exists yet, so open has to make both levels.
    const auto opened = Storage::open({.installDir = tmp_ / "install", .dataDir = tmp_ / "new" / "data"});
    ASSERT_TRUE(opened.ok()) << opened.error;
    EXPECT_TRUE(fs::is_directory(tmp_ / "new" / "data"));
    EXPECT_EQ(opened.storage->installDir(), tmp_ / "install");

    // Without an override the folder comes from the platform (on Linux under XDG_DATA_HOME).
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer. After that, old only tells whether
    // the variable was set at all.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (tmp_ / "xdg").c_str(), 1);
    const auto pref = Storage::open({.org = "voltstudio", .app = "volttest"});
    // Restored ahead of the assertions, so that a failing one cannot leave later tests with the
    // scratch path.
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(pref.ok()) << pref.error;
    // equivalent compares the folders themselves rather than their spelling, so a trailing slash
    // makes no difference, and it can hold only if open really made the folder.
    EXPECT_TRUE(fs::equivalent(pref.storage->dataDir(), tmp_ / "xdg" / "voltstudio" / "volttest"));
    EXPECT_FALSE(pref.storage->installDir().empty());  // the test executable's folder

    // With no data folder and no org or app name there is nothing to derive a location from, so
    // open reports failure.
    EXPECT_FALSE(Storage::open({}).ok());
    // A file in the way of the data folder.
    ASSERT_TRUE(storage().write(StorageRoot::Data, "file", Bytes{1}).ok());
    // The path exists but is a regular file, so it can't serve as the data folder.
    EXPECT_FALSE(Storage::open({.dataDir = tmp_ / "data" / "file"}).ok());
}

TEST_F(StorageTest, PrivateFilesAreTheOwnersOnly) {
    const Storage s = storage();
    // The mask keeps the read, write and execute bits of owner, group and others and drops special
    // bits such as set-uid.
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    ASSERT_TRUE(s.write(StorageRoot::Data, "key.dat", Bytes{1}).ok());
    EXPECT_EQ(mode(tmp_ / "data" / "key.dat"), fs::perms::owner_read | fs::perms::owner_write);
    // A file an older version left readable by everyone is made private when it is rewritten.
    fs::permissions(tmp_ / "data" / "key.dat", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(s.write(StorageRoot::Data, "key.dat", Bytes{2}).ok());
    EXPECT_EQ(mode(tmp_ / "data" / "key.dat"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(s.keepCopy(StorageRoot::Data, "key.dat", ".bad", 3).ok());
    // The copy has to be as private as its source, since it holds the same bytes.
    EXPECT_EQ(mode(tmp_ / "data" / "key.dat.bad"), fs::perms::owner_read | fs::perms::owner_write);
    // What the game ships is readable by all.
    ASSERT_TRUE(s.write(StorageRoot::Install, "media/x.dat", Bytes{1}).ok());
    // Only the read bit for others is tested; the remaining bits are left open.
    EXPECT_EQ(mode(tmp_ / "install" / "media" / "x.dat") & fs::perms::others_read, fs::perms::others_read);
}

TEST_F(StorageTest, KeepsSeveralCopiesNewestUnderThePlainSuffix) {
    const Storage s = storage();
    std::string name;
    // Each round moves the older copies one place back. After v = 4 the copies hold 4, 3 and 2; v
    // = 5 turns them into 5, 4 and 3, and the 2 falls off the end.
    for (std::uint8_t v = 1; v <= 5; ++v) {
        ASSERT_TRUE(s.write(StorageRoot::Data, "volt.dat", Bytes{v}).ok());
        ASSERT_TRUE(s.keepCopy(StorageRoot::Data, "volt.dat", ".bad", 3, &name).ok());
        // The reported name is the plain one in every round, because the newest copy always goes
        // there.
        EXPECT_EQ(name, "volt.dat.bad");
    }
    // Three copies, the newest (5) plain, the oldest two (1, 2) dropped.
    EXPECT_EQ(filesIn(tmp_ / "data"),
              (std::vector<std::string>{"volt.dat", "volt.dat.bad", "volt.dat.bad2", "volt.dat.bad3"}));
    EXPECT_EQ(s.read(StorageRoot::Data, "volt.dat.bad").bytes, Bytes{5});
    EXPECT_EQ(s.read(StorageRoot::Data, "volt.dat.bad2").bytes, Bytes{4});
    EXPECT_EQ(s.read(StorageRoot::Data, "volt.dat.bad3").bytes, Bytes{3});
    // A missing source and a name that leaves the root both fail, as they do for copy.
    EXPECT_FALSE(s.keepCopy(StorageRoot::Data, "missing.dat", ".bad", 3).ok());
    EXPECT_FALSE(s.keepCopy(StorageRoot::Data, "../volt.dat", ".bad", 3).ok());
}

TEST_F(StorageTest, StaleTemporaryFilesOfInterruptedWritesAreRemoved) {
    const Storage s = storage();
    ASSERT_TRUE(s.write(StorageRoot::Data, "volt.dat", Bytes{1}).ok());
    // Only the first two count as stale: a leading dot, a name, then ".tmp-" and six characters.
    // ".volt.dat.tmp-short" has five characters at the end, "volt.dat.tmp-abcdef" lacks the dot,
    // and the last two don't have the form at all.
    for (const char* n : {".volt.dat.tmp-a1B2c3", ".key.dat.tmp-ZZZZZZ", ".volt.dat.tmp-short", "volt.dat.tmp-abcdef",
                          ".notes.txt", "tmp-abcdef"})
        ASSERT_TRUE(s.write(StorageRoot::Data, n, Bytes{0}).ok());
    fs::create_directories(tmp_ / "data" / ".dir.tmp-abcdef");  // a folder is left alone
    // The return value is the number of files removed, here .volt.dat.tmp-a1B2c3 and
    // .key.dat.tmp-ZZZZZZ.
    EXPECT_EQ(s.removeStaleTemporaries(StorageRoot::Data), 2);
    EXPECT_EQ(filesIn(tmp_ / "data"), (std::vector<std::string>{".dir.tmp-abcdef", ".notes.txt", ".volt.dat.tmp-short",
                                                                "tmp-abcdef", "volt.dat", "volt.dat.tmp-abcdef"}));
    EXPECT_EQ(s.read(StorageRoot::Data, "volt.dat").bytes, Bytes{1});
}
