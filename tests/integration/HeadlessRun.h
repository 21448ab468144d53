#pragma once

// Runs the game headless with a script and reads back its event log. One object keeps one data
// folder, so a later run reads what an earlier one saved.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What one run left: its exit status, its event log and what it printed.
struct Corrida {
    int status = -1;
    std::vector<nlohmann::json> eventos;
    std::string salida;

    // The logged events of one name, in order.
    std::vector<nlohmann::json> de(const std::string& nombre) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : eventos)
            if (e.value("event", "") == nombre) out.push_back(e);
        return out;
    }
};

class HeadlessRun {
public:
    explicit HeadlessRun(const std::string& name) {
        static int n = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("volt-run-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
    }
    ~HeadlessRun() { std::filesystem::remove_all(dir_); }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    // Runs `volt --headless` with the script text and extra arguments on this run's data folder.
    Corrida run(const std::string& script, const std::string& args = "") const {
        std::ofstream(dir_ / "script.txt") << script;
        const std::string cmd = std::string("SDL_VIDEODRIVER=dummy '") + VOLT_BINARY + "' --headless --media '" +
                                VOLT_MEDIA_BUILD_DIR + "' --data-dir '" + (dir_ / "data").string() + "' --script '" +
                                (dir_ / "script.txt").string() + "' --events '" + (dir_ / "events.jsonl").string() +
                                "' " + args + " > '" + (dir_ / "out.txt").string() + "' 2>&1";
        Corrida c;
        const int raw = std::system(cmd.c_str());
        c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(dir_ / "events.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) c.eventos.push_back(nlohmann::json::parse(line));
        std::ifstream out(dir_ / "out.txt");
        std::stringstream ss;
        ss << out.rdbuf();
        c.salida = ss.str();
        return c;
    }

private:
    std::filesystem::path dir_;
};
