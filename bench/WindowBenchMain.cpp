#include "WindowBenchMain.h"

#include "ui/platform/ProgramStyle.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& setUp,
                        const std::function<void()>& tearDown)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::UseProgramStyle();
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown)
        tearDown();
    return 0;
}
