#pragma once
#include <functional>

// The main of the benchmarks that drive windows: offscreen unless a platform
// is named, the program's own style, then every benchmark asked for.
// `setUp` runs once the application stands; `tearDown` after the runs, while
// it still stands (windows must close before it goes).
int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& setUp = {},
                        const std::function<void()>& tearDown = {});
