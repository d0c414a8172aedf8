# The tools that drive, measure and picture the game.

find_package(benchmark REQUIRED)

sources_in(bench_sources tools/bench)
add_executable(tarnvoss-bench ${bench_sources})
target_link_libraries(tarnvoss-bench PRIVATE scenes platform benchmark::benchmark benchmark::benchmark_main)

sources_in(sheets_sources tools/sheets)
add_executable(tarnvoss-sheets ${sheets_sources})
target_link_libraries(tarnvoss-sheets PRIVATE platform CLI11::CLI11)
