/*
 * Gives a test a private folder, runs the game in it through the shell and keeps the exit status
 * and the event log for checking. The folder name joins the test's name and the process id, so
 * parallel test processes stay apart. Call run first, then read events, matching or output. A
 * further run replaces the script, events and output but keeps the data folder, so saved progress
 * carries over until the destructor removes everything.
 */
#pragma once

// Runs the game headless with a script and reads back its event log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct HeadlessRun {
    std::filesystem::path dir;
    int status = -1;
    std::vector<std::string> events;

    explicit HeadlessRun(const std::string& name) {
        dir = std::filesystem::temp_directory_path() / ("volt-run-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    ~HeadlessRun() { std::filesystem::remove_all(dir); }

    // Runs `volt --headless` with the script text and extra arguments; returns the exit status.
    int run(const std::string& script, const std::string& args = "") {
        std::ofstream(dir / "script.txt") << script;
        // The shell splits args into words, so a value with spaces needs its own quotes.
        std::string cmd = std::string(VOLT_BINARY) + " --headless --media " VOLT_MEDIA_BUILD_DIR " --data-dir " +
                          (dir / "data").string() + " --script " + (dir / "script.txt").string() + " --events " +
                          (dir / "events.jsonl").string() + " " + args + " > " + (dir / "out.txt").string() +
                          " 2>&1";
        int raw = std::system(cmd.c_str());
        // If the shell itself did not exit normally, status is -1, the same as before the first
        // run.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        events.clear();
        std::ifstream in(dir / "events.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(line);
        return status;
    }
    std::string output() const {
        std::ifstream in(dir / "out.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The events whose line contains every given fragment.
    std::vector<std::string> matching(std::initializer_list<std::string> fragments) const {
        std::vector<std::string> out;
        for (auto& e : events) {
            // With no fragments this stays true, so every event is returned.
            bool all = true;
            for (auto& f : fragments) all = all && e.find(f) != std::string::npos;
            if (all) out.push_back(e);
        }
        return out;
    }
};
