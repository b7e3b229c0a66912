#pragma once

#include "bench/BenchData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace BenchData {

// The start of every benchmark program: our own flags read, the surroundings set, an application object of
// type App made and Google Benchmark started on the other flags; then body() runs while they live, and its
// result is the program's. 1 when a flag cannot be read.
template <typename App>
int runProgram(int argc, char *argv[], const std::function<int()> &body)
{
    bool ok = false;
    std::vector<char *> args = takeOwnArguments(argc, argv, &ok);
    if (!ok) {
        std::fprintf(stderr, "--sizes takes book counts separated by commas\n");
        return 1;
    }
    int count = int(args.size()) - 1;
    QTemporaryDir configHome;
    prepareSurroundings(configHome.path());
    App app(count, args.data());

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    return body();
}

}
