// SPDX-License-Identifier: MIT
// The search command as the window runs it, against the engine alone on the same search:
// the handler from its call to its return, and a press of the button to the pane's last redraw.
// Runs on the offscreen platform at 120 dpi unless QT_QPA_PLATFORM and QT_FONT_DPI say otherwise.

#include "bench/paint_watch.h"
#include "engine/find_solutions.h"
#include "ui/U_Flipsy2.h"
#include "ui/flipsy_application.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The window, shown and painted, with the counts and the stop rule of the benchmark's arguments.
class Window {
public:
    explicit Window(const benchmark::State& state)
    {
        form_.show();
        paints_.painted = false;
        form_.findChild<QPlainTextEdit*>("Memo1")->viewport()->installEventFilter(&paints_);
        paints_.Wait();
        auto* perMove = form_.findChild<SpinEntry*>("NbrReverseEdt");
        form_.findChild<SpinEntry*>("NbrCoinsEdt")->setValue(static_cast<int32_t>(state.range(0)));
        perMove->setMaximum(static_cast<int32_t>(state.range(0)));
        perMove->setValue(static_cast<int32_t>(state.range(1)));
        form_.findChild<RadioGroup*>("NbrSolutionsGrp")
            ->setCurrentIndex(static_cast<int>(state.range(2)));
    }

    TForm1& form() { return form_; }
    PaintWatch& paints() { return paints_; }

private:
    TForm1 form_;
    PaintWatch paints_;
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The search and the release of what it leaves queued, with a sink that only counts.
void BM_EngineAlone(benchmark::State& state)
{
    engine::NodeQueue queue;
    std::size_t written = 0;
    for (auto _ : state) {
        queue.Clear();
        engine::FindSolutions(static_cast<int32_t>(state.range(0)),
                              static_cast<int32_t>(state.range(1)),
                              static_cast<int32_t>(state.range(2)), queue,
                              [&](const std::string& line) { written += line.size(); });
    }
    benchmark::DoNotOptimize(written);
}

void BM_SearchHandler(benchmark::State& state)
{
    Window window(state);
    for (auto _ : state) {
        // What the button does on a click: its signal calls the handler directly.
        emit window.form().findChild<QPushButton*>("SearchBtn")->clicked();
        state.PauseTiming();
        // The redraw that the report asks for comes before the next call, outside the figure.
        window.paints().painted = false;
        window.paints().Wait();
        state.ResumeTiming();
    }
}

void BM_PressToLastRedraw(benchmark::State& state)
{
    Window window(state);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.form().findChild<QPushButton*>("SearchBtn")->click();
        window.paints().painted = false;
        if (!window.paints().Wait()) {
            state.SkipWithError("the pane did not redraw within 10 s");
            break;
        }
        state.SetIterationTime(Seconds(start));
    }
}

void CommandCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"n", "k", "rule"});
    b->Args({7, 5, 0})->Args({10, 4, 2})->Args({10, 10, 2});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_EngineAlone)->Apply(CommandCases);
BENCHMARK(BM_SearchHandler)->Apply(CommandCases);
BENCHMARK(BM_PressToLastRedraw)->Apply(CommandCases)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "120", 0);
    char programName[] = "flipsy2";
    char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    FlipsyApplication application(argumentCount, arguments);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
