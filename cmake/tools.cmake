# The tools that drive, measure and picture the game.

sources_in(drive_sources tools/drive)
list(FILTER drive_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(drive STATIC ${drive_sources})
target_include_directories(drive PUBLIC tools)
target_link_libraries(drive PUBLIC scenes platform PRIVATE nlohmann_json::nlohmann_json)

add_executable(tarnvoss-drive tools/drive/main.cpp)
target_link_libraries(tarnvoss-drive PRIVATE drive CLI11::CLI11)

sources_in(bench_sources tools/bench)
add_executable(tarnvoss-bench ${bench_sources})
target_link_libraries(tarnvoss-bench PRIVATE drive)

find_package(benchmark REQUIRED)
sources_in(microbench_sources tools/microbench)
add_executable(tarnvoss-microbench ${microbench_sources})
target_link_libraries(tarnvoss-microbench PRIVATE platform benchmark::benchmark benchmark::benchmark_main)

sources_in(sheets_sources tools/sheets)
add_executable(tarnvoss-sheets ${sheets_sources})
target_link_libraries(tarnvoss-sheets PRIVATE platform CLI11::CLI11)

sources_in(showcase_sources tools/showcase)
add_executable(tarnvoss-showcase ${showcase_sources})
target_include_directories(tarnvoss-showcase PRIVATE tools)
target_link_libraries(tarnvoss-showcase PRIVATE drive CLI11::CLI11)

sources_in(campaign_sources tools/campaign)
add_executable(tarnvoss-campaign ${campaign_sources})
target_link_libraries(tarnvoss-campaign PRIVATE drive CLI11::CLI11)
