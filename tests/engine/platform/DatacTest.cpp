// Runs the data compiler the build makes next to the game.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/Amf3.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;
using engine::AmfValue;
using Bytes = std::vector<std::uint8_t>;

// POSIX leaves it to the program to declare this variable; run() hands it to posix_spawn so that
// datac inherits the environment of the test.
extern char** environ;

namespace {

const fs::path kFixtures = fs::path(VOLT_TEST_FIXTURES) / "platform";

class DatacTest : public ::testing::Test {
protected:
    // When datac is missing, GTEST_SKIP returns from here before tmp_ is set. GoogleTest still
    // calls TearDown after a skip, which is why that method checks for an empty path.
    void SetUp() override {
        datac_ = fs::path(VOLT_BINARY).parent_path() / "tools" / "datac";
        if (!fs::exists(datac_)) GTEST_SKIP() << "datac is not built at " << datac_;
        std::string pattern = (fs::temp_directory_path() / "volt-datac-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs a writable string, and
        // tmp_ takes the name only once the folder exists.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
    }
    void TearDown() override {
        if (!tmp_.empty()) fs::remove_all(tmp_);
    }

    // Exit status of datac with args; its stderr goes to stderr_.
    int run(std::vector<std::string> args) {
        // The program name has to go in before any pointer is collected: argv points into the
        // strings of args, and an insertion could move them.
        args.insert(args.begin(), datac_.string());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const fs::path errPath = tmp_ / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 of the child is opened on this file. O_TRUNC drops the messages of an
        // earlier run, so stderr_ holds only those of the latest one.
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        // posix_spawn returns its error number directly. After a failure there is no child to wait
        // for, hence the early -1.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        // Waiting comes before reading, so the messages are complete. A child ended by a signal
        // gives -1, which no test here expects as a status.
        waitpid(pid, &status, 0);
        std::ifstream err(errPath);
        stderr_.assign(std::istreambuf_iterator<char>(err), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // An unreadable file records a failure and yields empty bytes, so the calling test goes on to
    // its own comparison.
    Bytes output(const fs::path& p) {
        std::string error;
        auto bytes = engine::readWholeFile(p, error);
        EXPECT_TRUE(bytes) << error;
        return bytes.value_or(Bytes{});
    }

    fs::path datac_;
    fs::path tmp_;
    std::string stderr_;
};

}  // namespace

TEST_F(DatacTest, CompilesOneValueKeepingKeyOrderAndIntegers) {
    const fs::path out = tmp_ / "media" / "cascos.dat";  // the folder is made
    ASSERT_EQ(run({(kFixtures / "catalogue.json").string(), out.string()}), 0) << stderr_;
    const Bytes bytes = output(out);
    // Array of 2; the second record reuses the traits and the "id", "mon" and "nombre" keys.
    const Bytes expectedStart{0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x05, 'i', 'd', 0x06, 0x0F,
                              's', '_', 'v', 'a', 'c', 'i', 'a', 0x07, 'm', 'o', 'n', 0x04, 0x00};
    // Has to be an ASSERT: the next line forms an iterator expectedStart.size() bytes into the
    // output. Only this start is compared byte by byte; decoding checks the rest.
    ASSERT_GE(bytes.size(), expectedStart.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + expectedStart.size()), expectedStart);
    auto decoded = engine::Amf3::decode(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.value,
              AmfValue::array({AmfValue::object({{"id", "s_vacia"}, {"mon", 0}, {"nombre", "Nada"}}),
                               AmfValue::object({{"id", "s_casco"}, {"mon", 150}, {"nombre", "Casco"}, {"p", true}, {"x", -2.5}})}));
}

TEST_F(DatacTest, SequenceWritesEachElementWithFreshTables) {
    const fs::path in = tmp_ / "seq.json";
    std::ofstream(in) << R"(["ab", "ab", {"ab": [1]}])";
    const fs::path out = tmp_ / "seq.dat";
    ASSERT_EQ(run({"--sequence", in.string(), out.string()}), 0) << stderr_;
    // Both "ab" values and the key "ab" appear in full as 0x05 'a' 'b', where 0x05 is length 2 as
    // (2 << 1) | 1.
    EXPECT_EQ(output(out), (Bytes{0x06, 0x05, 'a', 'b', 0x06, 0x05, 'a', 'b', 0x0A, 0x0B, 0x01, 0x05, 'a', 'b',
                                  0x09, 0x03, 0x01, 0x04, 0x01, 0x01}));
    // Without the option the same file is one array value, where "ab" is referenced.
    ASSERT_EQ(run({in.string(), out.string()}), 0) << stderr_;
    // Here 0x07 announces three elements, (3 << 1) | 1. The second "ab" shrinks to 0x06 0x00 and
    // the key to a bare 0x00, both meaning string 0.
    EXPECT_EQ(output(out), (Bytes{0x09, 0x07, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00, 0x0A, 0x0B, 0x01, 0x00,
                                  0x09, 0x03, 0x01, 0x04, 0x01, 0x01}));
}

TEST_F(DatacTest, BadInputFailsAndLeavesTheOutputAlone) {
    const fs::path out = tmp_ / "out.dat";
    // These three bytes are compared again after all six failing runs, so a run that touched the
    // file at any point would show.
    std::ofstream(out) << "old";
    EXPECT_EQ(run({(kFixtures / "broken.json").string(), out.string()}), 1);
    EXPECT_NE(stderr_.find("bad JSON"), std::string::npos) << stderr_;
    EXPECT_NE(stderr_.find("line 2"), std::string::npos) << stderr_;

    const fs::path emptyKey = tmp_ / "k.json";
    std::ofstream(emptyKey) << R"({"a": {"": 1}})";
    EXPECT_EQ(run({emptyKey.string(), out.string()}), 1);
    // The message has to give the path to the bad key: member "a", then the empty name after the
    // last slash.
    EXPECT_NE(stderr_.find("/a/"), std::string::npos) << stderr_;

    EXPECT_EQ(run({"--sequence", emptyKey.string(), out.string()}), 1);  // not an array
    EXPECT_EQ(run({(tmp_ / "missing.json").string(), out.string()}), 1);
    // Wrong usage exits with 2, whereas input that cannot be read or compiled exits with 1.
    EXPECT_EQ(run({"only-one.json"}), 2);
    EXPECT_EQ(run({"--bogus", emptyKey.string(), out.string()}), 2);
    EXPECT_EQ(output(out), (Bytes{'o', 'l', 'd'}));
    // The three entries are out.dat, k.json and the stderr.txt that run() writes. Another file
    // created in tmp_ by this test changes the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp_), fs::directory_iterator()), 3);  // no temporary files
}
