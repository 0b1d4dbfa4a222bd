# One test program for each folder of tests/. All of them can start the whole game.
include(GoogleTest)

sources_in(files tests/support)
add_library(test_support STATIC ${files})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC tooling GTest::gmock ${HTTP_SERVER_LIBRARIES})
target_precompile_headers(test_support PRIVATE ${STANDARD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Optimising test bodies doubles their compile time and gains nothing.
target_compile_options(test_support PUBLIC -O0 ${HTTP_SERVER_CFLAGS_OTHER})

foreach(folder engine foundation player level services meta game)
  sources_in(files tests/${folder})
  if(files)
    add_executable(${folder}_tests ${files})
    target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main)
    target_precompile_headers(${folder}_tests REUSE_FROM test_support)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 1200)
  endif()
endforeach()

add_test(NAME Layers COMMAND ${CMAKE_SOURCE_DIR}/tools/check-layers)
add_test(NAME Formatting COMMAND ${CMAKE_SOURCE_DIR}/tools/format --check)
add_test(NAME Programs COMMAND ${CMAKE_SOURCE_DIR}/tests/game/programs_test.py $<TARGET_FILE:holdfire>)
