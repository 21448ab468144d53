// AMF 3 encoding and decoding of a value shaped like the save file.
#include <benchmark/benchmark.h>

#include "engine/platform/Amf3.h"

using engine::Amf3;
using engine::AmfValue;

namespace {

// Both benchmarks work on this one fixed value: two score tables of ten, two identical equipment
// rows, and some short lists and scalars. The repeated strings matter, since AMF 3 lets a string
// already sent be written as a reference.
AmfValue saveLikeValue() {
    AmfValue scores = AmfValue::array();
    for (int stage = 0; stage < 2; ++stage) {
        AmfValue table = AmfValue::array();
        // The scores keep a fraction, so none fits the AMF 3 integer type: the first table runs
        // from 1500.25 down to 262.75, the second from 1460.25 down to 222.75.
        for (int i = 0; i < 10; ++i) table.push(1500.25 - i * 137.5 - stage * 40);
        scores.push(std::move(table));
    }
    AmfValue equipment = AmfValue::array();
    for (int stage = 0; stage < 2; ++stage)
        equipment.push(AmfValue::array({"s_vacia", "c_vacia", "t_vacia", "n_carro", 12, -8, true, "p_vacio", "rebote", "turbina"}));
    AmfValue specials = AmfValue::array({AmfValue::array({"e_cohete", "e_globo", "e_resorte", "e_iman"}),
                                         AmfValue::array({"e_fantasma", "e_rana", "e_baba", "e_cohete"})});
    return AmfValue::object({
        {"scores", std::move(scores)},
        {"itemsComprados", AmfValue::array({"w_terror", "s_sombrero", "n_cohete", "c_lentes"})},
        {"itemsEquipados", std::move(equipment)},
        {"espEquipados", std::move(specials)},
        {"logros", AmfValue::array({"l_primer", "l_100m", "l_chile"})},
        {"monedas", 4250},
        {"keyclv", "9e107d9d372bb6826bd81d3542a419d6"},
        {"tutorial", false},
        {"musica", true},
        {"metrosTotales", AmfValue::array({18234.75, 912.5})},
    });
}

void BM_Amf3Encode(benchmark::State& state) {
    const AmfValue value = saveLikeValue();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto result = Amf3::encode(value);
        // Copied out because the result dies with its iteration. The input does not change between
        // iterations, so the last size can stand for all of them in the byte rate below.
        bytes = result.bytes.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Amf3Encode);

void BM_Amf3Decode(benchmark::State& state) {
    // Encoded once, outside the loop, so that only decoding is timed.
    const auto encoded = Amf3::encode(saveLikeValue());
    for (auto _ : state) {
        auto result = Amf3::decode(encoded.bytes);
        if (!result.ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(encoded.bytes.size());
    // The rate counts encoded input bytes, which keeps it comparable with the encoder's.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.bytes.size()));
}
BENCHMARK(BM_Amf3Decode);

}  // namespace
