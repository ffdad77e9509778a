// The content benchmarks' main: a benchmark that ends in an error (a level not reached, a
// measure over its budget) makes the run fail, so that the brief run in CI catches it.
#include <benchmark/benchmark.h>

#include <vector>

namespace {

class ErrorNotingReporter : public benchmark::ConsoleReporter {
public:
    bool failed = false;

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(reports);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
