enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

sources_in(test_sources tests)
add_executable(tarnvoss-tests ${test_sources})
target_include_directories(tarnvoss-tests PRIVATE tests)
target_link_libraries(tarnvoss-tests PRIVATE drive physics-demo nlohmann_json::nlohmann_json GTest::gmock_main)
# Tests spend their time in the game's code, so optimising their own only slows the build.
target_compile_options(tarnvoss-tests PRIVATE -O0)
set_source_files_properties(tests/support/paths.cpp PROPERTIES COMPILE_DEFINITIONS
                            TARNVOSS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(tarnvoss-tests DISCOVERY_MODE PRE_TEST)

file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.drive)
foreach(script IN LISTS play_scripts)
    cmake_path(GET script STEM name)
    add_test(NAME play.${name} COMMAND tarnvoss-drive ${script})
    set_tests_properties(play.${name} PROPERTIES ENVIRONMENT TZ=UTC)
endforeach()

# Scripts that cross most screens and popups, again on a 9:20 phone, a 3:4 tablet and a wide window with bars, so
# that taps keep landing where the controls are drawn and nothing grows illegible on other shapes.
foreach(size IN ITEMS 540x1200 720x960 1280x720)
    foreach(name IN ITEMS new_player home_menus base_prices shop_sections map_selection line_up loot_transport)
        add_test(NAME shape.${size}.${name} COMMAND tarnvoss-drive --size ${size}
                                                    ${PROJECT_SOURCE_DIR}/tests/play/${name}.drive)
        set_tests_properties(shape.${size}.${name} PROPERTIES ENVIRONMENT TZ=UTC)
    endforeach()
endforeach()

add_test(NAME play.real_window
         COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1100x24"
                 ${PROJECT_SOURCE_DIR}/tests/play/real_window ${PROJECT_BINARY_DIR})
set_tests_properties(play.real_window PROPERTIES TIMEOUT 300)
add_test(NAME play.refused_folder
         COMMAND xvfb-run --auto-servernum ${PROJECT_SOURCE_DIR}/tests/play/refused_folder ${PROJECT_BINARY_DIR})
set_tests_properties(play.refused_folder PROPERTIES TIMEOUT 240)
add_test(NAME play.window_size COMMAND ${PROJECT_SOURCE_DIR}/tests/play/window_size ${PROJECT_BINARY_DIR})
set_tests_properties(play.window_size PROPERTIES TIMEOUT 240)
add_test(NAME play.message_box COMMAND ${PROJECT_SOURCE_DIR}/tests/play/message_box ${PROJECT_BINARY_DIR})
set_tests_properties(play.message_box PROPERTIES TIMEOUT 240)
add_test(NAME play.forced_end COMMAND ${PROJECT_SOURCE_DIR}/tests/play/forced_end ${PROJECT_BINARY_DIR})
set_tests_properties(play.forced_end PROPERTIES TIMEOUT 240)
add_test(NAME play.bad_options COMMAND ${PROJECT_SOURCE_DIR}/tests/play/bad_options ${PROJECT_BINARY_DIR})

# Stretches of the campaign, played from a new save. The bot's summary has to match.
function(add_campaign_test name summary)
    add_test(NAME campaign.${name} COMMAND tarnvoss-campaign --seed 1 ${ARGN})
    set_tests_properties(campaign.${name} PROPERTIES ENVIRONMENT TZ=UTC PASS_REGULAR_EXPRESSION "${summary}"
                                                     FAIL_REGULAR_EXPRESSION "failed:")
endfunction()

add_campaign_test(first_map "won 10 stages by day [1-3], the first ([5-9]|10) without a defeat" --stages 10)
add_campaign_test(no_soldiers "stopped at stage 3:" --no-soldiers --patience 0)
add_campaign_test(no_upgrades "stopped at stage ([6-9]|1[0-9]|20):" --no-upgrades --patience 1 --stages 20)

# The files that the scripts write into assets/ must be what the scripts write now. The sound needs packages that
# nothing else does, and its files can change with their versions, so `tools/audio/make --verify` is left out.
foreach(kind IN ITEMS tables art)
    add_test(NAME assets.${kind} COMMAND ${PROJECT_SOURCE_DIR}/tools/${kind}/make --verify)
endforeach()
