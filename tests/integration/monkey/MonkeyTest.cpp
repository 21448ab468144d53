// Random touches, drags and keys through the headless runner, run after run on one data folder: no
// input may crash the game, trip a sanitizer or end a run with an error. The number of commands is
// VOLT_MONKEY_COMMANDS (default a bounded run for every test pass; `make soak` plays a long one);
// VOLT_MONKEY_SEED picks another sequence.
#include "../HeadlessRun.h"

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace {

long long entorno(const char* nombre, long long defecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::atoll(v) : defecto;
}

// One script of random input on a 1280 x 720 stage.
std::string guion(std::mt19937_64& rnd, int comandos) {
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    std::ostringstream s;
    s << "wait screen\n";
    int n = 0;
    while (n < comandos) {
        const int x = entre(0, 1279), y = entre(0, 719);
        switch (entre(0, 19)) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            s << "tap " << x << ' ' << y << "\n";
            ++n;
            break;
        case 6: case 7: {  // a drag, as aiming and charging a launch are
            s << "down " << x << ' ' << y << "\n";
            const int pasos = entre(1, 6);
            for (int i = 0; i < pasos; ++i)
                s << "frames " << entre(1, 8) << "\nmove " << entre(0, 1279) << ' ' << entre(0, 719) << "\n";
            s << "up\n";
            n += 2 + 2 * pasos;
            break;
        }
        case 8: case 9:  // a long press at the centre: a charged launch
            s << "down\nframes " << entre(5, 40) << "\nup\n";
            n += 3;
            break;
        case 10:
            s << "back\n";
            ++n;
            break;
        case 11: {
            static const long long codigos[] = {8, 13, 32, 16777238, 65, 9, 1073741892, 0, -1};
            s << "key " << codigos[entre(0, 8)] << "\n";
            ++n;
            break;
        }
        default:
            s << "frames " << entre(1, 60) << "\n";
            ++n;
        }
    }
    return s.str();
}

}  // namespace

TEST(Monkey, RandomTouchesAndKeysPlayWithoutAFault) {
    const long long total = entorno("VOLT_MONKEY_COMMANDS", 1200);
    const long long semilla = entorno("VOLT_MONKEY_SEED", 1);
    const int porCorrida = 300;
    std::mt19937_64 rnd(static_cast<std::uint64_t>(semilla));
    HeadlessRun r("monkey");
    long long jugados = 0, corridas = 0, salidas = 0;
    static const char* inicios[] = {"", "--start clasico"};
    while (jugados < total) {
        const std::string script = guion(rnd, porCorrida);
        const std::string args = std::string("--size 1280x720 --seed ") + std::to_string(semilla * 1000 + corridas) +
                                 " " + inicios[corridas % 2];
        auto c = r.run(script, args);
        ++corridas;
        const bool sanitizer = c.salida.find("runtime error") != std::string::npos ||
                               c.salida.find("Sanitizer") != std::string::npos;
        if (c.status != 0 || sanitizer) {
            std::ofstream(r.dir() / "failed-script.txt") << script;
            FAIL() << "run " << corridas << " (" << args << ") ended with status " << c.status << ":\n"
                   << c.salida.substr(0, 4000) << "\nscript:\n" << script.substr(0, 2000);
        }
        auto fin = c.de("run_end");
        ASSERT_EQ(fin.size(), 1u) << c.salida;
        const long long hechos = fin[0].value("commands", 0LL) - 1;  // the first wait is no input
        ASSERT_GT(hechos, 0) << c.salida;
        jugados += hechos;
        if (fin[0].value("quit", false)) ++salidas;
        for (auto& e : c.de("error")) ADD_FAILURE() << "run " << corridas << ": " << e.dump();
    }
    std::printf("monkey: %lld commands in %lld runs (%lld ended at the exit question), no fault\n", jugados,
                corridas, salidas);
}
