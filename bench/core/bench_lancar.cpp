// SPDX-License-Identifier: MIT
// One Lancar with the program's generator, beside the floor it cannot go
// under: the three clock readings of its re-seeds and the three draws of the
// bare generator. Prints both and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "velkaro/gerador.h"
#include "velkaro/lancamento.h"
#include "velkaro/partida.h"

namespace {

using velkaro::GeradorDoSistema;
using velkaro::Partida;

void Lancar(benchmark::State& state, const char* nomeA, const char* nomeB) {
    Partida partida;
    partida.IniciarPartida(nomeA, nomeB);
    GeradorDoSistema gerador;
    for (auto _ : state) {
        velkaro::Lancamento lancamento = velkaro::Lancar(partida, gerador);
        benchmark::DoNotOptimize(lancamento);
    }
}

void Piso(benchmark::State& state) {
    GeradorDoSistema gerador;
    for (auto _ : state) {
        for (int dado = 0; dado < 3; ++dado) {
            auto leitura = std::chrono::high_resolution_clock::now();
            benchmark::DoNotOptimize(leitura);
            float r = gerador.Sortear();
            benchmark::DoNotOptimize(r);
        }
    }
}

// A throw hands out the winner's and the leader's names. Copied as strings,
// names past the 15 bytes that fit inside a std::string cost two heap
// allocations a throw (1.45 to 1.55 x floor against 1.3 x for short ones); as
// shared immutable texts they cost a pointer copy each, whatever their length,
// so both runs below should give the same figure.
BENCHMARK_CAPTURE(Lancar, nomes_curtos, "Ana", "Bruno");
BENCHMARK_CAPTURE(Lancar, nomes_longos, "Maria Fernanda de Albuquerque",
                  "Bruno Miguel dos Santos Lima");
BENCHMARK(Piso);

// A run that did not measure: Google Benchmark 1.8 replaced error_occurred by
// skipped, which also covers a run skipped on purpose.
template <typename Run>
bool NaoMediu(const Run& run) {
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped){};
    else
        return run.error_occurred;
}

// The console output as usual, plus every run's time kept for the ratio.
class Relator final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (NaoMediu(run)) continue;
            const std::string nome = run.run_name.function_name + run.run_name.args;
            if (run.run_type == Run::RT_Iteration) {
                tempos_[nome].push_back(run.GetAdjustedCPUTime());
            } else if (run.aggregate_name == "median") {
                medianas_[nome] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median CPU time over the repetitions (the library's own when it computed
    // one), in the unit the runs were reported in. CPU time, so that the
    // moments the process is descheduled on a busy machine do not count.
    double Mediana(const std::string& nome) const {
        if (const auto m = medianas_.find(nome); m != medianas_.end()) return m->second;
        const auto it = tempos_.find(nome);
        if (it == tempos_.end() || it->second.empty()) return 0.0;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2.0;
    }

private:
    std::map<std::string, std::vector<double>> tempos_;
    std::map<std::string, double> medianas_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repeated and interleaved by default, so that a busy machine moves both
    // figures alike; flags on the command line come later and win.
    std::vector<char*> argumentos(argv, argv + argc);
    char repeticoes[] = "--benchmark_repetitions=10";
    char intercalados[] = "--benchmark_enable_random_interleaving=true";
    char resumo[] = "--benchmark_report_aggregates_only=true";
    argumentos.insert(argumentos.begin() + 1, {repeticoes, intercalados, resumo});
    int quantos = static_cast<int>(argumentos.size());
    benchmark::Initialize(&quantos, argumentos.data());
    if (benchmark::ReportUnrecognizedArguments(quantos, argumentos.data())) return 1;
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    benchmark::Shutdown();

    const double piso = relator.Mediana("Piso");
    if (piso <= 0.0) return 0;
    std::printf("\nmedian CPU time per operation\n");
    std::printf("%-20s %.1f ns  (3 clock readings + 3 draws)\n", "floor", piso);
    for (const char* nome : {"Lancar/nomes_curtos", "Lancar/nomes_longos"}) {
        const double custo = relator.Mediana(nome);
        if (custo > 0.0) {
            std::printf("%-20s %.1f ns  = %.2f x floor\n", nome, custo, custo / piso);
        }
    }
    return 0;
}
