#include <benchmark/benchmark.h>

#include "base/BigNumber.h"
#include "game/model/rules/AlphabeticNotationExtension.h"

namespace velkaro {
namespace {

/// Amounts as the display shows them: from hundreds to far past a double's range, none of them round.
std::vector<BigNumber> Amounts() {
  std::vector<BigNumber> amounts;
  for (int i = 0; i < 256; ++i) amounts.emplace_back(1 + i * 3.917, i * 3 % 400);
  return amounts;
}

void BigNumberCoefficient(benchmark::State& state) {
  const std::vector<BigNumber> amounts = Amounts();
  for (auto _ : state) {
    for (const BigNumber& amount : amounts) benchmark::DoNotOptimize(amount.Coefficient());
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(amounts));
}
BENCHMARK(BigNumberCoefficient);

void BigNumberAsText(benchmark::State& state) {
  const std::vector<BigNumber> amounts = Amounts();
  for (auto _ : state) {
    for (const BigNumber& amount : amounts) benchmark::DoNotOptimize(ToAlphabet(amount));
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(amounts));
}
BENCHMARK(BigNumberAsText);

}  // namespace
}  // namespace velkaro
